/*
 * Draws the mascot and game-over frames of a sequence, each centred across the client area, and
 * forwards score and trick card requests to the view's own parts. Each frame goes erase, blend,
 * show, with its art taken from a cache. Only the frame's own area is erased, so successive frames
 * replace each other fully when they have the same size.
 */
#include "screensequencecanvas.h"

#include "blitsprite.h"
#include "dibimage.h"
#include "layoutrect.h"
#include "location.h"
#include "screentableview.h"
#include "tablepuppets.h"

namespace {

// A pop-up picture's mask is the program bitmap this far after it.
constexpr int16_t kMaskOffset = 25;
constexpr int32_t kMascotTop = 220;
constexpr int32_t kGameOverTop = 200;
// The game-over area reaches this far below its picture.
constexpr int32_t kGameOverBelow = 20;

}  // namespace

void ScreenSequenceCanvas::SetScoreBoardScores(const int16_t scores[5]) {
  view_.RevivaLocation().SetScoreBoardScores(scores);
}

void ScreenSequenceCanvas::EraseTrickCard(Seat seat) { view_.Cards().EraseTrickCard(seat); }

// The frame number is the bitmap id: frame 500 would take its mask from 525. A missing bitmap is
// cached as well, and references into a std::map stay valid when more frames are added.
const ScreenSequenceCanvas::Picture& ScreenSequenceCanvas::Frame(int16_t frame) {
  auto found = frames_.find(frame);
  if (found != frames_.end()) return found->second;
  const reviva::res::ResourceModule& program = view_.Location().Program();
  // A missing bitmap is an empty picture, and blitting it draws nothing.
  Picture loaded{DibToPicture(program.Bitmap(uint32_t(frame))),
                 DibToMask(program.Bitmap(uint32_t(frame + kMaskOffset)))};
  return frames_.emplace(frame, std::move(loaded)).first->second;
}

Rect ScreenSequenceCanvas::CentredAt(const QImage& picture, int32_t top) {
  const Rect client = view_.GetClientRect();
  // A client width of 800 and a picture 200 wide give left 300; a wider picture gets a negative
  // left and overhangs both sides.
  const int32_t left = (RectWidth(client) - picture.width()) / 2;
  return Rect{left, top, left + picture.width(), top + picture.height()};
}

void ScreenSequenceCanvas::ShowMascotFrame(int16_t frame) {
  const Picture& art = Frame(frame);
  // Returning before the erase leaves the previous frame on the table.
  if (art.picture.isNull()) return;
  const Rect at = CentredAt(art.picture, kMascotTop);
  TfrmLocation& location = view_.Location();
  location.Erase(at);
  location.Buffer().BlitSprite(art.picture, &art.mask, kBlitBlend, at,
                               GetPictureRect(art.picture.width(), art.picture.height()));
  location.Show(at);
}

void ScreenSequenceCanvas::ShowGameOverFrame(int16_t frame) {
  const Picture& art = Frame(frame);
  if (art.picture.isNull()) return;
  const Rect at = CentredAt(art.picture, kGameOverTop);
  // The bottom adds 220, which is the top of 200 plus 20 below: a picture 100 high ends at 300 and
  // the area at 320.
  const Rect area{at.left, kGameOverTop, at.right, art.picture.height() + kMascotTop};
  TfrmLocation& location = view_.Location();
  TableBuffer& buffer = location.Buffer();
  location.Erase(area);
  const auto previous = buffer.PushClipRect(area);
  // The erase also removed piles and puppet parts in this area. They are drawn again under the
  // picture, clipped so nothing outside is blended twice.
  view_.Cards().DrawTrickPilesToBuffer();
  GetTablePuppets().DrawPuppet(3);
  buffer.BlitSprite(art.picture, &art.mask, kBlitBlend, at, GetPictureRect(art.picture.width(), art.picture.height()));
  buffer.PopClipRect(previous);
  location.Show(area);
}
