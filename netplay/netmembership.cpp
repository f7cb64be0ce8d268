/*
 * Keeps each machine's copy of the network table in step as players arrive, change and leave. A
 * newcomer is appended with placeholders, sends his profile to the host, and the host stores it
 * and answers with the whole list, which the others copy over their records while keeping their
 * own player's data. Removals and drops close the gap in the records and go back to waiting for
 * everybody to be ready. The handlers share gNetPlayers, gNetPlayerCount, gMyNetPlayerIndex and
 * gGameState, so each reads what it needs of the old state before changing it.
 */
#include "netmembership.h"

#include "gameflow.h"
#include "gamestate.h"
#include "joinrequest.h"
#include "macroman.h"
#include "netcharacters.h"
#include "netnotices.h"
#include "netplayers.h"
#include "netsessionshell.h"
#include "netsprocket.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "seatcharacters.h"
#include "tableservice.h"
#include "wireformat.h"

namespace {

NSpPlayerID MyId() { return NSpPlayer_GetMyID(gNetGame); }
bool LocalReady() { return GetNetPlayerReady(gMyNetPlayerIndex) != 0; }

// The first of the three texts while the local player is not ready, the second below four
// players, the third at a full table.
std::string ByReadiness(const char* notReady, const char* toJoin, const char* toBeReady, const std::string& name) {
  const char* format = !LocalReady() ? notReady : gNetPlayerCount < kMaxNetPlayers ? toJoin : toBeReady;
  return WithName(format, name);
}

// Takes the name from the layer's player information, converted from Mac Roman, and falls back on
// the name in the notice when the layer gives none. The name is copied before the information is
// released.
void FillOwnHostRecord(NSpPlayerID id, const std::string& noticeName) {
  const int index = gMyNetPlayerIndex;
  std::string name = noticeName;
  NSpPlayerInfoPtr info = nullptr;
  if (NSpPlayer_GetInfo(gNetGame, id, &info) == kNSpNoErr && info != nullptr) {
    name = reviva::netplay::FromMacRoman(reviva::netsprocket::FromPascal(info->name, kNSpNameSlot));
    NSpPlayer_ReleaseInfo(gNetGame, info);
  }
  NetSessionShell& shell = GetNetSessionShell();
  SetNetPlayerID(index, id);
  SetNetPlayerName(index, name);
  SetNetPlayerAka(index, shell.MyInitials());
  SetNetPlayerPuppet(index, shell.MyPuppetFile());
  SetNetPlayerSkill(index, 0);
  SetNetPlayerStyle(index, 0);
  SetNetPlayerRatingPoints(index, 0);
  SetNetPlayerReady(index, 0);
}

// The host sits at index 0, but his seat number differs from machine to machine: for a local
// player at index 2 it is 3, at index 0 it is 1. The result is right only once gMyNetPlayerIndex
// is up to date.
Seat HostSeat() { return NetPlayerToSeat(0); }

}  // namespace

// The character goes out by display name, cut to leave one byte of the name slot free. The host's
// HandlePlayerProfileMessage answers with a new player list, to which newJoiner adds the location,
// the rules and the host's picture.
void SendMyProfile(bool newJoiner) {
  if (!IsInNetworkGame()) return;
  NetSessionShell& shell = GetNetSessionShell();
  const std::string character =
      GetNetCharacters().GetPlugInDisplayName(shell.MyPuppetFile()).substr(0, kNSpNameSlot - 1);
  NSHSendPlayerProfileMessage(gNetGame, kNSpHostID, newJoiner ? 1 : 0, MyId(), shell.MyInitials(), character,
                              shell.MyGender(), shell.MyPuppetIds());
}

void SendPlayerList(uint8_t reason) {
  if (!gNetworkAvailable || !IsInNetworkGame()) return;
  PlayerListBody list;
  list.count = std::min<uint32_t>(gNetPlayerCount, kMaxNetPlayers);
  list.reason = reason;
  NetCharacters& characters = GetNetCharacters();
  for (uint32_t i = 0; i < list.count; ++i) {
    const NetPlayerRecord& record = gNetPlayers[i];
    PlayerListEntry& entry = list.players[i];
    entry.name = record.name;
    entry.shortName = record.shortName;
    entry.character = characters.GetPlugInDisplayName(record.character);
    entry.id = record.id;
    entry.skill = record.skill;
    entry.style = record.style;
    entry.rating = record.rating;
    entry.ready = record.ready;
    entry.gender = record.gender;
    entry.pictures = record.pictureIds;
  }
  NSHSendPlayerListMessage(gNetGame, kNSpAllPlayers, list);
}

void SendNewJoinerGameInfo(NSpPlayerID id) {
  NSHSendLocationMessage(gNetGame, id, GetNetCharacters().CurrentLocationName(), GetNetSessionShell().LocationWord());
  NSHSendRulesMessage(gNetGame, id, gRules);
}

