#pragma once
// The intro's full-screen black window: the movie's pictures drawn centred on it at their own
// size (a movie larger than the screen is centred too, its edges falling outside), the pointer
// hidden.
#include <QImage>
#include <QWidget>

#include "moviedecoder.h"

class MovieBackground : public QWidget {
  Q_OBJECT

 public:
  MovieBackground();
  ~MovieBackground() override;

  // Shown over the whole primary screen.
  void ShowFullScreen();
  void ShowFrame(reviva::MovieFrame frame);
  // Where a picture of this size goes: centred, the halves rounded towards zero.
  QPoint FramePlace(QSize box) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  reviva::MovieFrame frame_;
  QImage picture_;  // a view of frame_'s pixels
};
