// The composed table probed at the pixels that show each element, with flat-colour sprites.
#include <gtest/gtest.h>

#include <functional>

#include "characters.h"
#include "fixturecolours.h"
#include "pacing.h"
#include "resetfortests.h"
#include "soundeffects.h"
#include "tablerig.h"

using namespace fixture;

namespace {

constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kBlue = 0xff0000ff;

// Hand slot i at (20 + 22 i, 205), 20 x 30: pip at +7,+12 (6 x 6), glyph at +8,+3 (5 x 4).
int SlotX(int slot) { return 20 + 22 * slot; }
constexpr int kSlotY = 205;

// One letter for each seat, "A" for seat 1 to "D" for seat 4, keeps the names inside the small
// areas probed on the name board.
class ShortNames : public Characters {
 public:
  std::string GetPlayerName(Seat seat) override { return std::string(1, char('A' + seat - 1)); }
};

// Notes each call with its seat and the clip in force at that moment. The clip is copied, since
// the buffer goes on to change it after the call.
class RecordingPuppets : public TablePuppets {
 public:
  explicit RecordingPuppets(TableBuffer& buffer) : buffer_(buffer) {}
  void DrawPuppet(Seat seat) override { calls.push_back({'P', seat, buffer_.ClipBox()}); }
  void DrawPuppetBody(Seat seat) override { calls.push_back({'B', seat, buffer_.ClipBox()}); }
  void RedrawTableOverlays(Seat seat) override { calls.push_back({'O', seat, buffer_.ClipBox()}); }
  struct Call {
    char what;
    Seat seat;
    QRect clip;
  };
  std::vector<Call> calls;

 private:
  // Held by reference, so the table has to outlive the puppets; the tests declare them after the
  // rig.
  TableBuffer& buffer_;
};

// Records the ticks without waiting, which keeps the tests fast and lets them compare the delays
// exactly.
class RecordingPacing : public Pacing {
 public:
  void WaitTicks(int32_t ticks) override { waits.push_back(ticks); }
  std::vector<int32_t> waits;
};

class RecordingSound : public SoundEffects {
 public:
  void PlaySoundEffectSlot0(int32_t id) override { slot0.push_back(id); }
  std::vector<int32_t> slot0;
};

// QRect counts its bottom and right as the last row and column inside, hence the <=. The program's
// own Rect has them one past the end.
bool AnyPixel(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y))) return true;
  return false;
}
// Ranges in place of exact colours, because smoothed letters blend with what lies under them. The
// limits on blue keep yellowish and whitish from overlapping.
bool IsYellowish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100; }
bool IsWhitish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

// The order of the members matters: the reset surrounds the rig, and the names exist before they
// are installed and are uninstalled before they go. A fatal failure in SetUp keeps the test body
// from running on a table that did not load.
class TableRender : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(rig.loadFailed); }
  reviva::ResetForTestsScope fresh;
  TableRig rig;
  ShortNames names;
  reviva::ScopedInstall<Characters> namesInstalled{CharactersSeam(), names};
};

}  // namespace

