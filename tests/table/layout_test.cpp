/*
 * Checks how layout strings become rectangles and how TableLayout combines several of them into
 * places on the table. The strings give top, left, bottom, right, while Rect is written left, top,
 * right, bottom, so the numbers appear swapped throughout. Places are mostly built from one entry
 * for the position, others for offsets, and a sprite entry for width and height. ScriptedLayout
 * feeds such entries from a map that a test can change between calls; the GetLocationRect tests
 * use fixture plug-ins through TableRig to cover overriding and the reporting of ids that are not
 * found.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>

#include "layoutrect.h"
#include "tablelayout.h"
#include "tablerig.h"
#include "toldmessages.h"

namespace {

struct ParseCase {
  const char* text;
  Rect expected;  // left, top, right, bottom
};

// A layout made of scripted tables: the plug-in's and the program's.
struct ScriptedLayout {
  // Read again at each lookup, so a test can replace an entry and see the next call use it.
  std::map<uint32_t, std::string> program;
  std::vector<std::string> reports;
  // Both lambdas hold this struct's address, so a ScriptedLayout must stay where it was built. An
  // id without an entry gives nullopt, which is different from an entry of zeros: the first is
  // reported, the second is not.
  TableLayout layout{[this](uint32_t id) -> std::optional<std::string> {
                       auto it = program.find(id);
                       if (it == program.end()) return std::nullopt;
                       return it->second;
                     },
                     [this](const std::string& text) { reports.push_back(text); }};
};

}  // namespace

// Blanks round a number are ignored and missing fields count as 0. A field that is no whole
// number, or too big for 32 bits, becomes 0 without spoiling the others: "12abc,2,3,4" loses only
// its top. Numbers that fit are limited to 16777216 (1 << 24) either way. With five fields the
// right edge is 0, as if the fourth field were "4,5".
TEST(ParseLayoutRect, Fields) {
  const ParseCase cases[] = {
      {"1,2,3,4", Rect{2, 1, 4, 3}},
      {"-5,-6,7,8", Rect{-6, -5, 8, 7}},
      {"100,400", Rect{400, 100, 0, 0}},
      {"", Rect{0, 0, 0, 0}},
      {"1,x,3,4", Rect{0, 1, 4, 3}},
      {"1,2,3,4,5", Rect{2, 1, 0, 3}},
      {" 1, 2 ,3,4", Rect{2, 1, 4, 3}},
      {"12abc,2,3,4", Rect{2, 0, 4, 3}},
      {"99999999999,2,3,4", Rect{2, 0, 4, 3}},
      {"2147483647,-2147483648,0,0", Rect{-(1 << 24), 1 << 24, 0, 0}},
      {",,,", Rect{0, 0, 0, 0}},
      {"--1,2,3,4", Rect{2, 0, 4, 3}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLayoutRect(c.text), c.expected);
  }
}

TEST(GetLocationRect, PlugInFirstThenProgramThenReportedOnce) {
  TableRig rig("locGappy.dll");
  ASSERT_FALSE(rig.loadFailed);
  TableLayout& layout = rig.location.Layout();
  EXPECT_EQ(layout.GetLocationRect(10000), (Rect{2, 1, 4, 3})) << "the plug-in overrides";
  EXPECT_EQ(layout.GetLocationRect(10100), (Rect{170, 55, 0, 0})) << "the program's default";
  // Empties the queue, so the two messages counted below come from ids 777 and 778 alone.
  rig.location.TakePendingMessages();
  EXPECT_EQ(layout.GetLocationRect(777), Rect{});
  EXPECT_EQ(layout.GetLocationRect(777), Rect{});
  EXPECT_EQ(layout.GetLocationRect(778), Rect{});
  const auto messages = rig.location.TakePendingMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Error loading location rectangle id 777.");
  EXPECT_EQ(messages[1], "Error loading location rectangle id 778.");
  // A plug-in loaded again may report it once more.
  ASSERT_FALSE(rig.location.SwitchLocationPlugin("locFixture.dll"));
  // Drops whatever the switch itself queued before the repeated report is counted.
  rig.location.TakePendingMessages();
  layout.GetLocationRect(777);
  EXPECT_EQ(rig.location.TakePendingMessages().size(), 1u);
}

TEST(GetLocationRect, MessagesReachThePlayerFromTheEventLoop) {
  TableRig rig("locGappy.dll");
  ToldMessages told;
  rig.location.Layout().GetLocationRect(779);
  EXPECT_TRUE(told.messages.empty()) << "never from inside the drawing";
  // The lookup has only queued its message; running the event loop is what delivers it.
  QCoreApplication::processEvents();
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0], "Error loading location rectangle id 779.");
}

TEST(TableLayout, HandSlotsAndPassedCards) {
  ScriptedLayout s;
  // Entry 501 places slot 0 at left 400, top 100; the left field of 502 is the spacing, and 690
  // makes a card 20 wide and 30 high. Slot 12 starts at 400 + 12 * 15 = 580. Passed card 2 uses
  // the same spacing from 554: 60 + 2 * 15 = 90.
  s.program = {{501, "100,400,0,0"}, {502, "0,15,0,0"}, {690, "0,0,30,20"}, {554, "50,60,0,0"}};
  EXPECT_EQ(s.layout.GetHandSlotRect(12), (Rect{580, 100, 600, 130}));
  EXPECT_EQ(s.layout.GetHandSlotRect(0), (Rect{400, 100, 420, 130}));
  EXPECT_EQ(s.layout.GetPassedCardRect(2), (Rect{90, 50, 110, 80}));
  s.program[502] = "0,-15,0,0";
  // 400 + 12 * -15 = 220.
  EXPECT_EQ(s.layout.GetHandSlotRect(12).left, 220) << "a negative spacing runs right to left";
  s.program[502] = "0,65535,0,0";
  EXPECT_EQ(s.layout.GetHandSpacing(), -1) << "the spacing is a signed 16-bit number";
  EXPECT_TRUE(s.reports.empty());
}

TEST(TableLayout, TrickPipsAndGlyphs) {
  ScriptedLayout s;
  // Seat 2 (k = 1): card at 513, sprite 630; pip 631 + suit, glyph 635 + rank.
  s.program = {{513, "10,20,0,0"}, {630, "0,0,24,16"}, {633, "0,0,4,6"}, {645, "0,0,2,3"}};
  struct Case {
    const char* suitOffset;
    const char* rankOffset;
    Rect suit;
    Rect rank;
  };
  // An offset of 1000 means centred in that direction; other values count from the card's corner.
  // The card is 16 x 24 at (20, 10) and the pip 6 x 4, so the first pip stands at 20 + (16 - 6) /
  // 2 = 25 and 10 + (24 - 4) / 2 = 20. Each direction is decided on its own, as the third case
  // shows.
  const Case cases[] = {
      {"1000,1000,0,0", "1,2,0,0", Rect{25, 20, 31, 24}, Rect{22, 11, 25, 13}},
      {"5,1000,0,0", "1000,1000,0,0", Rect{25, 15, 31, 19}, Rect{26, 21, 29, 23}},
      {"1000,3,0,0", "0,0,0,0", Rect{23, 20, 29, 24}, Rect{20, 10, 23, 12}},
  };
  // Card 28 is clubs (2), rank 2 (the four): pip 633, glyph 637; card 36 is clubs, rank 10.
  s.program[637] = "0,0,2,3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suitOffset);
    s.program[514] = c.suitOffset;
    s.program[515] = c.rankOffset;
    EXPECT_EQ(s.layout.GetTrickCardRect(2), (Rect{20, 10, 36, 34}));
    EXPECT_EQ(s.layout.GetTrickSuitRect(2, 28), c.suit);
    EXPECT_EQ(s.layout.GetTrickRankRect(2, 28), c.rank);
  }
  EXPECT_EQ(s.layout.GetTrickRankSprite(2, 36), (Rect{0, 0, 3, 2})) << "glyph 635 + 10";
  // Seat 0 and card 255 name nothing on the table and give an empty rectangle.
  EXPECT_EQ(s.layout.GetTrickCardRect(0), Rect{});
  EXPECT_EQ(s.layout.GetTrickSuitRect(2, 255), Rect{});
}

TEST(TableLayout, HandCardPipAndGlyphAreCentredAcross) {
  ScriptedLayout s;
  // Only the left edge is centred; the top comes from 522 for the pip and 523 for the glyph: 50 +
  // 12 = 62 and 50 + 3 = 53. The odd card width of 21 makes (21 - 6) / 2 round down to 7.
  s.program = {{690, "0,0,30,21"}, {693, "0,0,6,6"}, {697, "0,0,4,5"}, {522, "12,0,0,0"}, {523, "3,0,0,0"}};
  // Card 28: clubs (693), rank 2 (697). (21 - 6) / 2 = 7, (21 - 5) / 2 = 8.
  EXPECT_EQ(s.layout.GetHandSuitRect(100, 50, 28), (Rect{107, 62, 113, 68}));
  EXPECT_EQ(s.layout.GetHandRankRect(100, 50, 28), (Rect{108, 53, 113, 57}));
}

TEST(TableLayout, PilesAndCountOverlays) {
  ScriptedLayout s;
  s.program = {{527, "100,200,0,0"}, {609, "0,0,10,18"},  {537, "2,12,0,0"},   {895, "5,5,11,11"},
               {524, "10,20,0,0"},   {629, "0,20,10,38"}, {534, "1,1,0,0"},    {859, "6,6,12,12"},
               {868, "7,7,13,13"},   {886, "8,8,14,14"},  {904, "9,9,15,15"},  {922, "1,1,2,2"},
               {913, "0,0,0,0"},     {526, "50,60,0,0"},  {669, "0,60,10,78"}, {536, "3,4,0,0"}};
  // The overlay ids run on by the number of tricks: 891 + n for seat 1, 855 + n for seat 2, 873 +
  // n for seat 3 and 909 + n for seat 4. So four tricks of seat 1 use 895.
  EXPECT_EQ(s.layout.GetTrickPileRect(1), (Rect{200, 100, 218, 110}));
  EXPECT_EQ(s.layout.GetTrickPileSprite(1), (Rect{0, 0, 18, 10}));
  EXPECT_EQ(s.layout.GetTrickPileStepRect(1, 4), (Rect{5, 5, 11, 11}));
  // Pile corner plus the offset in 537: 200 + 12 = 212 and 100 + 2 = 102, with the overlay's own
  // size of 6 x 6.
  EXPECT_EQ(s.layout.GetTrickPileStepPosition(1, 4), (Rect{212, 102, 218, 108}));
  EXPECT_EQ(s.layout.GetTrickPileRect(2), (Rect{20, 10, 38, 20}));
  // Thirteen tricks: 868 for seat 2, 886 seat 3, 904 seat 1, 922 seat 4.
  EXPECT_EQ(s.layout.GetTrickPileStepRect(2, 13), (Rect{7, 7, 13, 13}));
  EXPECT_EQ(s.layout.GetTrickPileStepRect(3, 13), (Rect{8, 8, 14, 14}));
  EXPECT_EQ(s.layout.GetTrickPileStepRect(1, 13), (Rect{9, 9, 15, 15}));
  EXPECT_EQ(s.layout.GetTrickPileStepRect(4, 13), (Rect{1, 1, 2, 2}));
  // Seat 4 with 4 tricks and 913 = 0,0,0,0 uses 859, seat 2's.
  EXPECT_EQ(s.layout.GetTrickPileStepRect(4, 4), (Rect{6, 6, 12, 12}));
  EXPECT_EQ(s.layout.GetTrickPileStepPosition(4, 4), (Rect{64, 53, 70, 59}));
  EXPECT_TRUE(s.reports.empty());
  // More than thirteen tricks have no overlay. The single report counted at the end shows that
  // this call makes none.
  EXPECT_EQ(s.layout.GetTrickPileStepRect(4, 14), Rect{});
  // A missing seat-4 overlay also falls back (and is reported once).
  s.program[857] = "2,2,4,4";
  // Seat 4 would use 909 + 2 = 911, which has no entry, so 855 + 2 = 857 of seat 2 steps in.
  EXPECT_EQ(s.layout.GetTrickPileStepRect(4, 2), (Rect{2, 2, 4, 4}));
  EXPECT_EQ(s.reports.size(), 1u);
}

TEST(TableLayout, AnimationMarkerAndScorePad) {
  ScriptedLayout s;
  s.program = {{507, "10,20,0,0"}, {601, "0,0,8,8"}, {602, "0,8,8,16"}, {603, "0,16,9,25"}, {504, "1,2,0,0"},
               {550, "3,4,0,0"},   {551, "5,6,0,0"}, {604, "0,0,3,3"},  {503, "7,8,0,0"},   {600, "0,0,5,10"}};
  EXPECT_EQ(s.layout.GetLocationAnimationRect(), (Rect{20, 10, 28, 18}));
  EXPECT_EQ(s.layout.GetLocationAnimationSprite(2), (Rect{16, 0, 25, 9}));
  // A frame number without a picture of its own falls back to the first one, 601.
  EXPECT_EQ(s.layout.GetLocationAnimationSprite(7), (Rect{0, 0, 8, 8}));
  EXPECT_EQ(s.layout.GetMarkerRect(2), (Rect{2, 1, 5, 4}));
  EXPECT_EQ(s.layout.GetMarkerRect(3), (Rect{4, 3, 7, 6}));
  EXPECT_EQ(s.layout.GetMarkerRect(4), (Rect{6, 5, 9, 8}));
  EXPECT_EQ(s.layout.GetMarkerRect(0), Rect{});
  EXPECT_EQ(s.layout.GetScorePadSpriteRect(), (Rect{8, 7, 18, 12}));
}
