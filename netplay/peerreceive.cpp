/*
 * Pumps network messages from the layer to their handlers in two stages. NetworkIdle, called on
 * each timer tick, runs ReceiveNetworkMessages, which first copies what the layer holds into a
 * queue and then parses and dispatches entries from its front. Each entry carries the
 * tableGeneration it was taken under; that number, gNetGame and terminatePending, all kept in
 * gNetSessionGlobals, decide whether the loop may go on. A handler that ends the table only has to
 * change one of them.
 */
#include "peerreceive.h"

#include <cstring>
#include <deque>
#include <vector>

#include "computerseats.h"
#include "gameflow.h"
#include "gamestate.h"
#include "joinrequest.h"
#include "netmembership.h"
#include "netplayers.h"
#include "netreadiness.h"
#include "netsprocket.h"
#include "networkhandflow.h"
#include "peersession.h"
#include "resetfortests.h"
#include "tableservice.h"

namespace {

struct QueuedMessage {
  uint32_t tableGeneration = 0;
  std::vector<uint8_t> bytes;  // header and body as the layer handed them out
};

// At most as many messages as the layer itself holds; the rest wait in the layer, which then
// stops reading from the link that floods it.
constexpr size_t kMaxQueuedMessages = 1024;

// Built on first use, so a call during another file's static initialisation already finds a live
// queue.
std::deque<QueuedMessage>& PeerReceiveQueue() {
  static std::deque<QueuedMessage> queue;
  return queue;
}

const reviva::RegisterResetForTests kReset(ClearPeerReceiveQueue);

void TakeFromLayer(NSpGameReference game) {
  auto& queue = PeerReceiveQueue();
  while (queue.size() < kMaxQueuedMessages) {
    NSpMessageHeader* message = NSpMessage_Get(game);
    if (message == nullptr) return;
    // A messageLen shorter than the header is raised to the header size, because Dispatch reads
    // the copy as a full NSpMessageHeader. The messageLen inside the copy keeps its original value
    // for the parser.
    const size_t length = message->messageLen >= kNSpHeaderSize ? message->messageLen : kNSpHeaderSize;
    QueuedMessage queued{gNetSessionGlobals.tableGeneration, std::vector<uint8_t>(length)};
    std::memcpy(queued.bytes.data(), message, length);
    NSpMessage_Release(game, message);
    queue.push_back(std::move(queued));
  }
}

// HandleGameTerminatedMessage sets only terminatePending and leaves gNetGame and the generation
// alone, so all three must be tested.
bool StillDispatching(NSpGameReference game, uint32_t generation) {
  return gNetGame == game && gNetSessionGlobals.tableGeneration == generation && !frmNetCommon.terminatePending;
}

void Dispatch(const std::vector<uint8_t>& bytes) {
  const NetPlayerTableView table;
  reviva::netplay::PeerParseContext context;
  context.hostId = kNSpHostID;
  context.table = &table;
  const auto parsed =
      reviva::netplay::ParsePeerMessageOrDrop(*reinterpret_cast<const NSpMessageHeader*>(bytes.data()), context);
  if (parsed) DispatchPeerMessage(*parsed);
}

}  // namespace

void ClearPeerReceiveQueue() { PeerReceiveQueue().clear(); }

size_t PeerReceiveQueueSize() { return PeerReceiveQueue().size(); }

// Game and generation are read once, before the loop, so a table entered by a handler is not
// mistaken for the one this call started with.
void ReceiveNetworkMessages() {
  NSpGameReference game = gNetGame;
  if (game == nullptr) return;
  const uint32_t generation = gNetSessionGlobals.tableGeneration;
  TakeFromLayer(game);
  auto& queue = PeerReceiveQueue();
  // Idleness is tested again before each message, since a handler may start an animation; what is
  // left stays queued for a later tick.
  while (!queue.empty() && IsPlayStepIdle() && StillDispatching(game, generation)) {
    // Taken out before dispatch: a pump nested inside the handler cannot deliver it again, and
    // clearing the queue there does not destroy the bytes in use.
    QueuedMessage next = std::move(queue.front());
    queue.pop_front();
    if (next.tableGeneration != generation) continue;
    Dispatch(next.bytes);
    PublishJoinMirrors();
  }
}

void NetworkIdle() {
  if (!gNetworkAvailable) return;
  if (gNetGame != nullptr && gGameMode != kModeNetwork) TerminateNetworkGame();
  if (gNetGame != nullptr && !frmNetCommon.terminatePending) ReceiveNetworkMessages();
  // The pump above may just have set the flag, so the table closes in the same tick. With no game
  // open, only the flag is cleared.
  if (frmNetCommon.terminatePending) {
    if (gNetGame != nullptr) TerminateNetworkGame();
    frmNetCommon.terminatePending = 0;
  }
  if (const auto notice = TakePendingJoinNotice()) ShowNetworkStatus(*notice);
  GetTableService().ProcessServerSession();
  PublishJoinMirrors();
}

// std::get throws when the body's type does not fit message.type, so callers must pass the pairing
// the parser produced.
void DispatchPeerMessage(const reviva::netplay::ParsedPeerMessage& message) {
  const auto& body = message.body;
  switch (message.type) {
    case kGameRestartMessage:
      HandleGameRestartMessage(message.sender);
      return;
    case kGameTerminatedMessage:
      HandleGameTerminatedMessage();
      return;
    case kGameRulesMessage:
      HandleGameRulesMessage(std::get<GameRulesBody>(body).rules);
      return;
    case kLocationMessage:
      HandleLocationMessage(std::get<LocationBody>(body));
      return;
    case kPlayerListMessage:
      HandlePlayerListMessage(std::get<PlayerListBody>(body));
      return;
    case kPlayerProfileMessage:
      HandlePlayerProfileMessage(std::get<PlayerProfileBody>(body));
      return;
    case kPlayerReadyMessage:
      HandlePlayerReadyMessage(message.sender);
      return;
    case kPlayerRemoveMessage:
      HandlePlayerRemoveMessage(std::get<PlayerRemoveBody>(body).id);
      return;
    case kPlayerAddComputerMessage:
      HandleComputerPlayerJoinedMessage(std::get<PlayerAddComputerBody>(body));
      return;
    case kRatingPointsMessage:
      HandleRatingPointsMessage(message.sender, std::get<RatingPointsBody>(body).rating);
      return;
    case kHumanPlayerJoinedMessage: {
      const auto& joined = std::get<HumanPlayerJoinedBody>(body);
      HandleHumanPlayerJoinedMessage(joined.id, joined.name);
      return;
    }
    case kHumanPlayerDroppedMessage: {
      const auto& dropped = std::get<HumanPlayerDroppedBody>(body);
      HandleHumanPlayerDroppedMessage(dropped.id, dropped.name);
      return;
    }
    default:
      GetNetworkHandFlow().HandleHandMessage(message);
      return;
  }
}
