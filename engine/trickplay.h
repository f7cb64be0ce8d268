#pragma once
// Trick play (gGameState 30): choosing and placing cards, completing and awarding tricks, the
// shoot-the-moon choice and the score flash, one PlayStep at a time. Steps 7 (the end of the hand)
// and 8 (the game over) belong to the game flow, which starts the next hand or game.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"

// PlayStep values in gGameState 30.
constexpr uint16_t kPlayChoose = 0;
constexpr uint16_t kPlayPlaceCard = 1;
constexpr uint16_t kPlayWaitTrickClick = 2;
constexpr uint16_t kPlayFinishTrick = 3;
constexpr uint16_t kPlayMoonChoice = 4;
constexpr uint16_t kPlayWaitMoonClick = 5;
constexpr uint16_t kPlayScoreTally = 6;
constexpr uint16_t kPlayEndHand = 7;
constexpr uint16_t kPlayGameOver = 8;

// One of steps 0-6; true when it did something (a click or key it used).
bool TrickPlayStep(const GameInput& input);

// A slot of the seat's hand, or -1 while none is chosen yet.
int16_t ChooseCard(Seat seat, const GameInput& input, bool* didSomething);
// Seat 1's slot under a left press, or -1.
int16_t HitTestHandCard(const GameInput& input, bool* found);
// Takes the seat's slot as its play; a slot that is not 0-12 or holds no card is refused.
bool PlayCard(Seat seat, int16_t slot);
void PlaceCardInTrick(Seat seat);
bool SoloAfterPlayStep(Seat seat);
void SoloTrickComplete();
bool WaitTrickClickStep(const GameInput& input);
bool SoloFinishTrick();
bool NetAfterPlayStep(Seat seat);
void NetTrickComplete();
bool NetFinishTrick();
bool WaitShootMoonClickStep(const GameInput& input);
// 1: everybody else + 26; 0: the shooter - 26.
uint8_t GetShootMoonChoice(Seat seat, const GameInput& input, bool* didSomething, bool* answered);
uint8_t AskShootMoonChoice(const GameInput& input, bool* didSomething, bool* answered);
void SetTurnPrompt(bool clearPreviousWinner);

// The wait cursor of the trick click back to normal (the click, Undo, a new game).
void RestoreTrickClickCursor();
