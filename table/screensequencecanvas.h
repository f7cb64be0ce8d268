#pragma once
// The sequences' drawing on the table's back buffer, shown at once.
#include <QImage>
#include <map>

#include "rects.h"
#include "sequencecanvas.h"

class ScreenTableView;

class ScreenSequenceCanvas : public SequenceCanvas {
 public:
  explicit ScreenSequenceCanvas(ScreenTableView& view) : view_(view) {}

  void SetScoreBoardScores(const int16_t scores[5]) override;
  void EraseTrickCard(Seat seat) override;
  void ShowMascotFrame(int16_t frame) override;
  void ShowGameOverFrame(int16_t frame) override;

 private:
  struct Picture {
    QImage picture;
    QImage mask;
  };
  // The frame's picture and mask, read from the program once.
  const Picture& Frame(int16_t frame);
  // The picture's place: centred on the window, at the top.
  Rect CentredAt(const QImage& picture, int32_t top);

  ScreenTableView& view_;
  std::map<int16_t, Picture> frames_;
};
