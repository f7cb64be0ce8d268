#pragma once
// A left press or a key on the table, as the main window's hook hands them over: the step of
// the game first, then what a click means when the step did not want it (the auto-finish
// stopped or started, the question whether to play on the idle table).
#include "gameinput.h"

void TableClick(const GameInput& input);
void TableKeyDown(const GameInput& input);
// A click on the table's score-pad picture shows the Score Pad, or hides it when it is shown.
void ClickScorePadSprite(const GameInput& input);
// The left button went up, wherever it is: it ends a hold of the pass arrow.
void TableRelease(const GameInput& input);
// A click on the location's ambient animation starts the auto-finish of a solo hand.
void ClickAutoFinishSpot(const GameInput& input);
