// The bubble's size, shape and place from a text measured by a stand-in: every line is 13
// pixels high and as wide as the measurer says, wrapped at the width it is given.
#include "bubblegeometry.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace reviva;

namespace {

constexpr int kLineHeight = 13;

// Each line of the text is 6 pixels per character, wrapped at maxWidth; more than one line takes
// the whole width.
QSize Measure(const QString& text, int maxWidth) {
  int width = 0;
  int lines = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const int wide = int(line.size()) * 6;
    const int wraps = std::max(1, (wide + maxWidth - 1) / maxWidth);
    width = std::max(width, std::min(wide, maxWidth));
    lines += wraps;
  }
  return QSize(lines > 1 ? maxWidth : width, lines * kLineHeight);
}

struct SizeCase {
  const char* what;
  int textWidth;
  uint8_t kind;
  int labelWidth;
  int windowWidth;
  int tail;
};

TEST(BubbleGeometry, TheLabelKeepsItsWidthLimitsAndTheTailItsHeight) {
  const SizeCase cases[] = {
      {"one word", 30, kSpeechBubble, 75, 85, 20},
      {"a middling line", 120, kSpeechBubble, 120, 130, 20},
      {"a long text wraps", 190, kSpeechBubble, 190, 200, 20},
      {"a word too long for the label", 260, kSpeechBubble, 190, 200, 20},
      {"a thought", 30, kThoughtBubble, 75, 85, 38},
      {"kind 3 thinks too", 30, 3, 75, 85, 38},
      {"the characters' kind speaks", 30, 1, 75, 85, 20},
  };
  for (const SizeCase& c : cases) {
    const BubbleSize size = SizeBubble(QSize(c.textWidth, 26), c.kind);
    EXPECT_EQ(size.label, QRect(5, 5, c.labelWidth, 26)) << c.what;
    EXPECT_EQ(size.window, QSize(c.windowWidth, 10 + c.tail + 26)) << c.what;
  }
  EXPECT_EQ(SizeBubble(QSize(0, 0), kSpeechBubble).window, QSize(85, 30)) << "an empty text";
}

TEST(BubbleGeometry, TheTipIsWhereTheTailEnds) {
  const BubbleShape speech = ShapeBubble(QSize(130, 56), kSpeechBubble);
  EXPECT_EQ(speech.body, QRect(0, 0, 130, 36));
  EXPECT_FALSE(speech.thought);
  EXPECT_EQ(speech.tail[0], QPoint(100, 35));
  EXPECT_EQ(speech.tail[1], QPoint(95, 56));
  EXPECT_EQ(speech.tail[2], QPoint(110, 35));
  EXPECT_EQ(speech.tip, QPoint(95, 56));

  const BubbleShape thought = ShapeBubble(QSize(130, 74), kThoughtBubble);
  EXPECT_EQ(thought.body, QRect(0, 0, 130, 36));
  EXPECT_TRUE(thought.thought);
  EXPECT_EQ(thought.trail[0], QRect(QPoint(98, 37), QPoint(119, 49)));
  EXPECT_EQ(thought.trail[1], QRect(QPoint(100, 52), QPoint(114, 61)));
  EXPECT_EQ(thought.trail[2], QRect(QPoint(100, 64), QPoint(109, 73)));
  EXPECT_EQ(thought.tip, QPoint(100, 74));
}

TEST(BubbleGeometry, TheWindowIsPlacedSoTheTipTouchesTheAnchor) {
  const BubblePlacement placed =
      PlaceBubble(QStringLiteral("Hello there"), kSpeechBubble, QPoint(400, 300), 0, Measure);
  EXPECT_EQ(placed.text, "Hello there");
  EXPECT_EQ(placed.size.window, QSize(85, 10 + 20 + kLineHeight));
  EXPECT_EQ(placed.topLeft + placed.shape.tip, QPoint(400, 300));
  EXPECT_EQ(placed.topLeft, QPoint(400 - 50, 300 - 43));
}

TEST(BubbleGeometry, NearTheScreensTopTheFirstLinesGoUntilTheBubbleFits) {
  const QString text = QStringLiteral("one\ntwo\nthree\nfour");
  // Four lines: 10 + 38 + 52 = 100 high; three 87; two 74; one 61.
  struct Case {
    int anchorY;
    const char* left;
  };
  const Case cases[] = {
      {100, "one\ntwo\nthree\nfour"}, {99, "two\nthree\nfour"}, {74, "three\nfour"}, {73, "four"}, {10, "four"}};
  for (const Case& c : cases) {
    const BubblePlacement placed = PlaceBubble(text, kThoughtBubble, QPoint(200, c.anchorY), 0, Measure);
    EXPECT_EQ(placed.text, c.left) << c.anchorY;
    EXPECT_EQ(placed.topLeft + placed.shape.tip, QPoint(200, c.anchorY)) << c.anchorY;
  }
  // The last line alone does not fit either: it is shown sticking out.
  EXPECT_LT(PlaceBubble(text, kThoughtBubble, QPoint(200, 10), 0, Measure).topLeft.y(), 0);
  // The screen's own top counts, not zero.
  EXPECT_EQ(PlaceBubble(text, kThoughtBubble, QPoint(200, 150), 60, Measure).text, "two\nthree\nfour");
}

TEST(BubbleGeometry, ALongLineWithoutALineFeedIsNeverCut) {
  const QString line(100, QLatin1Char('x'));  // 600 pixels: four lines at 190
  const BubblePlacement placed = PlaceBubble(line, kSpeechBubble, QPoint(50, 5), 0, Measure);
  EXPECT_EQ(placed.text, line);
  EXPECT_EQ(placed.size.window, QSize(200, 10 + 20 + 4 * kLineHeight));
  EXPECT_EQ(placed.topLeft.y(), 5 - placed.size.window.height());
}

}  // namespace
