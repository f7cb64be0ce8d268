#pragma once
// The global game state of the engine, the rules and opponent settings in force, the play
// preferences the engine reads, the solo statistics and the engine's fields of the main window.
// Everything lives on the interface thread. The start values are written once, in the structs
// below; the original names refer to the fields of one instance, and ResetGameState puts a fresh
// instance in place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cards.h"

constexpr uint32_t FourCharCode(char a, char b, char c, char d) {
  return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
         uint32_t(uint8_t(d));
}
constexpr uint32_t kModeSolo = FourCharCode('s', 'o', 'l', 'o');
constexpr uint32_t kModeNetwork = FourCharCode('n', 'e', 't', 'g');

// gGameState values (the byte is compared as signed).
constexpr uint8_t kStateIdle = 0;
constexpr uint8_t kStateNetWaiting = 5;
constexpr uint8_t kStateNetBetweenHands = 10;
constexpr uint8_t kStateDeal = 13;
constexpr uint8_t kStatePassing = 25;
constexpr uint8_t kStateNetWaitForPlay = 29;
constexpr uint8_t kStateTrickPlay = 30;
constexpr uint8_t kStateNetGameOver = 255;

// gPassDirection values.
constexpr uint8_t kPassLeft = 0;
constexpr uint8_t kPassAcross = 1;
constexpr uint8_t kPassRight = 2;
constexpr uint8_t kNoPass = 3;

constexpr uint16_t kNoSlot = 0xFFFF;
constexpr uint8_t kNoSeat = 255;

// The rules of play: twenty bytes, the layout the registry and the peer message carry.
struct RulesRecord {
  uint32_t reserved = 0;
  int32_t gameTo = 100;
  int32_t handicap = 0;
  uint8_t jackPenalty = 1;
  uint8_t queenBonus = 1;
  uint8_t noTricksPenalty = 0;
  uint8_t passing = 1;
  uint8_t twoClubsLeads = 1;
  uint8_t mustLeadTwoClubs = 0;
  uint8_t bleedFirstTrick = 0;
  uint8_t queenIsHeart = 1;

  friend bool operator==(const RulesRecord&, const RulesRecord&) = default;
};
static_assert(sizeof(RulesRecord) == 20);

// Skill (1 "Stupid!" to 4 "Expert") and style (1 "Conservative" to 3 "Aggressive") by seat;
// index 0 unused, seat 1 always 4 and 2.
struct OpponentSettings {
  uint8_t skill[5] = {0, 4, 3, 3, 3};
  uint8_t style[5] = {0, 2, 2, 2, 2};

  friend bool operator==(const OpponentSettings&, const OpponentSettings&) = default;
};

// One record per finished trick of the hand, for Undo.
struct UndoRecord {
  Trick trick = {255, 255, 255, 255, 255};
  uint8_t leader = 0;
  int16_t trickNumber = 0;
  int16_t seat1Slot = -1;
  int16_t winnerPoints = 0;
  int16_t winnerMoonPoints = 0;  // the winner's gMoonPointsTaken before the award
  int16_t winnerQueenCount = 0;  // the winner's gQueenCount and gJackCount before the award
  int16_t winnerJackCount = 0;
  uint16_t cannotShoot[5] = {};
  uint16_t tricksTaken[5] = {};

  friend bool operator==(const UndoRecord&, const UndoRecord&) = default;
};

// The engine's fields of the main window.
struct MainFields {
  constexpr MainFields() {
    for (auto& hand : DealtHands) {
      for (auto& card : hand) card = kNoCard;
    }
  }

  uint16_t PlayStep = 0;
  Seat LastPlayReactionSeat = 0;
  std::string LastTrickWinnerText;  // "<name> won the previous trick. "
  std::string TurnPromptText;
  Hand PendingHand = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  uint8_t ReceivedCardsShown = 0;
  PassSet ReceivedPassSet = {255, 255, 255, 255};
  int16_t PlayedSlotSeat1 = -1;
  int16_t PlayingSlot = -1;
  Seat PlayingSeat = 0;
  Seat MoonShooter = kNoSeat;
  int16_t PrevTotals[5] = {};
  uint8_t GameIsOver = 0;
  Hand DealtHands[5];
  int16_t UndoRecordCount = 0;
  UndoRecord UndoRecords[14] = {};
  int16_t SavedGameDelay = 0;

