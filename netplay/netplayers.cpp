/*
 * Stores the players of a network table and translates between their indices and the seats seen
 * from this machine. Indices are the shared order, with the local player at gMyNetPlayerIndex;
 * seats are relative, with the local player at 1. Setters clean what they store and keep dependent
 * fields in step, so callers set the skill before the ready flag. Records at or beyond
 * gNetPlayerCount may hold old data, which most getters hide behind defaults.
 */
#include "netplayers.h"

#include "gamestate.h"
#include "resetfortests.h"

constinit NetPlayerGlobals gNetPlayerGlobals;

namespace {

const reviva::RegisterResetForTests kReset(ResetNetPlayerTable);

// Guards reading: a record counts only below the current number of players.
bool InTable(int index) { return index >= 0 && index < gNetPlayerCount && index < kMaxNetPlayers; }
// Guards writing: a record may be filled before the count grows to include it, as AddNetworkHuman
// does.
bool InRecords(int index) { return index >= 0 && index < kMaxNetPlayers; }

// Ends at the first zero byte or at max, whichever comes first: "ab", a zero and "cd" with max 3
// gives "ab". Without a zero byte find returns npos, the largest value, so max decides.
std::string Cut(const std::string& text, size_t max) { return text.substr(0, std::min(text.find('\0'), max)); }

}  // namespace

void ResetNetPlayerTable() { gNetPlayerGlobals = NetPlayerGlobals(); }

NSpPlayerID GetNetPlayerID(int index) { return InTable(index) ? gNetPlayers[index].id : 0; }
std::string GetNetPlayerName(int index) { return InTable(index) ? gNetPlayers[index].name : std::string(); }
std::string GetNetPlayerAka(int index) { return InTable(index) ? gNetPlayers[index].shortName : std::string(); }
uint8_t GetNetPlayerGender(int index) { return InTable(index) ? gNetPlayers[index].gender : 1; }
std::string GetNetPlayerPuppet(int index) { return InTable(index) ? gNetPlayers[index].character : std::string(); }
uint32_t GetNetPlayerPuppetId(int index, int position) {
  if (!InTable(index) || position < 0 || position > 2) return 0xFFFFFFFF;
  return gNetPlayers[index].pictureIds[size_t(position)];
}
uint8_t GetNetPlayerSkill(int index) { return InTable(index) ? gNetPlayers[index].skill : 0; }
uint8_t GetNetPlayerStyle(int index) { return InTable(index) ? gNetPlayers[index].style : 0; }
uint32_t GetNetPlayerRatingPoints(int index) { return InTable(index) ? gNetPlayers[index].rating : 0; }
uint8_t GetNetPlayerReady(int index) { return InTable(index) ? gNetPlayers[index].ready : 0; }
uint8_t GetNetPlayerHasPassed(int index) { return InTable(index) ? gNetPlayers[index].hasPassed : 0; }
PeerPassSet GetNetPlayerPassSet(int index) {
  return InTable(index) ? gNetPlayers[index].passSet : PeerPassSet{0, 0, 0, 0};
}
// Reads any of the records, even beyond the count, unlike the getters above.
NetPlayerRecord GetNetPlayerRecord(int index) { return InRecords(index) ? gNetPlayers[index] : NetPlayerRecord(); }

