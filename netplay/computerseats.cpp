/*
 * Gives computer players their places at a network table. On the host a menu click becomes a
 * plug-in file, a free id and a message body; that body is sent out and then given to the handler
 * for arriving computers, so the record is filled by one path whether the order was local or came
 * as a message. Only a host whose game is on the server also tells the table service.
 */
#include "computerseats.h"

#include "gamestate.h"
#include "joinrequest.h"
#include "netcharacters.h"
#include "netplayers.h"
#include "netreadiness.h"
#include "pacing.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "seatcharacters.h"
#include "tableservice.h"

namespace {

constexpr int32_t kComputerReadyPause = 60;  // ticks between a computer's arrival and its readiness

bool Taken(NSpPlayerID id) { return FindNetPlayer(id) >= 0; }

}  // namespace

NSpPlayerID NextComputerId() {
  if (!Taken(-2)) return -2;
  // With -2 and -3 taken, id is -4; the last check turns a taken -4 into 0, which
  // AddComputerPlayer reads as no id left.
  const NSpPlayerID id = Taken(-3) ? -4 : -3;
  return Taken(id) ? 0 : id;
}

void AddPlayerMenuClick(int itemPosition) {
  const std::string file = GetNetCharacters().AddPlayerPlugIn(itemPosition);
  if (!file.empty()) AddComputerPlayer(file);
}

void AddComputerPlayer(const std::string& plugInFile) {
  if (!IsNetworkHost() || gNetPlayerCount >= kMaxNetPlayers) return;
  const NSpPlayerID id = NextComputerId();
  if (id == 0) return;
  // The seat the computer will take.
  const Seat seat = gNetPlayerCount == 1 ? 2 : gNetPlayerCount == 2 ? 3 : 4;
  PlayerAddComputerBody body;
  body.id = id;
  body.skill = gOpponents.skill[seat];
  body.style = gOpponents.style[seat];
  body.character = GetNetCharacters().GetPlugInDisplayName(plugInFile);
  NSHSendPlayerAddComputerMessage(gNetGame, body);
  HandleComputerPlayerJoinedMessage(body);
  // The join callback counts computers from the mirrors, so without this it would still count the
  // seat just filled as free.
  PublishJoinMirrors();
}

void HandleComputerPlayerJoinedMessage(const PlayerAddComputerBody& body) {
  if (gNetPlayerCount >= kMaxNetPlayers || Taken(body.id)) return;
  AddComputerFromMessage(body);
  if (IsNetworkHost() && gNetGameOnServer) {
    // The count already includes the newcomer: as the fourth player he makes 4 < 4 false and
    // closes the table.
    GetTableService().SetTableJoinable(gNetPlayerCount < kMaxNetPlayers);
    GetTableService().AddTableSeat(false);
  }
  RefreshPlayerPlugins();
  GetPacing().WaitTicks(kComputerReadyPause);
  HandlePlayerReadyMessage(body.id);
}

void AddComputerFromMessage(const PlayerAddComputerBody& body) {
  const int index = gNetPlayerCount;
  if (index >= kMaxNetPlayers) return;
  NetCharacters& characters = GetNetCharacters();
  bool found = false;
  const std::string file = characters.ResolvePuppetPlugIn(body.character, &found);
  SetNetPlayerID(index, body.id);
  SetNetPlayerName(index, characters.GetPlugInDisplayName(file));
  SetNetPlayerAka(index, characters.GetPlugInShortName(file));
  SetNetPlayerPuppet(index, file);
  SetNetPlayerGender(index, characters.GetPuppetGenderByFile(file));
  for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(index, position, 0);
  SetNetPlayerSkill(index, body.skill);
  SetNetPlayerStyle(index, body.style);
  SetNetPlayerRatingPoints(index, 0);
  SetNetPlayerReady(index, 1);
  SetNetPlayerHasPassed(index, 0);
  SetNetPlayerPuppetResolved(index, 0);
  // Raised last, so the record at index is complete before the count takes it in.
  ++gNetPlayerCount;
}
