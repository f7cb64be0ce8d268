#pragma once
// Stands in for the table's animated sequences until they arrive: the deal lays seat 1's hand
// at once, the score tally shows the new totals on the score board until the player clicks,
// and the game-over show holds the table with the result until the player clicks.
#include <string>

#include "sequencer.h"

class ScreenTableView;

class InstantSequencer : public Sequencer {
 public:
  explicit InstantSequencer(ScreenTableView& view) : view_(view) {}

  bool SequencesIdle() override { return !tallyShown_; }
  bool IsAnimating() override { return gameOverShown_ || tallyShown_; }
  void StopSequence() override { gameOverShown_ = tallyShown_ = false; }
  bool ClickToContinue(const GameInput& input) override;

  void StartDealAnimation(bool withShuffle) override;
  void StartScoreTally(const int16_t from[5], const int16_t to[5]) override;
  void StartGameOver(bool won, int16_t best) override;
  void ClearHandSlots() override;

  bool GameOverShown() const { return gameOverShown_; }
  // "You won the game!" or "<name> won the game." of the last game-over show.
  const std::string& GameOverText() const { return gameOverText_; }

 private:
  ScreenTableView& view_;
  bool gameOverShown_ = false;
  bool tallyShown_ = false;
  std::string gameOverText_;
};