void SetNetPlayerID(int index, NSpPlayerID id) {
  if (InRecords(index)) gNetPlayers[index].id = id;
}
void SetNetPlayerName(int index, const std::string& name) {
  if (InRecords(index)) gNetPlayers[index].name = Cut(name, kNetPlayerNameMax);
}
void SetNetPlayerAka(int index, const std::string& aka) {
  if (InRecords(index)) gNetPlayers[index].shortName = Cut(aka, kNetPlayerAkaMax);
}
void SetNetPlayerGender(int index, uint8_t gender) {
  if (!InRecords(index)) return;
  if (gNetPlayers[index].gender != gender) InvalidateNetPlayerPictures(index, 0);
  gNetPlayers[index].gender = gender;
}
void SetNetPlayerPuppet(int index, const std::string& character) {
  if (!InRecords(index)) return;
  const std::string cut = Cut(character, kNetPlayerPuppetMax);
  // Compared after the cut. A name over the limit would otherwise differ from its stored form each
  // time, and the pictures would be asked for again with every list.
  if (gNetPlayers[index].character != cut) InvalidateNetPlayerPictures(index, 1);
  gNetPlayers[index].character = cut;
}
void SetNetPlayerPuppetId(int index, int position, uint32_t value) {
  if (InRecords(index) && position >= 0 && position <= 2) gNetPlayers[index].pictureIds[size_t(position)] = value;
}
void SetNetPlayerSkill(int index, uint8_t skill) {
  if (!InRecords(index)) return;
  gNetPlayers[index].skill = skill;
  // A skill other than 0 means a computer player, who is always ready. Going back to 0 leaves the
  // flag at 1, so a human needs his ready flag set afterwards.
  if (skill != 0) gNetPlayers[index].ready = 1;
}
void SetNetPlayerStyle(int index, uint8_t style) {
  if (InRecords(index)) gNetPlayers[index].style = style;
}
void SetNetPlayerRatingPoints(int index, uint32_t rating) {
  if (InRecords(index)) gNetPlayers[index].rating = rating;
}
void SetNetPlayerReady(int index, uint8_t ready) {
  if (InRecords(index)) gNetPlayers[index].ready = gNetPlayers[index].skill != 0 ? 1 : ready;
}
void SetNetPlayerHasPassed(int index, uint8_t hasPassed) {
  if (InRecords(index)) gNetPlayers[index].hasPassed = hasPassed;
}
void SetNetPlayerPassSet(int index, const PeerPassSet& passSet) {
  if (InRecords(index)) gNetPlayers[index].passSet = passSet;
}
void SetNetPlayerPuppetResolved(int index, uint8_t resolved) {
  if (InRecords(index)) gNetPlayers[index].characterResolved = resolved;
}
void SetNetPlayerUsesPicture(int index, uint8_t uses) {
  if (InRecords(index)) gNetPlayers[index].usesPictures = uses;
}
void SetNetPlayerPicturesRequested(int index, uint8_t asked) {
  if (InRecords(index)) gNetPlayers[index].picturesAsked = asked;
}
// Replaces the record as a whole: the texts are cut, but the ready flag is taken as given and the
// pictures asked for are not forgotten on a change.
void SetNetPlayerRecord(int index, const NetPlayerRecord& record) {
  if (!InRecords(index)) return;
  NetPlayerRecord& stored = gNetPlayers[index];
  stored = record;
  stored.name = Cut(record.name, kNetPlayerNameMax);
  stored.shortName = Cut(record.shortName, kNetPlayerAkaMax);
  stored.character = Cut(record.character, kNetPlayerPuppetMax);
}

// Reason 0 is a changed gender, 1 a changed character; another value does nothing. Clearing the
// flag lets the pictures be asked for again.
void InvalidateNetPlayerPictures(int index, int reason) {
  if (InRecords(index) && (reason == 0 || reason == 1)) gNetPlayers[index].picturesAsked = 0;
}

// True means there is nothing to ask for: no such player, a character without pictures, or a
// request already made.
bool NetPlayerPicturesRequested(int index) {
  if (!InTable(index)) return true;
  return gNetPlayers[index].usesPictures == 0 || gNetPlayers[index].picturesAsked != 0;
}

void InitNetPlayer(int index, const std::string& ownCharacter) {
  SetNetPlayerID(index, 0);
  SetNetPlayerName(index, "Corwin");
  SetNetPlayerAka(index, "KRV");
  SetNetPlayerGender(index, kNetPlayerDefaultGender);
  SetNetPlayerPuppet(index, ownCharacter);
  for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(index, position, 0xFFFFFFFF);
  SetNetPlayerSkill(index, 0);
  SetNetPlayerStyle(index, 2);
  SetNetPlayerRatingPoints(index, 0);
  SetNetPlayerReady(index, 0);
  SetNetPlayerHasPassed(index, 1);
  SetNetPlayerPuppetResolved(index, 0);
}

