/*
 * Sends messages through NetSprocket and turns a failed send into a text for the player, as a
 * notice from SendNetMessage or an error box from NSHSendMessage. Both hand the result back, so
 * the caller still decides what a failure means.
 */
#include "sendnetmessage.h"

#include <cstdio>

#include "netnotices.h"
#include "netsprocket.h"

namespace reviva::netplay {

const char* const kNullServerReferenceText =
    "A network interruption has occurred, you may have become disconnected.  (NSpMessage_Send had null server "
    "reference)";

std::string SendFailureText(int32_t type, NSpResult result) {
  const uint32_t t = uint32_t(type);
  // Swaps the four bytes end for end: type 1 reads as 16777216 (0x01000000).
  const int32_t reversed = int32_t((t >> 24) | ((t >> 8) & 0xFF00u) | ((t << 8) & 0xFF0000u) | (t << 24));
  char text[192];
  std::snprintf(text, sizeof text,
                "A network interruption has occurred, you may have become disconnected.  (NSpMessage_Send of message "
                "type %d/%d returned %d)",
                reversed, type, result);
  return text;
}

}  // namespace reviva::netplay

NSpResult SendNetMessage(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags) {
  // Answered here without reaching the layer.
  if (game == nullptr) {
    GetNetNotices().ShowNotice(reviva::netplay::kNullServerReferenceText);
    return 1;
  }
  const NSpResult result = NSpMessage_Send(game, message, flags);
  if (result != kNSpNoErr) {
    // With no message to read, the text gives type 0.
    GetNetNotices().ShowNotice(reviva::netplay::SendFailureText(message != nullptr ? message->what : 0, result));
  }
  return result;
}

NSpResult NSHSendMessage(NSpGameReference game, NSpMessageHeader* message, NSpFlags flags) {
  const NSpResult result = NSpMessage_Send(game, message, flags);
  if (result != kNSpNoErr) {
    GetNetNotices().ShowErrorBox(reviva::netplay::SendFailureText(message != nullptr ? message->what : 0, result));
  }
  return result;
}