void AddNetworkHuman(NSpPlayerID id, const std::string& name) {
  const int index = gNetPlayerCount;
  if (index >= kMaxNetPlayers) return;
  SetNetPlayerID(index, id);
  SetNetPlayerName(index, name);
  SetNetPlayerAka(index, "???");
  SetNetPlayerPuppet(index, "???");
  for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(index, position, 0);
  SetNetPlayerSkill(index, 0);
  SetNetPlayerStyle(index, 0);
  SetNetPlayerRatingPoints(index, 0);
  SetNetPlayerReady(index, 0);
  SetNetPlayerHasPassed(index, 1);
  SetNetPlayerPuppetResolved(index, 0);
  ++gNetPlayerCount;
  GetNetSessionShell().AddNetPhotoSlot(id);
}

void HandleHumanPlayerJoinedMessage(NSpPlayerID id, const std::string& name) {
  // The layer announces the local player to himself as well. A joiner answers with his profile and
  // waits for the list to give him a place; the host has nobody to ask and fills in his own
  // record.
  if (id == MyId()) {
    if (!gIsHost) {
      SendMyProfile(true);
      return;
    }
    FillOwnHostRecord(id, name);
    ShowNetStatusText("Waiting for other players to join. Click anywhere when ready.");
    return;
  }
  if (FindNetPlayer(id) >= 0) return;
  if (gNetPlayerCount >= kMaxNetPlayers) {
    // Admitted while the last seat was being taken: the table holds four, so he goes again.
    if (IsNetworkHost()) {
      NSHSendPlayerRemoveMessage(gNetGame, id);
      ShowNetStatusText("*** " + name + " just attempted to join the game. ***");
    }
    return;
  }
  AddNetworkHuman(id, name);
  if (IsNetworkHost() && gNetGameOnServer) {
    GetTableService().SetTableJoinable(gNetPlayerCount < kMaxNetPlayers);
    GetTableService().AddTableSeat(true);
  }
  // AddNetworkHuman has already raised the count, so the text reflects the table with the
  // newcomer: for a ready local player, the third arrival still waits for others to join, the
  // fourth for others to be ready.
  ShowNetStatusText(ByReadiness("%#s has joined the game. Click anywhere when ready.",
                                "%#s has joined the game. Waiting for other players to join.",
                                "%#s has joined the game. Waiting for other players to be ready.", name));
  GetNetSessionShell().HumanPlayerJoined(gNetPlayerCount - 1);
  RefreshPlayerPlugins();
}

// Only the host acts on a profile, and only for a player already at the table, so the join notice
// has to be handled first. What he stores here reaches the others through the list sent at the
// end.
void HandlePlayerProfileMessage(const PlayerProfileBody& profile) {
  if (!IsNetworkHost()) return;
  const int16_t index = FindNetPlayer(profile.id);
  if (index < 0) return;
  SetNetPlayerAka(index, profile.shortName);
  SetNetPlayerPuppet(index, profile.character);
  SetNetPlayerRatingPoints(index, profile.rating);
  if (profile.extended) {
    SetNetPlayerGender(index, uint8_t(profile.gender));
    for (int position = 0; position < 3; ++position) {
      SetNetPlayerPuppetId(index, position, profile.extensionFlag >= 1 ? profile.pictures[size_t(position)] : 0);
    }
  } else {
    // Without the extended part the gender is looked up from the character's name, and the picture
    // ids become 0 so that none of an earlier character remain.
    SetNetPlayerGender(index, GetNetCharacters().GetPuppetGenderByName(profile.character));
    for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(index, position, 0);
  }
  GetNetSessionShell().PlayerProfileChanged(index);
  if (profile.newJoiner) {
    // Reason 0 makes the receivers treat the last entry of the list as the newcomer, which fits
    // because AddNetworkHuman appends. A later change of profile goes out as reason 3, which
    // copies the table without a join text or a restart.
    SendPlayerList(0);
    SendNewJoinerGameInfo(profile.id);
    GetNetSessionShell().SendOwnPhoto(profile.id);
  } else {
    SendPlayerList(3);
  }
  RefreshPlayerPlugins();
}