// Ids, names, skills and the count stay; a caller that empties the table sets the count itself.
void ResetNetPlayers() {
  for (auto& record : gNetPlayers) {
    record.gender = kNetPlayerDefaultGender;
    record.character.clear();
    record.usesPictures = 0;
    record.picturesAsked = 0;
    record.characterResolved = 0;
  }
}

// Covers the records beyond the count too. ClearHumansReady afterwards takes the flag back from
// the humans at the table.
void SetAllNetPlayersReady() {
  for (auto& record : gNetPlayers) record.ready = 1;
}

void ClearHumansReady() {
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    if (gNetPlayers[i].skill == 0) gNetPlayers[i].ready = 0;
  }
}

void ClearHumansReady2() { ClearHumansReady(); }

void ClearNetPlayerPassing() {
  for (auto& record : gNetPlayers) {
    record.hasPassed = 1;
    record.passSet = {255, 255, 255, 255};
  }
}

int CountHumanNetPlayers() {
  int humans = 0;
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) humans += gNetPlayers[i].skill == 0 ? 1 : 0;
  return humans;
}

int CountComputerNetPlayers() {
  const int count = std::min<int>(gNetPlayerCount, kMaxNetPlayers);
  return count - CountHumanNetPlayers();
}

int16_t FindNetPlayer(NSpPlayerID id) {
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    if (gNetPlayers[i].id == id) return int16_t(i);
  }
  return -1;
}

int32_t FindNetPlayerIndex(NSpPlayerID id) { return FindNetPlayer(id); }

// Seats run on from the local player and wrap round: with own index 2, seat 3 is (2 + 2) % 4 = 0,
// the host. A seat other than 2 to 4 gives the own index. With two players and own index 0, seat 3
// gives index 2, which is beyond the count, so kNoNetPlayer.
uint16_t SeatToNetPlayer(Seat seat) {
  const int offset = (seat == 2 || seat == 3 || seat == 4) ? seat - 1 : 0;
  const int index = (gMyNetPlayerIndex + offset) % kMaxNetPlayers;
  return index < gNetPlayerCount ? uint16_t(index) : kNoNetPlayer;
}

// The inverse of SeatToNetPlayer: index 0 seen from own index 3 gives -3, then 1 after the wrap,
// so seat 2. The index is not checked against the count.
Seat NetPlayerToSeat(int index) {
  // Kept non-negative for an index below the own one.
  return Seat(((index - int(gMyNetPlayerIndex)) % kMaxNetPlayers + kMaxNetPlayers) % kMaxNetPlayers + 1);
}

bool IsComputerSeat(Seat seat) {
  const uint16_t index = SeatToNetPlayer(seat);
  return index != kNoNetPlayer && gNetPlayers[index].skill != 0;
}

void RemoveNetPlayer(uint16_t index) {
  if (index == kNoNetPlayer || index >= gNetPlayerCount || index >= kMaxNetPlayers) return;
  // Closes the gap so that the players stay contiguous; the last record keeps its old content but
  // falls outside the count.
  for (int i = index; i + 1 < gNetPlayerCount && i + 1 < kMaxNetPlayers; ++i) gNetPlayers[i] = gNetPlayers[i + 1];
  --gNetPlayerCount;
  // The local player moves down with the others: with own index 2, removing index 1 makes it 1,
  // while removing index 3 leaves it.
  if (index < gMyNetPlayerIndex) --gMyNetPlayerIndex;
}

void RemoveNetPlayerByID(NSpPlayerID id) {
  const int16_t index = FindNetPlayer(id);
  if (index >= 0) RemoveNetPlayer(uint16_t(index));
}

// The id is turned into this machine's seat because gHands is ordered by seat, not by player
// index. An unknown player or a slot out of range holds no card.
bool NetPlayerTableView::SlotHoldsCard(NSpPlayerID player, int slot) const {
  const int16_t index = FindNetPlayer(player);
  if (index < 0 || slot < 0 || slot >= kHandSlots) return false;
  return gHands[NetPlayerToSeat(index)][slot] != kNoCard;
}
