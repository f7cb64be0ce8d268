#pragma once
// The players of a network table in table order (index 0 the host), as this machine knows them,
// and the mapping of table order onto the local seats: every machine is its own seat 1 and sees
// the others clockwise. The host's copy is the reference, which it sends out whole. Getters
// answer a neutral value for an index outside the table; setters act on indexes 0 to 3 whatever
// the count, so the host can fill a record before it counts.
#include <array>
#include <cstdint>
#include <string>

#include "cards.h"
#include "nsptypes.h"
#include "peermessages.h"
#include "peerparser.h"

// Text sizes of a record (without the terminating zero).
constexpr size_t kNetPlayerNameMax = 63;
constexpr size_t kNetPlayerAkaMax = 15;
constexpr size_t kNetPlayerPuppetMax = 32;

constexpr uint16_t kNoNetPlayer = 0xFFFF;

// Genders of a record: 1 female, 2 male, 3 the default, 4 private.
constexpr uint8_t kNetPlayerDefaultGender = 3;

struct NetPlayerRecord {
  NSpPlayerID id = 0;  // a computer's is -2, -3 or -4
  std::string name;
  std::string shortName;  // the initials, the "aka"
  uint8_t gender = kNetPlayerDefaultGender;
  std::string character;  // the player's character plug-in or picture character
  std::array<uint32_t, 3> pictureIds = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  uint8_t skill = 0;  // 0 a human
  uint8_t style = 2;
  uint32_t rating = 0;
  uint8_t ready = 0;
  uint8_t hasPassed = 1;
  uint8_t usesPictures = 0;
  uint8_t picturesAsked = 0;
  uint8_t characterResolved = 0;
  PeerPassSet passSet = {255, 255, 255, 255};

  friend bool operator==(const NetPlayerRecord&, const NetPlayerRecord&) = default;
};

struct NetPlayerGlobals {
  NetPlayerRecord gNetPlayers[kMaxNetPlayers];
  uint16_t gNetPlayerCount = 0;  // 1 to 4 at a table, 0 outside one
  uint16_t gMyNetPlayerIndex = 0;

  friend bool operator==(const NetPlayerGlobals&, const NetPlayerGlobals&) = default;
};
extern NetPlayerGlobals gNetPlayerGlobals;
inline NetPlayerRecord (&gNetPlayers)[kMaxNetPlayers] = gNetPlayerGlobals.gNetPlayers;
inline uint16_t& gNetPlayerCount = gNetPlayerGlobals.gNetPlayerCount;
inline uint16_t& gMyNetPlayerIndex = gNetPlayerGlobals.gMyNetPlayerIndex;

NSpPlayerID GetNetPlayerID(int index);
std::string GetNetPlayerName(int index);
std::string GetNetPlayerAka(int index);
uint8_t GetNetPlayerGender(int index);
std::string GetNetPlayerPuppet(int index);
uint32_t GetNetPlayerPuppetId(int index, int position);
uint8_t GetNetPlayerSkill(int index);
uint8_t GetNetPlayerStyle(int index);
uint32_t GetNetPlayerRatingPoints(int index);
uint8_t GetNetPlayerReady(int index);
uint8_t GetNetPlayerHasPassed(int index);
PeerPassSet GetNetPlayerPassSet(int index);
NetPlayerRecord GetNetPlayerRecord(int index);

void SetNetPlayerID(int index, NSpPlayerID id);
void SetNetPlayerName(int index, const std::string& name);
void SetNetPlayerAka(int index, const std::string& aka);
void SetNetPlayerGender(int index, uint8_t gender);
void SetNetPlayerPuppet(int index, const std::string& character);
void SetNetPlayerPuppetId(int index, int position, uint32_t value);
// A non-zero skill makes the record a computer's, which is always ready.
void SetNetPlayerSkill(int index, uint8_t skill);
void SetNetPlayerStyle(int index, uint8_t style);
void SetNetPlayerRatingPoints(int index, uint32_t rating);
// A computer's record stays ready whatever is given.
void SetNetPlayerReady(int index, uint8_t ready);
void SetNetPlayerHasPassed(int index, uint8_t hasPassed);
void SetNetPlayerPassSet(int index, const PeerPassSet& passSet);
void SetNetPlayerPuppetResolved(int index, uint8_t resolved);
void SetNetPlayerUsesPicture(int index, uint8_t uses);
void SetNetPlayerPicturesRequested(int index, uint8_t asked);
void SetNetPlayerRecord(int index, const NetPlayerRecord& record);

// Reasons 0 and 1 forget that the pictures were asked for.
void InvalidateNetPlayerPictures(int index, int reason);
// True when no picture request is needed: none are used, or they were asked for.
bool NetPlayerPicturesRequested(int index);

// The record's defaults; character is the local player's own.
void InitNetPlayer(int index, const std::string& ownCharacter);
void ResetNetPlayers();
void SetAllNetPlayersReady();
void ClearHumansReady();
void ClearHumansReady2();
void ClearNetPlayerPassing();
int CountHumanNetPlayers();
int CountComputerNetPlayers();

// The index of the player with that id at the table, -1 when none.
int16_t FindNetPlayer(NSpPlayerID id);
int32_t FindNetPlayerIndex(NSpPlayerID id);
// The index at a seat (any seat but 2, 3 and 4 maps like seat 1), kNoNetPlayer when empty.
uint16_t SeatToNetPlayer(Seat seat);
// Seat 1 to 4 of an index.
Seat NetPlayerToSeat(int index);
// The player at the seat is a computer (false for an empty seat).
bool IsComputerSeat(Seat seat);

// The records after index move one place forward; the count drops. Nothing for an index
// outside the table.
void RemoveNetPlayer(uint16_t index);
void RemoveNetPlayerByID(NSpPlayerID id);

// Back to the start of the program (tests).
void ResetNetPlayerTable();

// The table as the peer parsers check ids and played slots against it.
class NetPlayerTableView : public PeerTableView {
 public:
  bool HasPlayer(NSpPlayerID id) const override { return FindNetPlayer(id) >= 0; }
  int PlayerCount() const override { return gNetPlayerCount; }
  bool SlotHoldsCard(NSpPlayerID player, int slot) const override;
};
