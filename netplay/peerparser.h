#pragma once
// The checked reading of every peer message: each length, slot and range is checked before
// the game sees a field, and a message that breaks one is refused whole, so it can never change
// the game's state. Host-only messages must come from the host; an id in a body must be its
// sender's (or, from the host, a computer seat's); the shorter bodies of older peers are taken
// where the protocol allows them.
#include <optional>
#include <string>
#include <variant>

#include "nsptypes.h"
#include "peermessages.h"

// What the parsers ask of the network player table and the hands.
class PeerTableView {
 public:
  virtual ~PeerTableView() = default;
  // A player of the table, human or computer.
  virtual bool HasPlayer(NSpPlayerID id) const = 0;
  virtual int PlayerCount() const = 0;
  // The player's hand holds a card in that slot (0 to 12).
  virtual bool SlotHoldsCard(NSpPlayerID player, int slot) const = 0;
};

namespace reviva::netplay {

struct PeerParseContext {
  NSpPlayerID hostId = kNSpHostID;
  // Without a table only what the message itself shows is checked.
  const PeerTableView* table = nullptr;
};

using PeerMessageBody =
    std::variant<GameRestartBody, PassCardsBody, PassedCardsBody, DonePassingBody, PlayBeginBody, PlayCardBody,
                 DealBody, ChatBody, HandInfoBody, GameRulesBody, LocationBody, ShootMoonChoiceBody, PlayerListBody,
                 PlayerProfileBody, PlayerReadyBody, PlayerRemoveBody, PlayerAddComputerBody, RatingPointsBody,
                 NetPhotoBody, WantHFPuppetBody, HFPuppetBody, HumanPlayerJoinedBody, HumanPlayerDroppedBody,
                 GameTerminatedBody>;

struct ParsedPeerMessage {
  int32_t type = 0;
  NSpPlayerID sender = 0;
  PeerMessageBody body;
};

enum class PeerParseOutcome { Parsed, Unlisted, Malformed };

struct PeerParseResult {
  PeerParseOutcome outcome = PeerParseOutcome::Unlisted;
  ParsedPeerMessage message;
  std::string problem;  // why a malformed message was refused
};

// The message as NSpMessage_Get hands it out, messageLen bytes in all. Texts come out
// converted to Windows-1252 (Chat's too).
PeerParseResult ParsePeerMessage(const NSpMessageHeader& message, const PeerParseContext& context);
// The same for the dispatcher: a refused message leaves one debug line; unlisted types (the
// reserved ones among them) and refused messages answer nothing.
std::optional<ParsedPeerMessage> ParsePeerMessageOrDrop(const NSpMessageHeader& message,
                                                        const PeerParseContext& context);
const char* PeerMessageName(int32_t type);

}  // namespace reviva::netplay
