// The Score Pad's numbers, names and colours as UpdateScorePad shows them, its columns by the
// rules in force, and its history with the trim that keeps it under a thousand lines.
#include "frmstatistics.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "gamestate.h"
#include "resetfortests.h"

namespace {

// Looks in the WindowText role of the palette, so a check sees a colour the pad sets there.
QColor Colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

struct ScorePadTest : testing::Test {
  // Stands first so that it is built before the pad and torn down after it, since members are
  // destroyed in reverse order.
  reviva::ResetForTestsScope fresh;
  // Index 0 stays unused because seats run from 1 to 4. The pad's lambda reads this array through
  // the fixture, so it is declared ahead of the pad.
  std::string names[5] = {"", "You", "Bartholomew", "Rix", "Tov"};
  TfrmStatistics pad{[this](Seat seat) { return names[seat]; }};

  QString Line(int row) const { return pad.ListBox1->item(row)->text(); }
};

TEST_F(ScorePadTest, NumbersShowOnlyAtTheUpdateAndNegativeOnesAreGreen) {
  pad.SetScorePadTotal(2, -26);
  pad.SetScorePadTotal(3, 52);
  pad.SetScorePadHandPoints(4, -10);
  pad.SetScorePadQueenCount(1, 2);
  pad.SetScorePadJackCount(3, 1);
  EXPECT_EQ(pad.ScoreValues[2]->text(), "0") << "stored, not shown";
  pad.UpdateScorePad();
  EXPECT_EQ(pad.ScoreValues[2]->text(), "-26");
  EXPECT_EQ(Colour(pad.ScoreValues[2]), reviva::kScorePadNegative);
  EXPECT_EQ(pad.ScoreValues[3]->text(), "52");
  EXPECT_EQ(Colour(pad.ScoreValues[3]), QColor(Qt::black));
  EXPECT_EQ(pad.HandValues[4]->text(), "-10");
  EXPECT_EQ(Colour(pad.HandValues[4]), reviva::kScorePadNegative);
  EXPECT_EQ(pad.QueenValues[1]->text(), "2");
  EXPECT_EQ(pad.JackValues[3]->text(), "1");
  // Back to positive, back to black.
  pad.SetScorePadTotal(2, 4);
  // The label was green for -26, so this update has to set black itself; code that touched the
  // colour for negative numbers alone would leave the 4 green.
  pad.UpdateScorePad();
  EXPECT_EQ(Colour(pad.ScoreValues[2]), QColor(Qt::black));
}

// Names are cut to five characters before " :" is added: "Bartholomew" becomes "Barth :", while
// "You" and "Rix" are short enough to stay whole.
TEST_F(ScorePadTest, NamesAreCutToFiveCharacters) {
  gGameState = kStateTrickPlay;
  pad.UpdateScorePad();
  for (QLabel* label : {pad.ScoreNames[2], pad.HandNames[2], pad.CountNames[2]}) EXPECT_EQ(label->text(), "Barth :");
  EXPECT_EQ(pad.ScoreNames[1]->text(), "You :");
  EXPECT_EQ(pad.CountNames[3]->text(), "Rix :");
  // The counts table runs seat 1, 3, 2, 4 from the top.
  EXPECT_LT(pad.CountNames[1]->y(), pad.CountNames[3]->y());
  EXPECT_LT(pad.CountNames[3]->y(), pad.CountNames[2]->y());
  EXPECT_LT(pad.CountNames[2]->y(), pad.CountNames[4]->y());
}

// Red needs exactly one zero among gCannotShoot[1] to gCannotShoot[4]. With four, none or two
// zeros the counts stay black.
TEST_F(ScorePadTest, TheShootCountIsRedForTheOneSeatThatCanStillShoot) {
  for (Seat seat = 1; seat <= 4; ++seat) pad.SetScorePadShootCount(seat, int16_t(seat - 1));
  pad.UpdateScorePad();
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(Colour(pad.ShootValues[seat]), QColor(Qt::black)) << "a new hand";
  EXPECT_EQ(pad.ShootValues[3]->text(), "2");

  gCannotShoot[1] = gCannotShoot[2] = gCannotShoot[4] = 1;
  pad.UpdateScorePad();
  EXPECT_EQ(Colour(pad.ShootValues[3]), reviva::kScorePadShooter);
  EXPECT_EQ(Colour(pad.ShootValues[1]), QColor(Qt::black));

  gCannotShoot[3] = 1;  // nobody can
  pad.UpdateScorePad();
  EXPECT_EQ(Colour(pad.ShootValues[3]), QColor(Qt::black));

  // Seats 1 and 4 keep their 1 from above, which leaves seats 2 and 3 open.
  gCannotShoot[2] = 0;
  gCannotShoot[3] = 0;  // two can
  pad.UpdateScorePad();
  EXPECT_EQ(Colour(pad.ShootValues[2]), QColor(Qt::black));
  EXPECT_EQ(Colour(pad.ShootValues[3]), QColor(Qt::black));
}

TEST_F(ScorePadTest, TheQueenAndJackColumnsFollowTheRules) {
  struct Case {
    uint8_t queenBonus;
    uint8_t jackPenalty;
  };
  // Qt reports a child widget as visible only while its parents are shown, so without this call
  // the checks that expect true would fail.
  pad.show();
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{1, 1}, Case{0, 0}}) {
    gRules.queenBonus = c.queenBonus;
    gRules.jackPenalty = c.jackPenalty;
    pad.UpdateScorePad();
    EXPECT_EQ(pad.Queen->isVisible(), c.queenBonus != 0);
    EXPECT_EQ(pad.Jack->isVisible(), c.jackPenalty != 0);
    // The heading and the four values of a column have to come and go together, while the shoot
    // column ignores both rules.
    for (Seat seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(pad.QueenValues[seat]->isVisible(), c.queenBonus != 0);
      EXPECT_EQ(pad.JackValues[seat]->isVisible(), c.jackPenalty != 0);
      EXPECT_TRUE(pad.ShootValues[seat]->isVisible());
    }
  }
}