TEST_F(TableRender, FullRedrawComposesEveryElementInPlace) {
  // Seat 1 holds the 2 of spades (slot 0), the ace of hearts (slot 1, not yet dealt on screen)
  // and the 4 of clubs (slot 2).
  gHands[1][0] = 0;
  // Cards are numbered suit * 13 + rank with the twos at rank 0, so 25 is suit 1, rank 12.
  gHands[1][1] = 25;
  gHands[1][2] = 28;
  rig.view.SetHandSlotsShown(1);
  // Has to follow SetHandSlotsShown, which would otherwise show the slot again. The card stays in
  // the hand, so this separates holding a card from showing it.
  rig.view.Cards().EraseHandSlot(1);
  gTrickNumber = 4;
  gTricks[4][1] = 14;  // 2 of hearts
  gTricks[4][2] = 40;  // 3 of diamonds
  // The counts cover a middle value, one where seat 4 has to borrow an overlay, and thirteen, the
  // most a hand can give. Seat 3 is left at none.
  gTricksTaken[1] = 3;
  gTricksTaken[4] = 2;
  gTricksTaken[2] = 13;
  const int16_t scores[5] = {0, 12, kBlankScore, 7, 30};
  rig.view.RevivaLocation().SetScoreBoardScores(scores);
  gGameState = kStatePassing;
  // Only the first passed card is set, so its neighbour's place must stay felt.
  gPassSet[0] = 51;
  rig.view.RevivaLocation().DrawPassArrow(1, 0);
  rig.view.RedrawTable();
  const QImage& screen = rig.screen;
  screen.save(TABLE_TEST_OUTPUT_DIR "/fixture_table.png");
  // The whole table goes to the screen in the last step.
  ASSERT_EQ(rig.shown.back(), (Rect{0, 0, kTableWidth, kTableHeight}));

  EXPECT_EQ(rig.Screen(5, 100), kFelt);
  EXPECT_EQ(rig.Screen(30, 30), kViewColour[0]);
  // Hand: faces, pips by suit, glyphs; the slot that is not shown stays empty.
  EXPECT_EQ(rig.Screen(SlotX(0) + 1, kSlotY + 28), kFace);
  EXPECT_EQ(rig.Screen(SlotX(0) + 8, kSlotY + 13), kSuit[0]);
  EXPECT_EQ(rig.Screen(SlotX(0) + 9, kSlotY + 4), kGlyph);
  EXPECT_EQ(rig.Screen(SlotX(1) + 5, kSlotY + 5), kFelt);
  // The last pixel of the pip, 7 + 5 = 12 across and 12 + 5 = 17 down. The next one to the right
  // is face again, which fixes the pip's size and place.
  EXPECT_EQ(rig.Screen(SlotX(2) + 12, kSlotY + 17), kSuit[2]);
  EXPECT_EQ(rig.Screen(SlotX(2) + 13, kSlotY + 17), kFace);
  // Trick: seat 1 with pip centred, seat 2 with pip centred across and 2 down; 3 and 4 empty.
  EXPECT_EQ(rig.Screen(151, 121), kTrickCard[0]);
  EXPECT_EQ(rig.Screen(156, 130), kSuit[1]);
  EXPECT_EQ(rig.Screen(159, 133), kSuit[1]);
  EXPECT_EQ(rig.Screen(152, 122), kGlyph);
  EXPECT_EQ(rig.Screen(121, 96), kTrickCard[1]);
  EXPECT_EQ(rig.Screen(126, 97), kSuit[3]);
  EXPECT_EQ(rig.Screen(155, 80), kFelt);
  EXPECT_EQ(rig.Screen(185, 100), kFelt);
  // Piles with their count overlays; seat 4 borrows seat 2's overlay; seat 3 has none.
  EXPECT_EQ(rig.Screen(251, 176), kPile[0]);
  EXPECT_EQ(rig.Screen(263, 178), kOverlay[0]);
  EXPECT_EQ(rig.Screen(11, 151), kPile[1]);
  EXPECT_EQ(rig.Screen(23, 153), kOverlay[1]);
  EXPECT_EQ(rig.Screen(291, 151), kPile[3]);
  EXPECT_EQ(rig.Screen(303, 153), kOverlay[1]);
  EXPECT_EQ(rig.Screen(101, 6), kFelt);
  // Animation frame 0, score board, name board with names and scores (seat 2 blank).
  EXPECT_EQ(rig.Screen(151, 11), kAnimation[0]);
  EXPECT_EQ(rig.Screen(255, 35), kScoreBoard);
  EXPECT_EQ(rig.Screen(171, 56), kNameBoard);
  // Where a letter leaves its pixels depends on the font, so the text is looked for in an area and
  // not at a point.
  EXPECT_TRUE(AnyPixel(screen, QRect(200, 63, 20, 13), IsYellowish)) << "seat 1's name";
  EXPECT_TRUE(AnyPixel(screen, QRect(225, 63, 20, 13), IsWhitish)) << "seat 1's score";
  // The area ends at row 74, so that seat 4's text, looked for from row 75 on, is not taken for
  // seat 2's.
  EXPECT_FALSE(AnyPixel(screen, QRect(250, 63, 20, 12), IsYellowish)) << "seat 2 is blank";
  EXPECT_FALSE(AnyPixel(screen, QRect(275, 63, 14, 12), IsWhitish)) << "seat 2 is blank";
  EXPECT_TRUE(AnyPixel(screen, QRect(275, 75, 14, 10), IsWhitish)) << "seat 4's score";
  // The pass arrow (direction 0, state 1) and the passed card of gPassSet.
  EXPECT_EQ(rig.Screen(31, 131), kArrow[0][0]);
  EXPECT_EQ(rig.Screen(232, 168), kFace);
  EXPECT_EQ(rig.Screen(254, 145), kFelt);
  // Nothing was missing from the layout.
  EXPECT_TRUE(rig.location.TakePendingMessages().empty());
}

