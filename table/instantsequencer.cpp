/*
 * Shows the result of each sequence at once through the view. The tally and the game-over text
 * each set a flag that holds the game, and one click clears both; the deal sets none.
 */
#include "instantsequencer.h"

#include "characters.h"
#include "gamestate.h"
#include "screentableview.h"

bool InstantSequencer::ClickToContinue(const GameInput& input) {
  // A false return leaves the input to the caller, as when nothing waits.
  if ((!gameOverShown_ && !tallyShown_) || !input.IsLeftPress()) return false;
  gameOverShown_ = tallyShown_ = false;
  return true;
}

void InstantSequencer::StartDealAnimation(bool /*withShuffle*/) {
  for (int16_t slot = 0; slot < 13; ++slot) {
    if (gHands[1][slot] != kNoCard) view_.ShowHandSlot(gHands[1][slot], slot);
  }
}

void InstantSequencer::StartScoreTally(const int16_t /*from*/[5], const int16_t to[5]) {
  view_.RevivaLocation().SetScoreBoardScores(to);
  tallyShown_ = true;
}

void InstantSequencer::StartGameOver(bool won, int16_t best) {
  if (won) {
    gameOverText_ = "You won the game!";
  } else if (best >= 1 && best <= 4) {
    gameOverText_ = GetCharacters().GetPlayerName(Seat(best)) + " won the game.";
  } else {
    gameOverText_ = "The game is over.";
  }
  gameOverShown_ = true;
  view_.UpdateStatusText(gameOverText_ + "  Click to continue.");
}

void InstantSequencer::ClearHandSlots() {
  for (int16_t slot = 0; slot < 13; ++slot) view_.EraseHandSlot(slot);
}
