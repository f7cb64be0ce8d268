/*
 * Turns each slot into a pose for the figure to render and collects the images of one position in
 * a map keyed by slot. RenderPosition picks the view from the position offset, asks SpecFor for
 * each pose and flips the result for offset 4. StackFrames serves callers that need two such
 * frames in one sheet.
 */
#include "frameset.h"

#include <QPainter>

namespace reviva::chars {

FrameSpec SpecFor(Slot slot, View view) {
  // Slots start from the default spec and change only what they name, so Body is the neutral
  // frame, and Closed, Attention and the two mouths differ from it in the face alone.
  FrameSpec f;
  f.view = view;
  const double side = view == View::Side ? 1.0 : 0.0;
  switch (slot) {
    case Slot::Body:
      break;
    case Slot::Closed:
      f.face.eyes = Eyes::Closed;
      break;
    case Slot::Attention:
      f.face.attention = true;
      f.face.brows = Brows::Raised;
      break;
    case Slot::Mouth1:
      f.face.mouth = Mouth::Half;
      break;
    case Slot::Mouth2:
      f.face.mouth = Mouth::Open;
      break;
    case Slot::Pose1:  // pleased: arms up, leaning in
      f.arms = Arms::Cheer;
      f.face = {Eyes::Happy, Mouth::Grin, Brows::Raised, false};
      f.lean = 2 * side;
      // side is 1 or 0, so one term drops out: the tilt is 3 in the side view and -5 in the front
      // view, where the lean is 0.
      f.tilt = 3 * side + (1 - side) * -5;
      break;
    case Slot::Pose2:  // glum: arms crossed, head down
      f.arms = Arms::Crossed;
      f.face = {Eyes::Sad, Mouth::Frown, Brows::Worried, false};
      f.lean = -3 * side;
      f.tilt = -5 * side + (1 - side) * 4;
      f.nod = 0.05;
      break;
    case Slot::Gesture1:  // a laugh with a raised hand
      f.arms = Arms::Raise;
      f.face = {Eyes::Happy, Mouth::Laugh, Brows::Raised, false};
      f.lean = 2 * side;
      f.tilt = -7 * side + (1 - side) * -6;
      break;
    case Slot::Gesture2:  // a face-palm
      f.arms = Arms::Palm;
      f.face = {Eyes::Closed, Mouth::Wavy, Brows::Worried, false};
      f.lean = 3 * side;
      f.tilt = 8 * side + (1 - side) * 6;
      f.nod = 0.06;
      break;
  }
  return f;
}

QString SlotName(Slot slot) {
  switch (slot) {
    case Slot::Body:
      return "body";
    case Slot::Closed:
      return "closed eyes";
    case Slot::Attention:
      return "attention";
    case Slot::Mouth1:
      return "mouth 1";
    case Slot::Mouth2:
      return "mouth 2";
    case Slot::Pose1:
      return "pose 1";
    case Slot::Pose2:
      return "pose 2";
    case Slot::Gesture1:
      return "gesture 1";
    case Slot::Gesture2:
      return "gesture 2";
  }
  return {};
}

View PositionView(int off) { return off == 2 ? View::Front : View::Side; }

std::map<Slot, QImage> RenderPosition(const Figure& figure, int off) {
  std::map<Slot, QImage> frames;
  for (Slot s : kSlots) {
    const QImage image = figure.Render(SpecFor(s, PositionView(off)));
    // The flip happens after rendering, so positions taken from the figure's rig must be flipped
    // separately for offset 4.
    frames[s] = off == 4 ? image.mirrored(true, false) : image;
  }
  return frames;
}

QImage StackFrames(const QImage& top, const QImage& bottom) {
  // Two frames of 44 rows make a sheet of 89, the second starting at row 45. The width is the top
  // frame's, so a wider bottom frame would be cut.
  QImage sheet(top.width(), top.height() + 1 + bottom.height(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.drawImage(0, 0, top);
  p.drawImage(0, top.height() + 1, bottom);
  return sheet;
}

}  // namespace reviva::chars
