#pragma once
// The game's own table art, drawn from the program's pictures at places the location's
// layout gives: the score board, the name board with each seat's name and total, and the pass
// arrow with its states.
#include <QImage>
#include <cstdint>
#include <string>

#include "rects.h"

class TfrmLocation;

constexpr int16_t kBlankScore = -32768;

// Pass arrow states and directions.
constexpr uint8_t kArrowHidden = 0;
constexpr uint8_t kArrowShown = 1;
constexpr uint8_t kArrowReady = 2;
constexpr uint8_t kArrowHighlighted = 3;
constexpr uint8_t kArrowKeepState = 4;
constexpr uint8_t kArrowNoDirection = 3;  // also "keep" as an argument

class TfrmRevivaLocation {
 public:
  explicit TfrmRevivaLocation(TfrmLocation& location);

  void LoadTableArt();
  Rect GetScoreBoardRect();
  Rect GetNameBoardRect();

  void DrawScoreBoardBackground();
  void ShowScoreBoardImage();
  void DrawScoreBoard();
  // Seats 1-4 of the five numbers; -32768 leaves a seat blank.
  void SetScoreBoardScores(const int16_t scores[5]);
  void HideScoreBoard();
  bool IsScoreBoardShown() const { return nameBoardShown_ != 0; }
  int16_t ShownScore(int seat) const { return scores_[seat]; }

  uint8_t GetPassArrowState() const { return arrowState_; }
  uint8_t GetPassArrowDirection() const { return arrowDirection_; }
  Rect GetPassArrowRect();
  void DrawPassArrow(uint8_t state, uint8_t direction);
  void ShowPassArrow(uint8_t state, uint8_t direction);
  void HidePassArrow();

 private:
  void DrawSeatScore(int32_t rectId, const std::string& name, int16_t score);
  void Blend(const QImage& picture, const QImage& mask, const Rect& at);
  void Keep(uint8_t state, uint8_t direction);

  TfrmLocation& location_;
  uint8_t nameBoardShown_ = 0;
  int16_t scores_[5] = {kBlankScore, kBlankScore, kBlankScore, kBlankScore, kBlankScore};
  uint8_t arrowState_ = kArrowHidden;
  uint8_t arrowDirection_ = kArrowNoDirection;
  uint8_t artLoaded_ = 0;
  QImage scoreBoard_, scoreBoardMask_;
  QImage nameBoard_, nameBoardMask_;
  QImage arrows_[3][3];  // by direction 0-2, state 1-3
  QImage arrowMasks_[3];
};
