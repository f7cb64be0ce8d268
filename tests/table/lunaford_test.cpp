// The table on the game's own location: a dealt hand, a trick in progress, piles, the score
// board with names and totals and the pass arrow, rendered offscreen and saved for review.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "gamestate.h"
#include "location.h"
#include "locationfiles.h"
#include "random.h"
#include "screentableview.h"

namespace {
std::string RunFolder() { return REVIVA_RUN_DIR; }
}  // namespace

TEST(LunafordTable, DealtHandRendersEveryElement) {
  const std::string folder = RunFolder();
  if (FindFileIgnoringCase(folder, kDefaultLocationFile).empty())
    GTEST_SKIP() << "no " << kDefaultLocationFile << " in " << folder;
  ResetGameState();
  ResetLocationGlobals();
  TfrmLocation location;
  location.SetFolder(folder);
  ScreenTableView view(location);
  ASSERT_FALSE(location.LoadLocationPlugin(kDefaultLocationFile));

  reviva::SeedRandomWith(7);
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  view.SetHandSlotsShown(1);
  // Three cards of seat 1 already played; seats 2 and 3 have played to the trick.
  gTrickNumber = 3;
  gHands[1][0] = gHands[1][5] = gHands[1][9] = kNoCard;
  gTricks[3][2] = gHands[2][4];
  gTricks[3][3] = gHands[3][7];
  gTricks[3][1] = gHands[1][11];
  gHands[1][11] = kNoCard;
  gTricksTaken[1] = 1;
  gTricksTaken[2] = 2;
  gTricksTaken[4] = 1;
  const int16_t totals[5] = {0, 14, 3, 26, 9};
  view.RevivaLocation().SetScoreBoardScores(totals);
  gGameState = kStatePassing;
  view.RevivaLocation().DrawPassArrow(2, kPassLeft);
  view.RedrawTable();
  view.UpdateStatusText("Choose three cards to pass left.");

  const QImage& table = location.Buffer().BackBuffer();
  ASSERT_FALSE(table.isNull());
  const std::string png = std::string(TABLE_TEST_OUTPUT_DIR) + "/lunaford_table.png";
  ASSERT_TRUE(table.save(QString::fromStdString(png)));
  for (const std::string& message : location.TakePendingMessages()) ADD_FAILURE() << message;

  // Each element differs from the clean background where the layout puts it.
  const QImage& clean = location.Buffer().CleanBackground();
  TableLayout& layout = location.Layout();
  auto changed = [&](const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (table.valid(x, y) && table.pixel(x, y) != clean.pixel(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(changed(layout.GetHandSlotRect(1)));
  EXPECT_FALSE(changed(layout.GetHandSlotRect(0))) << "a played slot stays empty";
  EXPECT_TRUE(changed(layout.GetTrickCardRect(2)));
  EXPECT_TRUE(changed(layout.GetTrickCardRect(3)));
  EXPECT_TRUE(changed(layout.GetTrickPileRect(2)));
  EXPECT_TRUE(changed(view.RevivaLocation().GetScoreBoardRect()));
  EXPECT_TRUE(changed(view.RevivaLocation().GetNameBoardRect()));
  EXPECT_TRUE(changed(view.GetPassArrowRect()));
  ResetGameState();
}

// The game's own location: no pile, and no count coin on it, covers any slot of the hand, and
// each coin lies inside its pile, which a pile shown on its own is clipped to.
TEST(LunafordTable, PilesCoverNoHandSlotAndHoldTheirCoins) {
  const std::string folder = RunFolder();
  if (FindFileIgnoringCase(folder, kDefaultLocationFile).empty())
    GTEST_SKIP() << "no " << kDefaultLocationFile << " in " << folder;
  ResetLocationGlobals();
  TfrmLocation location;
  location.SetFolder(folder);
  ASSERT_FALSE(location.LoadLocationPlugin(kDefaultLocationFile));
  TableLayout& layout = location.Layout();
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  for (Seat seat = 1; seat <= 4; ++seat) {
    const Rect pile = layout.GetTrickPileRect(seat);
    ASSERT_GT(RectWidth(pile), 0) << "seat " << int(seat);
    for (int32_t n = 1; n <= kHandSlots; ++n) {
      const Rect coin = layout.GetTrickPileStepPosition(seat, n);
      EXPECT_TRUE(coin.left >= pile.left && coin.top >= pile.top && coin.right <= pile.right &&
                  coin.bottom <= pile.bottom)
          << "seat " << int(seat) << ", " << n << " tricks";
    }
    for (int16_t slot = 0; slot < kHandSlots; ++slot)
      EXPECT_FALSE(overlaps(pile, layout.GetHandSlotRect(slot))) << "seat " << int(seat) << ", slot " << slot;
  }
  EXPECT_TRUE(location.TakePendingMessages().empty());
}
