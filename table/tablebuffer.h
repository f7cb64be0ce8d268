#pragma once
// The table drawn off screen: the clean background (background, view, credits picture) and the
// back buffer every element is composed on. Every change erases an area from the clean
// background, composes into it in layer order and shows it on the screen.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <optional>

#include "rects.h"

QRect ToQRect(const Rect& r);

// Opaque copy of src of the source to dst of the destination, stretched when the sizes differ,
// inside clip when one is given.
void CopyRectToCanvas(const QImage& source, QImage& destination, const Rect& dst, const Rect& src,
                      const std::optional<QRect>& clip = std::nullopt);

class TableBuffer {
 public:
  // Copies the area of the back buffer to the screen before it returns.
  using Screen = std::function<void(const Rect&)>;

  TableBuffer();

  // Both pictures become the background (made 32-bit).
  void SetBackground(const QImage& background);
  QImage& CleanBackground() { return clean_; }
  QImage& BackBuffer() { return back_; }
  const QImage& BackBuffer() const { return back_; }
  int Width() const { return back_.width(); }
  int Height() const { return back_.height(); }

  void SetScreen(Screen screen) { screen_ = std::move(screen); }

  // Restricts drawing on the back buffer to r within the current clip; the result is the clip
  // to give back to PopClipRect (none: there was no clipping).
  std::optional<Rect> PushClipRect(const Rect& r);
  void PopClipRect(const std::optional<Rect>& previous);
  // The current clip intersected with the back buffer.
  QRect ClipBox() const;

  void BlitSprite(const QImage& sprite, const QImage* mask, uint8_t mode, const Rect& dst, const Rect& src);
  // The three copies of the table: erase from the clean background, show on the screen.
  void Erase(const Rect& r);
  void Show(const Rect& r);
  void ShowAll();
  // A painter on the back buffer with the current clip and the table font.
  void Paint(const std::function<void(QPainter&)>& draw);

 private:
  QImage clean_;
  QImage back_;
  std::optional<Rect> clip_;
  Screen screen_;
};

// The font of the table's texts: the status line and the score board.
QFont TableFont();