void HandlePlayerListMessage(const PlayerListBody& list) {
  const NSpPlayerID me = MyId();
  const uint32_t count = std::min<uint32_t>(list.count, kMaxNetPlayers);
  int mine = -1;
  for (uint32_t i = 0; i < count; ++i) {
    if (list.players[i].id == me) mine = int(i);
  }
  // A list without this player is another table's business (a surplus arrival waits for his
  // removal), and his own seat must never go empty.
  if (mine < 0) return;

  // What the local player keeps of his own record, wherever the list puts him.
  NetPlayerRecord own = GetNetPlayerRecord(gMyNetPlayerIndex);
  // Skill 0 marks a human, and the local player is one whatever the record held.
  own.skill = 0;
  if (own.character.empty()) own.character = GetNetSessionShell().MyPuppetFile();

  gNetPlayerCount = uint16_t(count);
  CheckPlayerPlugins();
  NetCharacters& characters = GetNetCharacters();
  for (uint32_t n = 0; n < count; ++n) {
    const int i = int(n);
    const PlayerListEntry& entry = list.players[n];
    SetNetPlayerID(i, entry.id);
    SetNetPlayerName(i, entry.name);
    SetNetPlayerAka(i, entry.shortName);
    SetNetPlayerHasPassed(i, 1);
    if (i == mine) {
      gMyNetPlayerIndex = uint16_t(i);
      SetNetPlayerPuppet(i, own.character);
      SetNetPlayerSkill(i, own.skill);
      SetNetPlayerStyle(i, own.style);
      SetNetPlayerRatingPoints(i, own.rating);
    } else {
      SetNetPlayerPuppet(i, entry.character);
      SetNetPlayerSkill(i, entry.skill);
      SetNetPlayerStyle(i, entry.style);
      SetNetPlayerRatingPoints(i, entry.rating);
      if (entry.skill == 0) GetNetSessionShell().AddNetPhotoSlot(entry.id);
    }
    // Has to follow the skill, because SetNetPlayerReady stores 1 for a computer player. In the
    // reverse order, a human taking over a computer's record would be judged by the old skill and
    // stay ready.
    SetNetPlayerReady(i, entry.ready);
    if (list.extended) {
      SetNetPlayerGender(i, uint8_t(entry.gender));
      for (int position = 0; position < 3; ++position) {
        SetNetPlayerPuppetId(i, position, list.extensionFlag >= 1 ? entry.pictures[size_t(position)] : 0);
      }
    } else {
      SetNetPlayerGender(i, characters.GetPuppetGenderByFile(entry.character));
      for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(i, position, 0);
    }
  }

  const bool full = gNetPlayerCount == kMaxNetPlayers;
  if (list.reason == 0) {
    const int newest = int(count) - 1;
    std::string text;
    // The newcomer sends his picture to everybody, while those already seated send theirs to him
    // alone, so each pair exchanges pictures once per arrival.
    if (newest == mine) {
      text = full ? "Click anywhere when ready." : "Waiting for others to join. Click anywhere when ready.";
      GetNetSessionShell().SendOwnPhoto(kNSpAllPlayers);
    } else {
      text = ByReadiness("%#s has joined the game. Click anywhere when ready.",
                         "%#s has joined the game. Waiting for others to join.",
                         "%#s has joined the game. Waiting for other players to be ready.", GetNetPlayerName(newest));
      GetNetSessionShell().SendOwnPhoto(GetNetPlayerID(newest));
    }
    // The host leads first at a full table. The loop has set the new own index by now, so each
    // machine names the same player by its own seat number.
    if (full) gFirstLeader = HostSeat();
    GetNetSessionShell().SetPreferencesOkAllowed(true);
    ShowNetStatusText(text);
  } else if (list.reason == 2) {
    SetNetPlayerReady(gMyNetPlayerIndex, 0);
    // Chosen before gGameState is overwritten below; afterwards the state would be waiting in
    // either case and the restart would go unmentioned.
    const char* format = gGameState != kStateNetWaiting
                             ? "%#s changed the player configuration, the game will restart. Click anywhere when ready."
                             : "%#s changed the player configuration. Click anywhere when ready.";
    const std::string text = WithName(format, GetNetPlayerName(0));
    gGameState = kStateNetWaiting;
    StartNetworkGame();
    if (full) gFirstLeader = HostSeat();
    RedrawTable();
    ShowNetStatusText(text);
  }
  if (!gIsHost) GetNetSessionShell().PlayerListChanged();
  RefreshPlayerPlugins();
}