// A seat without tricks has no pile, so nothing under its place is erased: neither when the
// piles are shown after a trick nor inside another element's redraw.
TEST_F(TableRender, NoPileErasesNothing) {
  const Rect pile = rig.location.Layout().GetTrickPileRect(1);
  // Card 255 is drawn as a card back, a colour found neither in the felt nor in the piles. It goes
  // to the screen and the back buffer, so an erase in either would be noticed.
  rig.view.Cards().BlitSpriteToScreen(255, pile.left, pile.top);  // something lies there
  ASSERT_EQ(rig.Screen(pile.left + 1, pile.top + 1), kBack);
  const size_t shows = rig.shown.size();
  rig.view.RedrawTrickPiles();
  EXPECT_EQ(rig.Screen(pile.left + 1, pile.top + 1), kBack);
  EXPECT_EQ(rig.Back(pile.left + 1, pile.top + 1), kBack);
  EXPECT_EQ(rig.shown.size(), shows) << "nothing to show";
  // Showing a trick card draws other elements again as well; the pile's place must survive that
  // too.
  rig.view.ShowTrickCard(1, 0);
  EXPECT_EQ(rig.Back(pile.left + 1, pile.top + 1), kBack);
  gTricksTaken[1] = 1;
  rig.view.RedrawTrickPiles();
  EXPECT_EQ(rig.Screen(pile.left + 1, pile.top + 1), kPile[0]);
}

TEST_F(TableRender, HandSlotsShowEraseAndOutline) {
  // The hand holds no card in this slot, so the face seen below proves that ShowHandSlot draws the
  // card it is given.
  gHands[1][3] = 255;
  rig.view.ShowHandSlot(12, 3);  // the king of spades
  const int x = SlotX(3);
  EXPECT_EQ(rig.shown.back(), (Rect{x, kSlotY, x + 20, kSlotY + 30}));
  EXPECT_EQ(rig.Screen(x + 1, kSlotY + 1), kFace);
  // The hand is filled now, before the outline is removed and the card's face is expected back.
  gHands[1][3] = 12;
  rig.view.OutlineHandSlot(3);
  EXPECT_EQ(rig.Screen(x, kSlotY), kBlue);
  EXPECT_EQ(rig.Screen(x + 1, kSlotY + 1), kBlue);
  EXPECT_EQ(rig.Back(x - 2, kSlotY - 2), kBlue) << "the outer half stays on the back buffer";
  rig.view.RemoveHandSlotOutline(3);
  // The area shown reaches three pixels beyond the card on each side, because part of the outline
  // lies outside it. Showing the card's own box would leave that part on the screen.
  EXPECT_EQ(rig.shown.back(), (Rect{x - 3, kSlotY - 3, x + 23, kSlotY + 33}));
  EXPECT_EQ(rig.Screen(x - 2, kSlotY - 2), kFelt);
  EXPECT_EQ(rig.Screen(x + 1, kSlotY + 1), kFace);
  // -1 stands for no slot, and both calls have to accept it.
  rig.view.OutlineHandSlot(-1);
  rig.view.RemoveHandSlotOutline(-1);
  rig.view.EraseHandSlot(3);
  EXPECT_EQ(rig.Screen(x + 1, kSlotY + 1), kFelt);
  EXPECT_FALSE(rig.view.Cards().IsHandSlotShown(3));
  rig.view.Cards().BlitSpriteToScreen(255, 100, 100);
  EXPECT_EQ(rig.Screen(101, 101), kBack);
}

