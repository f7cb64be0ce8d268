#pragma once
// The two send routines every builder goes through. Both answer NetSprocket's result and tell
// the player when a send fails; neither sends again.
#include <cstdint>
#include <string>

#include "nsptypes.h"

// The service's routine (also used by some peer builders): a missing game shows the
// "null server reference" notice and answers 1.
NSpResult SendNetMessage(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags);
// The peer builders' routine: a failure shows the same sentence in a box captioned "Error".
NSpResult NSHSendMessage(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags);

namespace reviva::netplay {

// "A network interruption has occurred, ..." with the type read byte-reversed, the type and
// the result.
std::string SendFailureText(int32_t type, NSpResult result);
extern const char* const kNullServerReferenceText;

}  // namespace reviva::netplay
