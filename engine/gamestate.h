#pragma once
// The global game state of the engine, the rules and opponent settings in force, the play
// preferences the engine reads, the solo statistics and the engine's fields of the main window.
// Everything lives on the interface thread; ResetGameState puts it all back to its start values.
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
  uint16_t cannotShoot[5] = {};
  uint16_t tricksTaken[5] = {};
};

extern uint32_t gGameMode;    // kModeSolo or kModeNetwork
extern uint8_t gGameState;    // kState...
extern int16_t gTrickNumber;  // 0-12; 13 after the 13th trick is awarded
extern Seat gSeatToPlay;
extern Seat gTrickLeader;
extern Seat gFirstLeader;  // lead of the first trick without twoClubsLeads
extern Deck gDeck;
extern Hand gHands[5];          // by seat, index 0 unused
extern Trick gTricks[14];       // by trick number; row 13 stays empty
extern PassSet gPassSet;        // seat 1's chosen cards (a network pass: the cards received)
extern uint16_t gPassCount;     // always 3
extern uint8_t gPassDirection;  // kPassLeft .. kNoPass
extern int16_t gTotalScores[5];
extern int16_t gHandPoints[5];
extern uint16_t gTricksTaken[5];
extern uint8_t gRevivaBroken;
extern int16_t gRevivaBrokenTrick;  // -1 none
extern Seat gRevivaBrokenSeat;      // 255 none
extern uint8_t gCannotShoot[5];
extern int16_t gShootCount[5];
extern int16_t gMoonAttempts[5];
extern int16_t gQueenCount[5];
extern int16_t gJackCount[5];
extern uint8_t gMoonAttempting[5];
extern uint16_t gSuggestedSlot;  // kNoSlot none
// Hand points a seat was given this hand for hearts and the queen, as the rules stood when each
// trick was awarded; a shooter gives back exactly these.
extern int16_t gMoonPointsTaken[5];

extern RulesRecord gRules;                // in force; the engine reads only this copy
extern RulesRecord gSavedRules;           // the player's own
extern OpponentSettings gOpponents;       // in force
extern OpponentSettings gSavedOpponents;  // the player's own

// Play preferences the engine reads (loaded and saved by the shell's preferences).
extern int16_t gGameDelay;            // 0-4
extern uint8_t gWaitClickAfterTrick;  // default 1
extern uint8_t gFlashScores;          // default 1
extern uint8_t gClearScorePad;        // default 0
extern uint8_t gTutor;
extern uint8_t gTelepathy;
extern uint8_t gDemoMode;  // the computer plays seat 1
extern uint8_t gAutoFinish;
extern uint8_t gTelepathyTold;

// Solo statistics (kept in the registry by the preferences).
extern int32_t gSoloPlayed;
extern int32_t gSoloWon;
extern int32_t gSoloLost;
extern int32_t gSoloStreak;
extern uint8_t gSoloLastWon;

extern uint8_t gMoonChoiceBusy;  // seat 1's moon question is open

// The engine's fields of the main window.
struct MainFields {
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
  Hand DealtHands[5] = {};
  int16_t UndoRecordCount = 0;
  UndoRecord UndoRecords[14] = {};
  int16_t SavedGameDelay = 0;
};
extern MainFields gMain;

// Every global above back to its value at program start (default rules and settings).
void ResetGameState();