TEST_F(TableRender, AHandCardGivesItsPlaceBackToTheCharacters) {
  RecordingPuppets puppets(rig.location.Buffer());
  reviva::ScopedInstall puppetsInstalled(TablePuppetsSeam(), puppets);
  const int x = SlotX(5);
  const QRect card(x, kSlotY, 20, 30);
  // Showing comes first, so that the second pass has a card to erase.
  for (const bool erase : {false, true}) {
    SCOPED_TRACE(erase);
    puppets.calls.clear();
    if (erase) {
      rig.view.EraseHandSlot(5);
    } else {
      rig.view.ShowHandSlot(12, 5);
    }
    // Fatal on purpose, since the loop below indexes three calls.
    ASSERT_EQ(puppets.calls.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(puppets.calls[i].what, 'P');
      // The characters are drawn in the fixed order 3, 2, 4, each clipped to the card's own box,
      // so nothing around the card changes.
      EXPECT_EQ(puppets.calls[i].seat, Seat(i == 0 ? 3 : i == 1 ? 2 : 4));
      EXPECT_EQ(puppets.calls[i].clip, card);
    }
  }
}

TEST_F(TableRender, TrickCardsRedrawTheCharacterInsideTheCardOnly) {
  RecordingPuppets puppets(rig.location.Buffer());
  reviva::ScopedInstall puppetsInstalled(TablePuppetsSeam(), puppets);
  rig.view.ShowTrickCard(3, 0);
  EXPECT_EQ(rig.Screen(151, 71), kTrickCard[2]);
  EXPECT_EQ(rig.Screen(152, 75), kSuit[0]);
  ASSERT_EQ(puppets.calls.size(), 2u);
  EXPECT_EQ(puppets.calls[0].what, 'P') << "the character as it stands, a gesture too";
  EXPECT_EQ(puppets.calls[0].seat, 3);
  EXPECT_EQ(puppets.calls[0].clip, QRect(150, 70, 16, 24));
  EXPECT_EQ(puppets.calls[1].what, 'O');
  // Valid cards run from 0 to 51, which makes 52 the first number past the deck.
  rig.view.ShowTrickCard(3, 52);  // not a card: nothing
  EXPECT_EQ(puppets.calls.size(), 2u);
  rig.view.EraseTrickCards();
  EXPECT_EQ(rig.Screen(151, 71), kFelt);
  // The clip set for the card must be opened to the whole table again, or later drawing would be
  // cut off.
  EXPECT_EQ(rig.location.Buffer().ClipBox(), QRect(0, 0, kTableWidth, kTableHeight));
}

TEST_F(TableRender, PilesShowAndErase) {
  gTricksTaken[3] = 5;
  rig.view.RedrawTrickPiles();
  EXPECT_EQ(rig.Screen(101, 6), kPile[2]);
  EXPECT_EQ(rig.Screen(113, 8), kOverlay[2]);
  rig.view.EraseTrickPiles();
  EXPECT_EQ(rig.Screen(101, 6), kFelt);
  // The erase has to reach the back buffer as well, or the next show of this area would bring the
  // overlay back.
  EXPECT_EQ(rig.Back(113, 8), kFelt);
}

