#pragma once
// The shape and place of a speech or thought bubble, worked out from the size its text takes:
// the label's size within its limits, the balloon's body and tail, the tail's tip, and where the
// window goes so that the tip lands on a point (dropping the text's first lines while the
// bubble would stick out above the screen). The text is measured by whoever draws it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace reviva {

// The label's margin inside the bubble and its width limits; the bubble's own size limits.
constexpr int kBubbleMargin = 5;
constexpr int kBubbleLabelMinWidth = 75;
constexpr int kBubbleLabelMaxWidth = 190;
constexpr int kBubbleMinWidth = 50;
constexpr int kBubbleMaxWidth = 200;
constexpr int kBubbleMinHeight = 20;
// The size of a bubble before its first text.
constexpr QSize kBubbleFirstSize{192, 86};

// Kinds 2 and 3 draw the trail of a thought, every other kind the pointed tail of speech.
constexpr uint8_t kSpeechBubble = 0;
constexpr uint8_t kThoughtBubble = 2;
bool IsThoughtKind(uint8_t kind);
int BubbleTailHeight(uint8_t kind);

// The size a text takes word-wrapped no wider than maxWidth, tabs expanded; a text of more than
// one line takes the whole width.
using BubbleTextMeasure = std::function<QSize(const QString& text, int maxWidth)>;

struct BubbleSize {
  QRect label;  // in the bubble
  QSize window;
  friend bool operator==(const BubbleSize&, const BubbleSize&) = default;
};
BubbleSize SizeBubble(QSize measuredText, uint8_t kind);

// The balloon of a bubble of that size, in its own coordinates: a body with rounded corners
// (14 x 14) and either a tail (a triangle, winding fill) or a trail of three ellipses.
struct BubbleShape {
  QRect body;  // left, top, width, height
  bool thought = false;
  std::array<QPoint, 3> tail{};  // speech
  std::array<QRect, 3> trail{};  // thought: the ellipses' bounding boxes
  QPoint tip;
};
BubbleShape ShapeBubble(QSize window, uint8_t kind);

struct BubblePlacement {
  QString text;  // what is left of the text after dropping lines
  BubbleSize size;
  BubbleShape shape;
  QPoint topLeft;  // of the window, on the screen
};
// anchor: the screen point the tip must touch; screenTop: the top of that screen. While the
// window's top would lie above it and the text holds a line feed, the text up to and including
// its first line feed is dropped.
BubblePlacement PlaceBubble(const QString& text, uint8_t kind, QPoint anchor, int screenTop,
                            const BubbleTextMeasure& measure);

}  // namespace reviva
