/*
 * Draws the score board, the name board and the pass arrow into the location's back buffer,
 * blending program pictures through their masks at places taken from the layout. The Draw methods
 * change only the buffer; the Show methods also restore what lies beneath and put the area on
 * screen. The board's shown flag, the totals and the arrow's state and direction are kept between
 * calls, so a full table redraw can repeat them without being given them again.
 */
#include "revivalocation.h"

#include <QFontMetrics>
#include <QPainter>

#include "blitsprite.h"
#include "characters.h"
#include "dibimage.h"
#include "location.h"
#include "tablepuppets.h"
#include "tabletext.h"

namespace {

// Serves both as the bitmap id and as the layout rectangle id; the mask is the next bitmap.
constexpr int32_t kScoreBoard = 10000;
constexpr int32_t kNameBoard = 10100;
// Layout rectangles and bitmaps are numbered apart: rectangle 10101 is seat 1's anchor, while
// bitmap 10101 is the name board's mask.
constexpr int32_t kSeatAnchor = 10101;  // + seat - 1
// Arrow picture bases by direction 0 left, 1 across, 2 right; the mask is base + 3.
constexpr int32_t kArrowBase[3] = {10220, 10210, 10200};
// Arrow position ids by direction.
constexpr int32_t kArrowPosition[3] = {10202, 10201, 10200};

Rect PictureRect(const QImage& picture) { return Rect{0, 0, picture.width(), picture.height()}; }

}  // namespace

TfrmRevivaLocation::TfrmRevivaLocation(TfrmLocation& location) : location_(location) {}

void TfrmRevivaLocation::LoadTableArt() {
  // The art belongs to the program and not to the plug-in, so one load serves every location.
  if (artLoaded_) return;
  const auto& program = location_.Program();
  scoreBoard_ = DibToPicture(program.Bitmap(kScoreBoard));
  scoreBoardMask_ = DibToMask(program.Bitmap(kScoreBoard + 1));
  nameBoard_ = DibToPicture(program.Bitmap(kNameBoard));
  nameBoardMask_ = DibToMask(program.Bitmap(kNameBoard + 1));
  for (int direction = 0; direction < 3; ++direction) {
    // For direction 2 the pictures are 10200 to 10202, and all three share the mask 10203.
    for (int state = 0; state < 3; ++state)
      arrows_[direction][state] = DibToPicture(program.Bitmap(kArrowBase[direction] + state));
    arrowMasks_[direction] = DibToMask(program.Bitmap(kArrowBase[direction] + 3));
  }
  artLoaded_ = 1;
}

void TfrmRevivaLocation::Blend(const QImage& picture, const QImage& mask, const Rect& at) {
  location_.Buffer().BlitSprite(picture, &mask, kBlitBlend, at, PictureRect(picture));
}

Rect TfrmRevivaLocation::GetScoreBoardRect() {
  LoadTableArt();
  // The layout is asked on each call, so positions follow the current layout while the loaded
  // picture stays the same.
  return PositionOfSizeOf(location_.Layout().GetLocationRect(kScoreBoard), PictureRect(scoreBoard_));
}

Rect TfrmRevivaLocation::GetNameBoardRect() {
  LoadTableArt();
  return PositionOfSizeOf(location_.Layout().GetLocationRect(kNameBoard), PictureRect(nameBoard_));
}

// Erases its rectangle before blending, so whatever was drawn there earlier is lost. In a full
// redraw it must therefore come before the puppets that may overlap the board.
void TfrmRevivaLocation::DrawScoreBoardBackground() {
  const Rect r = GetScoreBoardRect();
  location_.Erase(r);
  Blend(scoreBoard_, scoreBoardMask_, r);
}

void TfrmRevivaLocation::ShowScoreBoardImage() {
  const Rect r = GetScoreBoardRect();
  TableBuffer& buffer = location_.Buffer();
  // The puppet may reach beyond the board. The clip keeps its outer part from being blended a
  // second time over itself.
  const auto previous = buffer.PushClipRect(r);
  DrawScoreBoardBackground();
  GetTablePuppets().DrawPuppet(2);
  buffer.PopClipRect(previous);
  location_.Show(r);
}

void TfrmRevivaLocation::DrawScoreBoard() {
  // The flag makes later full redraws include the board. This method neither erases nor shows; the
  // caller does both.
  nameBoardShown_ = 1;
  const Rect board = GetNameBoardRect();
  Blend(nameBoard_, nameBoardMask_, board);
  for (Seat seat = 1; seat <= 4; ++seat)
    DrawSeatScore(kSeatAnchor + seat - 1, GetCharacters().GetShortPlayerName(seat), scores_[seat]);
}