// Each score fills five places, flush right, and element 0 of the array is not printed. The count
// of 5 is two score lines, one row of dashes and the two rows from AddGameSeparator, the second
// holding a single space.
TEST_F(ScorePadTest, TheHistoryHoldsTheGamesLines) {
  EXPECT_TRUE(pad.IsHistoryEmpty());
  const int16_t totals[5] = {0, 0, 0, 0, 0};
  const int16_t hand[5] = {0, 3, -26, 26, 123};
  pad.AddScoreLine(totals);
  pad.AddScoreLine(hand);
  pad.AddHandSeparator();
  pad.AddGameSeparator();
  EXPECT_FALSE(pad.IsHistoryEmpty());
  ASSERT_EQ(pad.ListBox1->count(), 5);
  EXPECT_EQ(Line(0), "    0    0    0    0");
  EXPECT_EQ(Line(1), "    3  -26   26  123");
  EXPECT_EQ(Line(2), "------------------------");
  EXPECT_EQ(Line(3), "========================");
  EXPECT_EQ(Line(4), " ");
  pad.ClearHistory();
  EXPECT_TRUE(pad.IsHistoryEmpty());
}

// Adding to a list of 1000 rows costs the oldest twenty: 1000 - 20 + 1 = 981. Row 0 then holds
// number 21 and row 980 holds 1001.
TEST_F(ScorePadTest, TheThousandAndFirstLineTrimsTheFirstTwenty) {
  // Each line carries its own number in seat 1's column, so the rows left after the trim can be
  // told apart.
  for (int16_t i = 1; i <= 1000; ++i) {
    const int16_t line[5] = {0, i, 0, 0, 0};
    pad.AddScoreLine(line);
  }
  ASSERT_EQ(pad.ListBox1->count(), 1000);
  const int16_t last[5] = {0, 1001, 0, 0, 0};
  pad.AddScoreLine(last);
  ASSERT_EQ(pad.ListBox1->count(), 981);
  EXPECT_EQ(Line(0), "   21    0    0    0");
  EXPECT_EQ(Line(980), " 1001    0    0    0");
}

}  // namespace