void HandlePlayerRemoveMessage(NSpPlayerID id) {
  if (id == MyId()) {
    frmNetCommon.terminatePending = 1;
    // ResetNetPlayers leaves the count alone, so it is zeroed here; from then on the getters find
    // nobody at the table.
    gNetPlayerCount = 0;
    GetNetSessionShell().ClearNetPhotos();
    ResetNetPlayers();
    StartNextGame(kStateIdle);
    const char* text = "The host has removed you from the game.";
    ShowNetStatusText(text);
    if (IsSignedOn()) GetTableService().ShowLobbyWindow();
    GetNetNotices().ShowNotice(text);
    return;
  }
  const int16_t index = FindNetPlayer(id);
  if (index < 0) return;
  // Name and skill are read before the removal, which moves the later records down: the same index
  // then belongs to the next player or to none.
  const std::string name = GetNetPlayerName(index);
  const bool human = GetNetPlayerSkill(index) == 0;
  if (human) GetNetSessionShell().RemoveNetPhotoSlot(id);
  RemoveNetPlayer(uint16_t(index));
  if (gNetGameOnServer) {
    GetTableService().SetTableJoinable(true);
    if (IsNetworkHost()) GetTableService().RemoveTableSeat(human);
  }
  // The two calls together leave computers ready and humans not, so everybody has to agree again
  // to the changed table.
  SetAllNetPlayersReady();
  ClearHumansReady2();
  CheckPlayerPlugins();
  if (gGameState == kStateNetWaiting) {
    ShowNetStatusText(ByReadiness("%#s has been removed from the game. Click anywhere when ready.",
                                  "%#s has been removed from the game. Waiting for other players to join.",
                                  "%#s has been removed from the game. Waiting for other players to be ready.", name));
  } else {
    gGameState = kStateNetWaiting;
    StartNetworkGame();
    ShowNetStatusText(
        WithName("%#s has been removed from the game. The game will start over. Click when ready.", name));
  }
  RefreshPlayerPlugins();
}

// Unlike a removal, a departure while waiting leaves the ready flags of the others as they are,
// and the text follows the local one. Only a game broken off by it clears them. An unknown id,
// such as that of a player already removed, is ignored, so nobody is taken out twice.
void HandleHumanPlayerDroppedMessage(NSpPlayerID id, const std::string& name) {
  const int16_t index = FindNetPlayer(id);
  if (index < 0 || id == MyId()) return;
  const std::string noted = GetNetPlayerName(index);
  const bool human = GetNetPlayerSkill(index) == 0;
  if (IsNetworkHost() && gNetGameOnServer) GetTableService().RemoveTableSeat(true);
  if (human) GetNetSessionShell().RemoveNetPhotoSlot(id);
  RemoveNetPlayerByID(id);
  if (gNetGameOnServer) GetTableService().SetTableJoinable(true);
  // The index is the place he had; the records behind him have already moved down.
  GetNetSessionShell().HumanPlayerDropped(index);
  if (gGameState == kStateNetWaiting) {
    const char* format = LocalReady() ? "%#s has left the game. Waiting for other players to join."
                                      : "%#s has left the game. Click anywhere when ready.";
    ShowNetStatusText(WithName(format, noted));
  } else {
    gGameState = kStateNetWaiting;
    ClearHumansReady();
    StartNetworkGame();
    ShowNetStatusText(WithName("The game is over because %#s has left. Click anywhere when ready.", name));
  }
  CheckPlayerPlugins();
  RefreshPlayerPlugins();
}

void RemovePlayerMenuClick(int itemPosition) { RemovePlayer(Seat(itemPosition + 2)); }

void RemovePlayer(Seat seat) {
  if (!IsNetworkHost() || seat < 2 || seat > 4) return;
  const uint16_t index = SeatToNetPlayer(seat);
  // An empty seat has no player to remove, and the host must not pass himself on: the handler
  // would take his id for his own removal and clear the whole table.
  if (index == kNoNetPlayer || index == gMyNetPlayerIndex) return;
  const NSpPlayerID id = GetNetPlayerID(index);
  NSHSendPlayerRemoveMessage(gNetGame, id);
  // The host runs the receivers' handler directly, so his records, ready flags and game state
  // change by the same steps as theirs.
  HandlePlayerRemoveMessage(id);
  PublishJoinMirrors();
}

void PlayerConfigurationChanged(int humansBefore, int computersBefore, bool restart) {
  if (!gNetworkAvailable || !IsNetworkHost()) return;
  TableService& service = GetTableService();
  if (gNetGameOnServer) {
    // The service's seats are taken away by the old counts and added again from the new records,
    // since the arrangement may differ in number and kind. The adding loop starts at 1 and so
    // leaves out the host at index 0.
    for (int i = 0; i < humansBefore; ++i) service.RemoveTableSeat(true);
    for (int i = 0; i < computersBefore; ++i) service.RemoveTableSeat(false);
  }
  SetAllNetPlayersReady();
  ClearHumansReady2();
  CheckPlayerPlugins();
  // Sent only after the ready flags are settled, because the list carries them. Reason 2 makes the
  // others restart, 3 only refreshes their records.
  SendPlayerList(restart ? 2 : 3);
  if (gNetGameOnServer) {
    for (int i = 1; i < gNetPlayerCount; ++i) service.AddTableSeat(GetNetPlayerSkill(i) == 0);
    service.SetTableJoinable(gNetPlayerCount < kMaxNetPlayers);
  }
  gGameState = kStateNetWaiting;
  StartNetworkGame();
  RedrawTable();
  ShowNetStatusText("Player configuration changed. Click anywhere when ready.");
  RefreshPlayerPlugins();
  PublishJoinMirrors();
}
