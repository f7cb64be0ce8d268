/*
 * Turns a text's measured size into a label and window size, that window into a body, tail and
 * tip, and the tip into a place on the screen. PlaceBubble runs these steps in order and repeats
 * them with less text while the window starts above the screen top and a line feed is left. Sizing
 * and shaping both take the tail's height from BubbleTailHeight, so the body keeps room for the
 * label.
 */
#include "bubblegeometry.h"

#include <algorithm>

namespace reviva {

bool IsThoughtKind(uint8_t kind) { return kind == 2 || kind == 3; }

int BubbleTailHeight(uint8_t kind) { return IsThoughtKind(kind) ? 38 : 20; }

BubbleSize SizeBubble(QSize measuredText, uint8_t kind) {
  const int labelWidth = std::clamp(measuredText.width(), kBubbleLabelMinWidth, kBubbleLabelMaxWidth);
  const int labelHeight = std::max(0, measuredText.height());
  BubbleSize size;
  size.label = QRect(kBubbleMargin, kBubbleMargin, labelWidth, labelHeight);
  // A speech text measured at 120 x 26 gives a window of 130 x 56: 2 * 5 + 120 wide, 2 * 5 + 20 +
  // 26 high.
  size.window = QSize(std::clamp(2 * kBubbleMargin + labelWidth, kBubbleMinWidth, kBubbleMaxWidth),
                      std::max(kBubbleMinHeight, 2 * kBubbleMargin + BubbleTailHeight(kind) + labelHeight));
  return size;
}

BubbleShape ShapeBubble(QSize window, uint8_t kind) {
  const int w = window.width();
  const int h = window.height();
  const int t = BubbleTailHeight(kind);
  BubbleShape shape;
  shape.body = QRect(0, 0, w, h - t);
  shape.thought = IsThoughtKind(kind);
  // Boxes given as left, top, right, bottom (right and bottom outside).
  const auto box = [](int l, int tp, int r, int b) { return QRect(l, tp, r - l, b - tp); };
  if (shape.thought) {
    shape.trail = {box(w - 32, h - 37, w - 10, h - 24), box(w - 30, h - 22, w - 15, h - 12),
                   box(w - 30, h - 10, w - 20, h)};
    shape.tip = QPoint(w - 30, h);
  } else {
    // The tail's base lies on the body's last row, so the two join without a gap.
    shape.tail = {QPoint(w - 30, h - t - 1), QPoint(w - 35, h), QPoint(w - 20, h - t - 1)};
    shape.tip = QPoint(w - 35, h);
  }
  return shape;
}

BubblePlacement PlaceBubble(const QString& text, uint8_t kind, QPoint anchor, int screenTop,
                            const BubbleTextMeasure& measure) {
  BubblePlacement placement;
  placement.text = text;
  for (;;) {
    placement.size = SizeBubble(measure(placement.text, kBubbleLabelMaxWidth), kind);
    placement.shape = ShapeBubble(placement.size.window, kind);
    placement.topLeft = anchor - placement.shape.tip;
    if (placement.topLeft.y() >= screenTop) break;
    const qsizetype lineFeed = placement.text.indexOf(QLatin1Char('\n'));
    if (lineFeed < 0) break;
    // Each pass removes at least the line feed, so the loop ends.
    placement.text = placement.text.mid(lineFeed + 1);
  }
  return placement;
}

}  // namespace reviva
