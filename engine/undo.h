#pragma once
// The undo stack of a solo hand: level 0 returns to the pass, each finished trick adds a level.
#include <cstdint>

#include "cards.h"

void OpenUndoLevel();
void ResetUndo();
int16_t UndoDepth();
// A solo trick is complete and not yet awarded.
void PushUndoRecord(const Trick trick, int16_t trickNumber, int16_t seat1Slot, Seat leader);
// A card that is not 255 goes into the first empty slot; the hand is sorted.
void InsertCardIntoHand(Hand hand, Card card);
