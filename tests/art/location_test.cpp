// The Lunaford plug-in as the table reads it.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "moduleprobe.h"

namespace reviva::arttest {
namespace {

// A named array with static storage, because a template argument of type const char* cannot be a
// string literal.
constexpr char kLunafordDll[] = REVIVA_LUNAFORD_DLL;

class Lunaford : public ModuleSuite<kLunafordDll> {
 protected:
  // Reports a missing or malformed string as a failure without stopping the test, and returns an
  // all-zero rectangle so the caller can carry on. Checks on its size may then fail as well. The
  // text runs top, left, bottom, right: "10,20,72,64" gives a width of 64 - 20 = 44 and a height
  // of 72 - 10 = 62.
  static Rect Layout(int id) {
    const auto text = module_->String(id);
    EXPECT_TRUE(text.has_value()) << "layout " << id;
    if (!text) return {};
    const auto r = ParseLayout(*text);
    EXPECT_TRUE(r.has_value()) << "layout " << id << " reads \"" << *text << "\"";
    return r.value_or(Rect{});
  }
};

// Every rectangle id the table code looks up in a location.
std::vector<int> LayoutIds() {
  std::vector<int> ids = {501, 502, 503, 504, 505, 507, 522, 523, 524, 525, 526, 527, 529,
                          534, 535, 536, 537, 550, 551, 554, 600, 601, 602, 603, 604, 708};
  // Three ids for each of four seats; the trick cards take the first of each three: 510, 513, 516
  // and 519.
  for (int id = 510; id <= 521; ++id) ids.push_back(id);
  // Four runs of 19 ids, 20 apart: 609 to 627, 629 to 647, 649 to 667 and 669 to 687. The ids
  // between the runs, such as 628, are not looked up.
  for (int k = 0; k < 4; ++k)
    for (int id = 609 + 20 * k; id <= 627 + 20 * k; ++id) ids.push_back(id);
  for (int id = 690; id <= 707; ++id) ids.push_back(id);
  // n starts at 1, so base 855 stands for ids 856 to 868.
  for (int base : {855, 873, 891, 909})
    for (int n = 1; n <= 13; ++n) ids.push_back(base + n);
  return ids;
}

// Ids from 600 up are cut out of bitmap 129 and must lie within it. Lower ids such as 501 and 529
// are places or steps on the table, so the sheet's bounds do not apply to them.
std::vector<int> SheetIds() {
  std::vector<int> ids;
  for (int id : LayoutIds())
    if (id >= 600) ids.push_back(id);
  return ids;
}

TEST_F(Lunaford, NamesTheLocationAndItsViews) {
  EXPECT_EQ(module_->String(50501), "Lunaford");
  EXPECT_EQ(module_->String(151), "Harbour at Night");
  EXPECT_EQ(module_->String(152), "Lighthouse at Dawn");
}

TEST_F(Lunaford, HoldsEveryLayoutRectangleAsFourIntegers) {
  // The result is dropped because Layout itself reports each string that is absent or does not
  // parse.
  for (int id : LayoutIds()) Layout(id);
}

TEST_F(Lunaford, BackgroundIsTheTableAndViewsFitInsideIt) {
  const auto bg = module_->Bitmap(127);
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->width, 618);
  EXPECT_EQ(bg->height, 420);
  EXPECT_EQ(bg->bitCount, 24);
  // Only the top left corner of 529 is used; the size comes from each view's own bitmap.
  const Rect at = Layout(529);
  for (int id : {151, 152}) {
    const auto view = module_->Bitmap(id);
    ASSERT_TRUE(view) << id;
    EXPECT_GE(at.left, 0);
    EXPECT_GE(at.top, 0);
    EXPECT_LE(at.left + view->width, bg->width) << id;
    EXPECT_LE(at.top + view->height, bg->height) << id;
  }
  EXPECT_FALSE(module_->Bitmap(153)) << "the view list ends after 152";
}

TEST_F(Lunaford, SheetRectanglesLieOnTheSheetAndItsGreyMask) {
  const auto sheet = module_->Bitmap(129);
  const auto mask = module_->Bitmap(130);
  ASSERT_TRUE(sheet && mask);
  EXPECT_EQ(mask->width, sheet->width);
  EXPECT_EQ(mask->height, sheet->height);
  EXPECT_TRUE(HasGreyPalette(*mask));
  // One index per pixel with no row padding, since Blend finds a mask pixel at y * width + x.
  EXPECT_EQ(mask->indices.size(), size_t(mask->width) * mask->height);
  for (int id : SheetIds()) {
    const Rect r = Layout(id);
    EXPECT_GT(r.Width(), 0) << id;
    EXPECT_GT(r.Height(), 0) << id;
    EXPECT_GE(r.left, 0) << id;
    EXPECT_GE(r.top, 0) << id;
    // Right and bottom are exclusive, so a rectangle may end exactly at the sheet's width or
    // height.
    EXPECT_LE(r.right, sheet->width) << id;
    EXPECT_LE(r.bottom, sheet->height) << id;
  }
}

// The tests below measure layout 690 alone and use its size for hand, trick and passed cards, so
// the other card rectangles have to agree with it.
TEST_F(Lunaford, OneCardSizeForHandTrickAndBack) {
  for (int id : {690, 610, 630, 650, 670, 708}) {
    const Rect r = Layout(id);
    EXPECT_EQ(r.Width(), 44) << id;
    EXPECT_EQ(r.Height(), 62) << id;
  }
}

TEST_F(Lunaford, ThirteenHandSlotsFitTheTableWithoutOverlapOrBoards) {
  const Rect origin = Layout(501), step = Layout(502), card = Layout(690);
  const int w = card.Width(), h = card.Height();
  EXPECT_GE(step.left, w) << "hand cards must not overlap";
  EXPECT_GE(origin.left, 0);
  // The thirteenth card starts 12 steps from the origin. With a card and a step of 44 pixels the
  // hand takes 12 * 44 + 44 = 572, which leaves at most 46 for the left margin.
  EXPECT_LE(origin.left + 12 * step.left + w, 618);
  EXPECT_LE(origin.top + h, 420);
  // The program's default places of the boards and arrows (their bitmap sizes at most these).
  struct Box {
    const char* name;
    int left, top, width, height;
  };
  // Left comes before top here, the reverse of the layout strings. The program's default
  // "310,119,351,193" becomes left 119, top 310, width 193 - 119 = 74 and height 351 - 310 = 41.
  const Box boards[] = {{"score board", 119, 310, 74, 41},
                        {"name board", 424, 1, 192, 42},
                        {"arrow right", 235, 209, 144, 56},
                        {"arrow across", 235, 169, 144, 96},
                        {"arrow left", 215, 209, 164, 56}};
  for (int i = 0; i < 13; ++i) {
    const int x = origin.left + i * step.left;
    for (const Box& b : boards)
      EXPECT_FALSE(Overlap(x, origin.top, w, h, b.left, b.top, b.width, b.height))
          << "slot " << i << " under the " << b.name;
  }
}

TEST_F(Lunaford, TrickCardsAndPassedCardsDoNotOverlap) {
  const Rect card = Layout(690);
  std::vector<Rect> tricks;
  for (int k = 0; k < 4; ++k) tricks.push_back(Layout(510 + 3 * k));
  // Starting b after a compares each of the six pairs of seats once and no card with itself.
  for (size_t a = 0; a < tricks.size(); ++a)
    for (size_t b = a + 1; b < tricks.size(); ++b)
      EXPECT_FALSE(Overlap(tricks[a].left, tricks[a].top, card.Width(), card.Height(), tricks[b].left, tricks[b].top,
                           card.Width(), card.Height()))
          << "seats " << a + 1 << " and " << b + 1;
  const Rect passed = Layout(554), step = Layout(502), hand = Layout(501);
  for (int i = 0; i < 3; ++i)
    EXPECT_LE(passed.top + card.Height(), hand.top) << "passed card " << i << " above the hand";
  // Passed cards are spaced by the hand's step, so the third one starts two steps to the right of
  // the first.
  EXPECT_LE(passed.left + 2 * step.left + card.Width(), 618);
}

// Composes every card the way the table does and checks that each corner index shows only the
// face colour, the suit colour or a blend of the two (no stray block of the suit overlay).
TEST_F(Lunaford, EveryFaceComposesCleanly) {
  const auto sheet = module_->Bitmap(129);
  const auto mask = module_->Bitmap(130);
  ASSERT_TRUE(sheet && mask);
  const Rect face = Layout(690);
  // Only the tops of these two layouts count; pip and rank are centred across the card below.
  const int pipTop = Layout(522).top, rankTop = Layout(523).top;
  for (int card = 0; card < 52; ++card) {
    // Opaque green makes holes show: a pixel the face leaves uncovered has red 0 and green 255,
    // which fails the colour check of red and black cards alike.
    std::vector<uint32_t> img(size_t(face.Width()) * face.Height(), 0xff00ff00u);
    Blend(img, face.Width(), 0, 0, *sheet, *mask, face);
    // The quotient picks one of four suit pips, the remainder one of thirteen ranks. Card 30 has
    // suit 2 and rank 4, so it uses layouts 693 and 699.
    const Rect pip = Layout(691 + card / 13), rank = Layout(695 + card % 13);
    // Order matters: the pip goes over the face and the rank over both.
    Blend(img, face.Width(), (face.Width() - pip.Width()) / 2, pipTop, *sheet, *mask, pip);
    Blend(img, face.Width(), (face.Width() - rank.Width()) / 2, rankTop, *sheet, *mask, rank);
    const bool red = card / 13 == 1 || card / 13 == 3;
    int suitPixels = 0;
    // The window is 11 by 12 pixels, 132 in all. A readable index darkens more than 8 of them,
    // while 100 or more would mean a filled block.
    for (int y = 3; y < 15; ++y)
      for (int x = 3; x < 14; ++x) {
        const uint32_t p = img[size_t(y) * face.Width() + x];
        const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff;
        // A pixel counts as ink once red or green drops below 200. On a red card it is the green
        // that drops, because red has to stay at 0xc0 or above.
        if (r < 200 || g < 200) ++suitPixels;
        if (red)
          EXPECT_GE(r, 0xc0) << "card " << card << " at " << x << "," << y;
        else
          EXPECT_NEAR(r, g, 12) << "card " << card << " at " << x << "," << y;
      }
    EXPECT_GT(suitPixels, 8) << "card " << card << " shows its rank";
    EXPECT_LT(suitPixels, 100) << "card " << card << " shows no solid block";
  }
}

TEST_F(Lunaford, HoldsItsOwnSounds) {
  // The program module's test expects 9139 to be absent there, so a location has to bring it.
  for (int id : {4000, 9139}) {
    const auto bytes = module_->Wave(id);
    ASSERT_TRUE(bytes) << id;
    const auto info = ReadWave(*bytes);
    ASSERT_TRUE(info) << id;
    EXPECT_EQ(info->rate, 22050) << id;
    EXPECT_EQ(info->bits, 16) << id;
    EXPECT_EQ(info->channels, 1) << id;
    EXPECT_GT(info->seconds, 0.05) << id;
    EXPECT_LT(info->seconds, 2.0) << id;
    // Half of 16-bit full scale, 16384, is about -6 dBFS, and the two bounds lie on either side of
    // it.
    EXPECT_GT(info->peak, 8000) << id;
    EXPECT_LT(info->peak, 24000) << id << " stays near -6 dBFS";
  }
}

}  // namespace
}  // namespace reviva::arttest