void TfrmRevivaLocation::DrawSeatScore(int32_t rectId, const std::string& name, int16_t score) {
  if (score == kBlankScore) return;
  const Rect anchor = location_.Layout().GetLocationRect(rectId);
  const Rect board = GetNameBoardRect();
  // The anchor is relative to the board: a board at 100, 50 and an anchor at 80, 10 give x 180 and
  // y 60.
  const int32_t x = anchor.left + board.left;
  const int32_t y = anchor.top + board.top;
  const QString text = FromWindows1252(name);
  location_.Buffer().Paint([&](QPainter& painter) {
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The metrics must come from the bold font, or the name's width would not match what is
    // painted.
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    painter.setPen(QColor(255, 255, 0));
    // Names end 3 pixels left of x, with the colon after them, and totals start 5 pixels right of
    // it. With x 180, a name 40 wide starts at 137 and the total at 185. drawText takes the
    // baseline, so the ascent is added to make y the top of the text.
    painter.drawText(QPoint(x - w - 3, y + metrics.ascent()), text + QLatin1Char(':'));
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QPoint(x + 5, y + metrics.ascent()), QString::number(score));
  });
}

// Element 0 is not read. The old board is erased first because the new one is blended and would
// otherwise mix with it.
void TfrmRevivaLocation::SetScoreBoardScores(const int16_t scores[5]) {
  const Rect board = GetNameBoardRect();
  location_.Erase(board);
  for (int seat = 1; seat <= 4; ++seat) scores_[seat] = scores[seat];
  DrawScoreBoard();
  location_.Show(board);
}

void TfrmRevivaLocation::HideScoreBoard() {
  // Cleared before the redraw, which draws the board only while the flag is set. The totals stay
  // stored.
  nameBoardShown_ = 0;
  location_.RedrawTable();
}

Rect TfrmRevivaLocation::GetPassArrowRect() {
  // Without a direction there is no place, and 3 would index past the tables. The first state's
  // picture gives the size for all states.
  if (arrowDirection_ > 2) return Rect{};
  LoadTableArt();
  return PositionOfSizeOf(location_.Layout().GetLocationRect(kArrowPosition[arrowDirection_]),
                          PictureRect(arrows_[arrowDirection_][0]));
}

// State 4 and direction 3 mean "leave as it is", so either value can change alone.
void TfrmRevivaLocation::Keep(uint8_t state, uint8_t direction) {
  if (state != kArrowKeepState) arrowState_ = state;
  if (direction != kArrowNoDirection) arrowDirection_ = direction;
}

void TfrmRevivaLocation::DrawPassArrow(uint8_t state, uint8_t direction) {
  Keep(state, direction);
  // States 1 to 3 use pictures 0 to 2, so ready (2) takes index 1. Hidden or out-of-range values
  // draw nothing.
  if (arrowState_ == kArrowHidden || arrowState_ > kArrowHighlighted || arrowDirection_ > 2) return;
  LoadTableArt();
  Blend(arrows_[arrowDirection_][arrowState_ - 1], arrowMasks_[arrowDirection_], GetPassArrowRect());
}

void TfrmRevivaLocation::ShowPassArrow(uint8_t state, uint8_t direction) {
  const uint8_t wanted = state == kArrowKeepState ? arrowState_ : state;
  // Returns before anything is stored: this method cannot hide the arrow, and "keep" on a hidden
  // arrow changes nothing.
  if (wanted == kArrowHidden) return;
  Keep(state, direction);
  const Rect r = GetPassArrowRect();
  TableBuffer& buffer = location_.Buffer();
  // Kept to the arrow so the character is not blended over itself.
  const auto previous = buffer.PushClipRect(r);
  location_.Erase(r);
  // The erase took the puppet's part in this area too, so it is drawn again before the arrow goes
  // on top.
  GetTablePuppets().DrawPuppet(3);
  DrawPassArrow(kArrowKeepState, kArrowNoDirection);
  buffer.PopClipRect(previous);
  location_.Show(r);
}

void TfrmRevivaLocation::HidePassArrow() {
  if (arrowState_ != kArrowHidden) {
    const Rect r = GetPassArrowRect();
    TableBuffer& buffer = location_.Buffer();
    const auto previous = buffer.PushClipRect(r);
    location_.Erase(r);
    GetTablePuppets().DrawPuppet(3);
    buffer.PopClipRect(previous);
    location_.Show(r);
  }
  // Reset last, because GetPassArrowRect needs the old direction to find the area to clean.
  arrowState_ = kArrowHidden;
  arrowDirection_ = kArrowNoDirection;
}