  friend bool operator==(const MainFields&, const MainFields&) = default;
};

// Every global of the engine at its value at program start: default rules and settings, no cards
// anywhere (255).
struct EngineGlobals {
  constexpr EngineGlobals() {
    Empty(gDeck);
    for (auto& hand : gHands) Empty(hand);
    for (auto& trick : gTricks) Empty(trick);
    Empty(gPassSet);
  }

  uint32_t gGameMode = kModeSolo;   // kModeSolo or kModeNetwork
  uint8_t gGameState = kStateIdle;  // kState...
  int16_t gTrickNumber = 0;         // 0-12; 13 after the 13th trick is awarded
  Seat gSeatToPlay = 1;
  Seat gTrickLeader = 1;
  Seat gFirstLeader = 1;  // lead of the first trick without twoClubsLeads
  Deck gDeck;
  Hand gHands[5];                      // by seat, index 0 unused
  Trick gTricks[14];                   // by trick number; row 13 stays empty
  PassSet gPassSet;                    // seat 1's chosen cards (a network pass: the cards received)
  uint16_t gPassCount = 3;             // always 3
  uint8_t gPassDirection = kPassLeft;  // kPassLeft .. kNoPass
  int16_t gTotalScores[5] = {};
  int16_t gHandPoints[5] = {};
  uint16_t gTricksTaken[5] = {};
  uint8_t gRevivaBroken = 0;
  int16_t gRevivaBrokenTrick = -1;   // -1 none
  Seat gRevivaBrokenSeat = kNoSeat;  // 255 none
  uint8_t gCannotShoot[5] = {};
  int16_t gShootCount[5] = {};
  int16_t gMoonAttempts[5] = {};
  int16_t gQueenCount[5] = {};
  int16_t gJackCount[5] = {};
  uint8_t gMoonAttempting[5] = {};
  uint16_t gSuggestedSlot = kNoSlot;  // kNoSlot none
  // Hand points a seat was given this hand for hearts and the queen, as the rules stood when each
  // trick was awarded; a shooter gives back exactly these.
  int16_t gMoonPointsTaken[5] = {};

  RulesRecord gRules;                // in force; the engine reads only this copy
  RulesRecord gSavedRules;           // the player's own
  OpponentSettings gOpponents;       // in force
  OpponentSettings gSavedOpponents;  // the player's own

  // Play preferences the engine reads (loaded and saved by the shell's preferences).
  int16_t gGameDelay = 2;  // 0-4
  uint8_t gWaitClickAfterTrick = 1;
  uint8_t gFlashScores = 1;
  uint8_t gClearScorePad = 0;
  uint8_t gTutor = 0;
  uint8_t gTelepathy = 0;
  uint8_t gDemoMode = 0;  // the computer plays seat 1
  uint8_t gAutoFinish = 0;
  uint8_t gTelepathyTold = 0;

  // Solo statistics (kept in the registry by the preferences).
  int32_t gSoloPlayed = 0;
  int32_t gSoloWon = 0;
  int32_t gSoloLost = 0;
  int32_t gSoloStreak = 0;
  uint8_t gSoloLastWon = 0;

  uint8_t gMoonChoiceBusy = 0;  // seat 1's moon question is open

  MainFields gMain;

  friend bool operator==(const EngineGlobals&, const EngineGlobals&) = default;

 private:
  template <size_t N>
  static constexpr void Empty(uint8_t (&cards)[N]) {
    for (auto& card : cards) card = kNoCard;
  }
};

extern EngineGlobals gEngineGlobals;