TEST_F(TableRender, AnimationFrameThreeIsTheLastOne) {
  rig.view.ShowLocationAnimationFrame(1);
  EXPECT_EQ(rig.Screen(151, 11), kAnimation[1]);
  rig.view.ShowLocationAnimationFrame(2);
  // Wipes frame 2 from the back buffer. If frame 3 were merely shown and not drawn, felt would
  // appear in its place.
  rig.location.Buffer().Erase(Rect{150, 10, 158, 18});
  rig.view.ShowLocationAnimationFrame(3);
  EXPECT_EQ(rig.Screen(151, 11), kAnimation[2]);
}

TEST_F(TableRender, DealPassedCardsWaitsByTheDelayLevel) {
  RecordingPacing pacing;
  RecordingSound sound;
  reviva::ScopedInstall pacingInstalled(PacingSeam(), pacing);
  reviva::ScopedInstall soundInstalled(SoundEffectsSeam(), sound);
  // The fourth entry is no card; the count of 3 passed below keeps it out.
  const PassSet cards = {1, 2, 3, 255};
  gGameDelay = 0;
  rig.view.DealPassedCards(cards, 3);
  // Level 0 still calls the pacing once for each card, with 0 ticks. At level 3 each card waits
  // 15.
  EXPECT_EQ(pacing.waits, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(sound.slot0, (std::vector<int32_t>{9129, 9129, 9129}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Screen(231 + 22 * i, 141), kFace) << i;
  gGameDelay = 3;
  // Cleared so that the second deal, of two cards, is compared on its own.
  pacing.waits.clear();
  rig.view.Cards().DealPassedCards(cards, 2, 1);
  EXPECT_EQ(pacing.waits, (std::vector<int32_t>{15, 15}));
  rig.view.ErasePassedCards(3);
  EXPECT_EQ(rig.Screen(231, 141), kFelt);
  // 231 + 2 * 22 = 275, the third card.
  EXPECT_EQ(rig.Screen(275, 141), kFelt);
}

TEST_F(TableRender, StatusLineShorterAfterLongerClearsTheOldBox) {
  StatusLine& status = rig.view.Status();
  rig.view.UpdateStatusText("A much longer line of status text");
  const Rect longBox = status.BoxRect();
  // The text's line is at y = 190; the box reaches 12 above it and 4 below.
  EXPECT_EQ(longBox.top, 190 - 12);
  EXPECT_EQ(longBox.bottom, 190 + 4);
  // The box is the text with 5 pixels added at either side, so taking 10 from its width gives the
  // text's width, and left + 5 is where the text starts.
  EXPECT_EQ((kTableWidth - (longBox.right - longBox.left - 10)) / 2, longBox.left + 5) << "centred";
  EXPECT_EQ(rig.Screen(longBox.left + 1, 185), kYellow);
  EXPECT_EQ(rig.Screen(longBox.left, 185), 0xff000000u) << "framed in black";
  EXPECT_EQ(rig.Screen(longBox.left + 1, 178), 0xff000000u) << "the frame's top is y - 12";

  rig.view.UpdateStatusText("Short");
  const Rect shortBox = status.BoxRect();
  EXPECT_GT(shortBox.left, longBox.left);
  EXPECT_EQ(rig.shown.back(), (Rect{longBox.left, 178, longBox.right, 194}))
      << "the refreshed area spans the longer text";
  EXPECT_EQ(rig.Screen(longBox.left + 1, 185), kFelt);
  // The right edge is one past the box: right - 1 was the frame and right - 2 the last yellow
  // column.
  EXPECT_EQ(rig.Screen(longBox.right - 2, 185), kFelt);
  EXPECT_EQ(rig.Screen(shortBox.left + 1, 185), kYellow);

  rig.view.UpdateStatusText("Short");
  EXPECT_EQ(rig.shown.back(), shortBox) << "the same text again refreshes exactly its box";
  EXPECT_TRUE(status.IsStatusTextShown());
}

TEST_F(TableRender, StatusTextComesBackAfterAnErase) {
  StatusLine& status = rig.view.Status();
  // nullopt asks for the current text to be drawn again, and there is none yet.
  status.UpdateStatusText(std::nullopt);
  EXPECT_TRUE(rig.shown.empty()) << "no text and no box: nothing to show";
  rig.view.UpdateStatusText("Your turn");
  const Rect box = status.BoxRect();
  rig.view.EraseStatusText();
  EXPECT_EQ(rig.Screen(box.left + 1, 185), kFelt);
  EXPECT_FALSE(status.IsStatusTextShown());
  // A top of -1 marks that no box is on the table.
  EXPECT_EQ(status.BoxRect().top, -1);
  // The erase took away the box but kept the text, so the same call that did nothing at the start
  // now brings it back.
  status.UpdateStatusText(std::nullopt);
  EXPECT_EQ(rig.Screen(box.left + 1, 185), kYellow);
  EXPECT_EQ(status.CurrentText(), "Your turn");
  rig.view.ResetStatusText();
  EXPECT_FALSE(status.IsStatusTextShown());
}

TEST(StatusLineWithoutPlace, StartsAtTheLeftEdgeAndReportsOnce) {
  TableRig rig("locBare.dll");
  ASSERT_FALSE(rig.loadFailed);
  rig.view.UpdateStatusText("Hello");
  rig.view.UpdateStatusText("Hello again");
  // Without a place the text starts at 0, and the box's margin of 5 puts its left edge outside the
  // table.
  EXPECT_EQ(rig.view.Status().BoxRect().left, -5);
  EXPECT_EQ(rig.Screen(1, 1), kYellow);
  const auto messages = rig.location.TakePendingMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Error loading location rectangle id 505.");
}

// The name board stands across the status line here: a text beside it keeps the totals readable.
TEST(StatusLineBesideTheNameBoard, StandsClearOfTheTotalsAndLeavesThemWhole) {
  reviva::ResetForTestsScope fresh;
  TableRig rig("LOCfoo.dll");
  ASSERT_FALSE(rig.loadFailed);
  StatusLine& status = rig.view.Status();
  TfrmRevivaLocation& board = rig.view.RevivaLocation();
  ASSERT_EQ(board.GetNameBoardRect(), (Rect{100, 170, 220, 200}));
  const std::string text = "GAME OVER!";
  rig.view.UpdateStatusText(text);
  const int width = status.BoxRect().right - status.BoxRect().left;
  // Centres the text, whose width is the box less 10, then steps back over the left margin to get
  // the edge of the box.
  const int centred = (kTableWidth - (width - 10)) / 2 - 5;
  EXPECT_EQ(status.BoxRect().left, centred) << "without the board, where the location puts it";
  // The two checks guard the test itself: with another font the text could miss the board or be
  // too wide for the space beside it, and the results below would prove nothing.
  ASSERT_GT(status.BoxRect().right, 100) << "the text must reach the board for this test";
  ASSERT_LT(width + 8, 100) << "and fit beside it";

  const int16_t scores[5] = {0, 101, 30, 40, 50};
  // Setting the scores brings up the name board, so the same text now has to move.
  board.SetScoreBoardScores(scores);
  rig.view.UpdateStatusText(text);
  const Rect box = status.BoxRect();
  // The board begins at 100, which leaves at least 3 pixels between it and the box.
  EXPECT_LE(box.right, 97);
  EXPECT_GE(box.left, 0);
  EXPECT_EQ(rig.Screen(box.left + 1, 185), kYellow);
  EXPECT_EQ(rig.Screen(101, 180), kNameBoard) << "the board where the old box stood";
  EXPECT_EQ(rig.Screen(101, 171), kNameBoard);

  rig.view.EraseStatusText();
  EXPECT_EQ(rig.Screen(box.left + 1, 185), kFelt);
  EXPECT_EQ(rig.Screen(101, 180), kNameBoard);
  rig.view.RedrawTable();
  EXPECT_EQ(rig.Screen(101, 180), kNameBoard);

  // With the board gone the text returns to its centred place, so the shift is worked out anew for
  // each text.
  board.HideScoreBoard();
  rig.view.UpdateStatusText(text);
  EXPECT_EQ(status.BoxRect().left, centred);
}

TEST_F(TableRender, ScoreBoardShowsAndHides) {
  RecordingPuppets puppets(rig.location.Buffer());
  reviva::ScopedInstall puppetsInstalled(TablePuppetsSeam(), puppets);
  rig.view.ShowScoreBoardImage();
  EXPECT_EQ(rig.Screen(255, 35), kScoreBoard);
  ASSERT_EQ(puppets.calls.size(), 1u);
  // Seat 2's character is drawn again, clipped to the score board's 40 x 20 pixels.
  EXPECT_EQ(puppets.calls[0].seat, 2);
  EXPECT_EQ(puppets.calls[0].clip, QRect(250, 30, 40, 20));
  const int16_t scores[5] = {0, 1, 2, 3, 4};
  rig.view.RevivaLocation().SetScoreBoardScores(scores);
  EXPECT_EQ(rig.shown.back(), (Rect{170, 55, 290, 85}));
  EXPECT_TRUE(rig.view.RevivaLocation().IsScoreBoardShown());
  EXPECT_EQ(rig.Screen(171, 56), kNameBoard);
  rig.view.HideScoreBoard();
  EXPECT_FALSE(rig.view.RevivaLocation().IsScoreBoardShown());
  EXPECT_EQ(rig.Screen(171, 56), kFelt);
  // The name board and the score board are separate: hiding takes away the first and leaves the
  // second.
  EXPECT_EQ(rig.Screen(255, 35), kScoreBoard) << "the full redraw keeps the score board";
}

TEST_F(TableRender, PassArrowStatesAndKeeping) {
  TfrmRevivaLocation& reviva = rig.view.RevivaLocation();
  EXPECT_EQ(reviva.GetPassArrowRect(), Rect{}) << "no direction yet";
  rig.view.ShowPassArrow(0, 1);
  EXPECT_TRUE(rig.shown.empty()) << "state 0 does nothing at all";
  EXPECT_EQ(reviva.GetPassArrowDirection(), kArrowNoDirection);
  // The arrow's colour is kArrow[direction][state - 1], so state 1 with direction 2 gives
  // kArrow[2][0].
  rig.view.ShowPassArrow(1, 2);
  EXPECT_EQ(rig.view.GetPassArrowRect(), (Rect{60, 130, 84, 142}));
  EXPECT_EQ(rig.Screen(61, 131), kArrow[2][0]);
  // Direction 3 is no direction but means keep the present one: the arrow stays in row 2 and takes
  // state 3.
  rig.view.ShowPassArrow(3, 3);
  EXPECT_EQ(rig.Screen(61, 131), kArrow[2][2]);
  rig.view.ShowPassArrow(2, 1);
  EXPECT_EQ(rig.view.GetPassArrowRect(), (Rect{60, 110, 84, 122}));
  EXPECT_EQ(rig.Screen(61, 111), kArrow[1][1]);
  // Wiped from the back buffer, so the arrow seen afterwards must have been drawn again from the
  // kept values.
  rig.location.Buffer().Erase(Rect{60, 110, 84, 122});
  const size_t shows = rig.shown.size();
  // State 4 keeps the state, as direction 3 keeps the direction.
  rig.view.ShowPassArrow(4, 3);
  EXPECT_EQ(rig.shown.size(), shows + 1);
  EXPECT_EQ(rig.Screen(61, 111), kArrow[1][1]) << "kept state and direction";
  rig.view.HidePassArrow();
  EXPECT_EQ(rig.Screen(61, 111), kFelt);
  EXPECT_EQ(rig.view.GetPassArrowState(), 0);
  EXPECT_EQ(reviva.GetPassArrowDirection(), kArrowNoDirection);
  const size_t afterHide = rig.shown.size();
  rig.view.HidePassArrow();
  // Once hidden there is no state or direction to keep, so the same call that drew the arrow above
  // now shows nothing.
  rig.view.ShowPassArrow(4, 3);
  EXPECT_EQ(rig.shown.size(), afterHide) << "hidden: nothing changes on screen";
}

TEST_F(TableRender, EraseMarkerRedrawsTheTableOnce) {
  size_t wholeShows = 0;
  rig.view.EraseMarker();
  for (const Rect& r : rig.shown) wholeShows += r == Rect{0, 0, kTableWidth, kTableHeight};
  EXPECT_EQ(wholeShows, 0u) << "no marker: nothing";
  rig.view.SetMarkerKind(1);
  rig.view.EraseMarker();
  // Goes through the shows from the beginning again, which counts nothing twice because the first
  // pass found none.
  for (const Rect& r : rig.shown) wholeShows += r == Rect{0, 0, kTableWidth, kTableHeight};
  EXPECT_EQ(wholeShows, 1u);
  EXPECT_EQ(rig.view.Cards().GetMarkerKind(), 0);
}

TEST_F(TableRender, TableMessagesFollowTheirSwitch) {
  bool on = false;
  rig.view.SetShowTableMessages([&on] { return on; });
  rig.view.ShowTableMessage("Hearts are broken");
  // A message that arrives while the switch is off is dropped, so it has to be sent again below.
  EXPECT_FALSE(rig.view.Status().IsStatusTextShown());
  on = true;  // the switch is read at each message
  rig.view.ShowTableMessage("Hearts are broken");
  EXPECT_EQ(rig.view.Status().CurrentText(), "Hearts are broken");
}

TEST_F(TableRender, SpriteSheetIsReloadedFromTheNextPlugIn) {
  rig.view.ShowHandSlot(0, 0);
  rig.location.UnloadLocationPlugin();
  rig.view.ShowHandSlot(0, 1);  // no plug-in: nothing composes, nothing crashes
  EXPECT_NE(rig.Screen(SlotX(1) + 1, kSlotY + 1), kFace);
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locGappy.dll"));
  // The same slot that stayed without a face while nothing was loaded now gets one, so the sprites
  // come from the newly loaded plug-in.
  rig.view.ShowHandSlot(0, 1);
  EXPECT_EQ(rig.Screen(SlotX(1) + 1, kSlotY + 1), kFace);
}

// The board has room for the short name only: "Glimmet Guy: 88" ran over "You: 51".
TEST(NameBoard, ShowsTheShortNames) {
  reviva::ResetForTestsScope fresh;
  TableRig rig;
  ASSERT_FALSE(rig.loadFailed);
  // Counts which of the two names is asked for. It is declared after the rig and uninstalled
  // before it is destroyed, so the table never keeps a pointer to a dead object.
  struct AskedNames : Characters {
    std::string GetPlayerName(Seat) override {
      ++names;
      return "Glimmet Guy";
    }
    std::string GetShortPlayerName(Seat) override {
      ++shortNames;
      return "Guy";
    }
    int names = 0;
    int shortNames = 0;
  } asked;
  reviva::ScopedInstall<Characters> installed(CharactersSeam(), asked);
  const int16_t scores[5] = {0, 51, 88, 93, 104};
  rig.view.RevivaLocation().SetScoreBoardScores(scores);
  // One drawing of the board asks once for each of the four seats.
  EXPECT_EQ(asked.shortNames, 4);
  EXPECT_EQ(asked.names, 0);
}
