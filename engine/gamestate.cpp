#include "gamestate.h"

namespace {

MainFields FreshMainFields() {
  MainFields fields;
  for (auto& hand : fields.DealtHands) ClearHand(hand);
  return fields;
}

}  // namespace

uint32_t gGameMode = kModeSolo;
uint8_t gGameState = kStateIdle;
int16_t gTrickNumber = 0;
Seat gSeatToPlay = 1;
Seat gTrickLeader = 1;
Seat gFirstLeader = 1;
Deck gDeck;
Hand gHands[5];
Trick gTricks[14];
PassSet gPassSet;
uint16_t gPassCount = 3;
uint8_t gPassDirection = kPassLeft;
int16_t gTotalScores[5];
int16_t gHandPoints[5];
uint16_t gTricksTaken[5];
uint8_t gRevivaBroken = 0;
int16_t gRevivaBrokenTrick = -1;
Seat gRevivaBrokenSeat = kNoSeat;
uint8_t gCannotShoot[5];
int16_t gShootCount[5];
int16_t gMoonAttempts[5];
int16_t gQueenCount[5];
int16_t gJackCount[5];
uint8_t gMoonAttempting[5];
uint16_t gSuggestedSlot = kNoSlot;
int16_t gMoonPointsTaken[5];

RulesRecord gRules;
RulesRecord gSavedRules;
OpponentSettings gOpponents;
OpponentSettings gSavedOpponents;

int16_t gGameDelay = 2;
uint8_t gWaitClickAfterTrick = 1;
uint8_t gFlashScores = 1;
uint8_t gClearScorePad = 0;
uint8_t gTutor = 0;
uint8_t gTelepathy = 0;
uint8_t gDemoMode = 0;
uint8_t gAutoFinish = 0;
uint8_t gTelepathyTold = 0;

int32_t gSoloPlayed = 0;
int32_t gSoloWon = 0;
int32_t gSoloLost = 0;
int32_t gSoloStreak = 0;
uint8_t gSoloLastWon = 0;

uint8_t gMoonChoiceBusy = 0;

MainFields gMain = FreshMainFields();

namespace {

// The card arrays start empty (255), as a reset leaves them.
struct EmptyCardsAtStart {
  EmptyCardsAtStart() { ResetGameState(); }
} gEmptyCardsAtStart;

}  // namespace

void ResetGameState() {
  gGameMode = kModeSolo;
  gGameState = kStateIdle;
  gTrickNumber = 0;
  gSeatToPlay = 1;
  gTrickLeader = 1;
  gFirstLeader = 1;
  ClearDeck(gDeck);
  for (auto& hand : gHands) ClearHand(hand);
  for (auto& trick : gTricks) ClearTrick(trick);
  ClearPassSet(gPassSet);
  gPassCount = 3;
  gPassDirection = kPassLeft;
  for (int seat = 0; seat < 5; ++seat) {
    gTotalScores[seat] = 0;
    gHandPoints[seat] = 0;
    gTricksTaken[seat] = 0;
    gCannotShoot[seat] = 0;
    gShootCount[seat] = 0;
    gMoonAttempts[seat] = 0;
    gQueenCount[seat] = 0;
    gJackCount[seat] = 0;
    gMoonAttempting[seat] = 0;
    gMoonPointsTaken[seat] = 0;
  }
  gRevivaBroken = 0;
  gRevivaBrokenTrick = -1;
  gRevivaBrokenSeat = kNoSeat;
  gSuggestedSlot = kNoSlot;

  gRules = RulesRecord{};
  gSavedRules = RulesRecord{};
  gOpponents = OpponentSettings{};
  gSavedOpponents = OpponentSettings{};

  gGameDelay = 2;
  gWaitClickAfterTrick = 1;
  gFlashScores = 1;
  gClearScorePad = 0;
  gTutor = 0;
  gTelepathy = 0;
  gDemoMode = 0;
  gAutoFinish = 0;
  gTelepathyTold = 0;

  gSoloPlayed = 0;
  gSoloWon = 0;
  gSoloLost = 0;
  gSoloStreak = 0;
  gSoloLastWon = 0;

  gMoonChoiceBusy = 0;
  gMain = FreshMainFields();
}
