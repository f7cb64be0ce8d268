#pragma once
// The undo stack of a solo hand: level 0 returns to the pass, each finished trick adds a level.
// Undo rewinds to seat 1's turn in the last finished trick; Show Last Trick shows the trick before
// the current one until a click.
#include <cstdint>

#include "cards.h"

void OpenUndoLevel();
void ResetUndo();
int16_t UndoDepth();
// A solo trick is complete and not yet awarded.
void PushUndoRecord(const Trick trick, int16_t trickNumber, int16_t seat1Slot, Seat leader);
// Edit > Undo: the last finished trick back to seat 1's turn, or at level 0 back to the pass.
void UndoLastTrick();
// A card that is not 255 goes into the first empty slot; the hand is sorted.
void InsertCardIntoHand(Hand hand, Card card);
// Game > Show Last Trick: the trick before the current one, until the next click.
void ShowLastTrick();