inline uint32_t& gGameMode = gEngineGlobals.gGameMode;
inline uint8_t& gGameState = gEngineGlobals.gGameState;
inline int16_t& gTrickNumber = gEngineGlobals.gTrickNumber;
inline Seat& gSeatToPlay = gEngineGlobals.gSeatToPlay;
inline Seat& gTrickLeader = gEngineGlobals.gTrickLeader;
inline Seat& gFirstLeader = gEngineGlobals.gFirstLeader;
inline Deck& gDeck = gEngineGlobals.gDeck;
inline Hand (&gHands)[5] = gEngineGlobals.gHands;
inline Trick (&gTricks)[14] = gEngineGlobals.gTricks;
inline PassSet& gPassSet = gEngineGlobals.gPassSet;
inline uint16_t& gPassCount = gEngineGlobals.gPassCount;
inline uint8_t& gPassDirection = gEngineGlobals.gPassDirection;
inline int16_t (&gTotalScores)[5] = gEngineGlobals.gTotalScores;
inline int16_t (&gHandPoints)[5] = gEngineGlobals.gHandPoints;
inline uint16_t (&gTricksTaken)[5] = gEngineGlobals.gTricksTaken;
inline uint8_t& gRevivaBroken = gEngineGlobals.gRevivaBroken;
inline int16_t& gRevivaBrokenTrick = gEngineGlobals.gRevivaBrokenTrick;
inline Seat& gRevivaBrokenSeat = gEngineGlobals.gRevivaBrokenSeat;
inline uint8_t (&gCannotShoot)[5] = gEngineGlobals.gCannotShoot;
inline int16_t (&gShootCount)[5] = gEngineGlobals.gShootCount;
inline int16_t (&gMoonAttempts)[5] = gEngineGlobals.gMoonAttempts;
inline int16_t (&gQueenCount)[5] = gEngineGlobals.gQueenCount;
inline int16_t (&gJackCount)[5] = gEngineGlobals.gJackCount;
inline uint8_t (&gMoonAttempting)[5] = gEngineGlobals.gMoonAttempting;
inline uint16_t& gSuggestedSlot = gEngineGlobals.gSuggestedSlot;
inline int16_t (&gMoonPointsTaken)[5] = gEngineGlobals.gMoonPointsTaken;
inline RulesRecord& gRules = gEngineGlobals.gRules;
inline RulesRecord& gSavedRules = gEngineGlobals.gSavedRules;
inline OpponentSettings& gOpponents = gEngineGlobals.gOpponents;
inline OpponentSettings& gSavedOpponents = gEngineGlobals.gSavedOpponents;
inline int16_t& gGameDelay = gEngineGlobals.gGameDelay;
inline uint8_t& gWaitClickAfterTrick = gEngineGlobals.gWaitClickAfterTrick;
inline uint8_t& gFlashScores = gEngineGlobals.gFlashScores;
inline uint8_t& gClearScorePad = gEngineGlobals.gClearScorePad;
inline uint8_t& gTutor = gEngineGlobals.gTutor;
inline uint8_t& gTelepathy = gEngineGlobals.gTelepathy;
inline uint8_t& gDemoMode = gEngineGlobals.gDemoMode;
inline uint8_t& gAutoFinish = gEngineGlobals.gAutoFinish;
inline uint8_t& gTelepathyTold = gEngineGlobals.gTelepathyTold;
inline int32_t& gSoloPlayed = gEngineGlobals.gSoloPlayed;
inline int32_t& gSoloWon = gEngineGlobals.gSoloWon;
inline int32_t& gSoloLost = gEngineGlobals.gSoloLost;
inline int32_t& gSoloStreak = gEngineGlobals.gSoloStreak;
inline uint8_t& gSoloLastWon = gEngineGlobals.gSoloLastWon;
inline uint8_t& gMoonChoiceBusy = gEngineGlobals.gMoonChoiceBusy;
inline MainFields& gMain = gEngineGlobals.gMain;

// Every global above back to its value at program start.
void ResetGameState();

// The card model's questions about the trick in play.
Seat GetSeatToPlay();
Seat GetTrickLeader();
bool IsPastFirstTrick();
