/*
 * Draws one cartoon frame by laying out a skeleton for the view and painting body parts over each
 * other from back to front. Render() drives it all: MakeRig() fixes the canvas and proportions,
 * PoseArm() turns an arm pose into joints, and the Draw methods paint from those values. Most
 * positions are given in head radii through Rig::At(), so faces scale with the head, while the
 * torso and many arm positions are in canvas pixels. Painting order is what hides the joins, and
 * the head parts share a transform of their own for nod and tilt.
 */
#include "figure.h"

#include <QtMath>
#include <algorithm>

namespace reviva::chars {

namespace {

// With y pointing down, a positive angle turns clockwise on screen, the same sense as
// QPainter::rotate. For example (0, -10), which points up, becomes (10, 0) at 90 degrees.
QPointF Rotated(QPointF v, double degrees) {
  const double a = qDegreesToRadians(degrees);
  return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// Fades the last rows to nothing along a smoothstep curve. With rows = 28, the first faded row has
// t = 28/29 and keeps about 99.7 percent, while the last has t = 1/29 and an opaque pixel drops to
// 0. Zero rows leaves the image alone, and the max() keeps y from going negative when rows exceeds
// the height.
void FadeBottom(QImage& image, int rows) {
  const int h = image.height();
  for (int y = std::max(0, h - rows); y < h; ++y) {
    const double t = double(h - y) / (rows + 1);
    const double k = t * t * (3 - 2 * t);
    // Reading a row as QRgb needs a 32-bit format. The pixels are premultiplied, so red, green and
    // blue must shrink with alpha; scaling alpha alone would leave colours larger than their
    // alpha, which is not a valid premultiplied value.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      line[x] = qRgba(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k), int(qAlpha(c) * k));
    }
  }
}

}  // namespace

// Index 0 is the image-left eye. Frontal eyes sit evenly at -0.36 and 0.36; in the turned view the
// face shift of 0.30 puts them at 0.03 and 0.54, closer together and to the right.
QPointF Rig::EyeCentre(int i) const {
  if (turn == 0) return At(i == 0 ? -0.36 : 0.36, -0.02);
  return At(FaceShift() + (i == 0 ? -0.27 : 0.24), -0.04);
}

// The far eye is narrowed by a fifth when turned: with hr = 62 the near one is 11.8 pixels wide
// from its centre and the far one 9.4.
double Rig::EyeRx(int i) const { return 0.19 * hr * (i == 1 ? 1 - 0.2 * turn : 1.0); }

Rig Figure::MakeRig(View view) const {
  Rig r;
  r.view = view;
  if (view == View::Side) {
    r.canvas = QSize(217, 335);
    r.turn = 1;
    r.hr = 62 * headScale_;
    r.hry = 64 * headScale_;
    // Adding hry keeps the top of the head at y = 34 for any headScale_, so a bigger head grows
    // downward over the neck and torso instead of off the canvas. At scale 1 the centre is at 98
    // and the chin at 162, just above the torso top of 164.
    r.head = QPointF(110, 34 + r.hry);
    r.torsoTop = 164;
    r.torsoBottom = 335;
    const double cx = 108;
    // build_ widens the torso and shoulders around cx and leaves heights, arm thickness and hand
    // size as they are.
    r.torsoTopLeft = cx - 62 * build_;
    r.torsoTopRight = cx + 62 * build_;
    r.torsoBottomLeft = cx - 82 * build_;
    r.torsoBottomRight = cx + 82 * build_;
    r.shoulder[0] = QPointF(cx - 50 * build_, 192);
    r.shoulder[1] = QPointF(cx + 50 * build_, 190);
    r.arm = 28;
    r.hand = 14;
    r.fade = 28;
  } else {
    r.canvas = QSize(168, 165);
    r.turn = 0;
    r.hr = 44 * headScale_;
    r.hry = 45 * headScale_;
    r.head = QPointF(84, 12 + r.hry);
    r.torsoTop = 104;
    r.torsoBottom = 165;
    const double cx = 84;
    r.torsoTopLeft = cx - 48 * build_;
    r.torsoTopRight = cx + 48 * build_;
    r.torsoBottomLeft = cx - 68 * build_;
    r.torsoBottomRight = cx + 68 * build_;
    r.shoulder[0] = QPointF(cx - 40 * build_, 124);
    r.shoulder[1] = QPointF(cx + 40 * build_, 124);
    r.arm = 20;
    r.hand = 11;
    r.fade = 16;
  }
  return r;
}

// Side 0 is the image-left arm and side 1 the image-right one. The resting joints are set first
// and a pose replaces what differs, so an arm that a pose does not mention stays at rest. front
// keeps its default of true here, which puts both arms over the torso and head.
ArmPose Figure::PoseArm(const Rig& r, Arms arms, int side) const {
  ArmPose a;
  const QPointF s = r.shoulder[side];
  const QPointF h = r.head;
  a.shoulder = s;
  if (r.view == View::Side) {
    const QPointF restElbow = side == 0 ? s + QPointF(-12, 66) : s + QPointF(16, 62);
    // The resting hands stay clear of the bottom fade. The lower one is centred at 292 and a fist
    // reaches about 13 pixels further, to 305, while the fade begins at row 335 - 28 = 307.
    const QPointF restHand = side == 0 ? QPointF(h.x() - 12, 292) : QPointF(h.x() + 30, 288);
    a.elbow = restElbow;
    a.hand = restHand;
    switch (arms) {
      case Arms::Rest:
        break;
      case Arms::Cheer:
        a.elbow = side == 0 ? s + QPointF(-38, -18) : s + QPointF(24, -24);
        a.hand = side == 0 ? QPointF(h.x() - r.hr - 12, h.y() + 6) : QPointF(h.x() + r.hr + 2, h.y() + 4);
        break;
      case Arms::Crossed:
        a.elbow = side == 0 ? s + QPointF(-8, 62) : s + QPointF(14, 60);
        // Each hand goes to the opposite shoulder's side. At build_ 1 the left hand lands at x =
        // 160 and the right one at 64; side 1 is painted second, so its forearm lies on top.
        a.hand = side == 0 ? QPointF(r.shoulder[1].x() + 2, 238) : QPointF(r.shoulder[0].x() + 6, 246);
        break;
      case Arms::Raise:
        if (side == 1) {
          a.elbow = s + QPointF(22, -46);
          a.hand = QPointF(s.x() + 16, h.y() - 40);
          a.kind = ArmPose::Open;
        } else {
          a.hand = QPointF(h.x() + 4, 278);
        }
        break;
      case Arms::Palm:
        if (side == 1) {
          a.elbow = s + QPointF(20, -24);
          // Puts the hand on the face, which works because front arms are painted after the head.
          // The point comes from the untilted rig, so the hand does not follow the frame's nod or
          // tilt.
          a.hand = r.At(r.FaceShift() + 0.12, -0.10);
          a.kind = ArmPose::Flat;
        }
        break;
    }
  } else {
    // m points outward from the body, so one formula serves both sides. At rest the hand would be
    // at y = 124 + 72 = 196, below the 165-pixel canvas, hence Hidden; a pose that brings a hand
    // into view must also set its kind.
    const double m = side == 0 ? -1 : 1;
    a.elbow = s + QPointF(m * 10, 40);
    a.hand = s + QPointF(-m * 4, 72);
    a.kind = ArmPose::Hidden;
    switch (arms) {
      case Arms::Rest:
        break;
      case Arms::Cheer:
        a.elbow = s + QPointF(m * 24, -10);
        a.hand = QPointF(h.x() + m * (r.hr + 15), h.y() + 4);
        a.kind = ArmPose::Fist;
        break;
      case Arms::Crossed:
        a.elbow = s + QPointF(m * 4, 38);
        a.hand = side == 0 ? QPointF(r.shoulder[1].x() - 6, 144) : QPointF(r.shoulder[0].x() + 6, 148);
        a.kind = ArmPose::Fist;
        break;
      case Arms::Raise:
        if (side == 1) {
          a.elbow = s + QPointF(22, -20);
          a.hand = QPointF(s.x() + 16, h.y() - 16);
          a.kind = ArmPose::Open;
        }
        break;
      case Arms::Palm:
        if (side == 1) {
          a.elbow = s + QPointF(20, -8);
          a.hand = r.At(0.12, -0.12);
          a.kind = ArmPose::Flat;
        }
        break;
    }
  }
  return a;
}

QImage Figure::Render(const FrameSpec& f) const {
  const Rig rig = MakeRig(f.view);
  QImage image(rig.canvas, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The lean turns about a point 30 pixels below the canvas, so the upper body swings while the
  // base hardly moves. In the Side view at 5 degrees the head centre shifts about 23 pixels and
  // the bottom edge under 3. The translations around the rotation move the pivot to the origin and
  // back.
  const QPointF pivot((rig.torsoBottomLeft + rig.torsoBottomRight) / 2, rig.canvas.height() + 30);
  p.translate(pivot);
  p.rotate(f.lean);
  p.translate(-pivot);

  const ArmPose arms[2] = {PoseArm(rig, f.arms, 0), PoseArm(rig, f.arms, 1)};
  DrawBehind(p, rig, f);
  for (int side = 0; side < 2; ++side)
    if (!arms[side].front) DrawArm(p, rig, arms[side], side);
  DrawNeck(p, rig, f);
  DrawTorso(p, rig, f);
  DrawTorsoDetails(p, rig, f);

  // Everything up to restore() moves as one head. The nod is applied before the pivot is set, so
  // the tilt turns about the neck in its lowered position. Without the restore, arms and prop
  // would nod and tilt as well.
  p.save();
  const QPointF neck(rig.head.x(), rig.head.y() + rig.hry * 0.9);
  p.translate(0, f.nod * rig.hry);
  p.translate(neck);
  p.rotate(f.tilt);
  p.translate(-neck);
  DrawHeadBack(p, rig, f);
  DrawHead(p, rig, f);
  DrawFaceUnder(p, rig, f);
  DrawEyes(p, rig, f);
  DrawBrows(p, rig, f);
  DrawNose(p, rig, f);
  DrawMouth(p, rig, f);
  DrawFaceOver(p, rig, f);
  DrawHeadTop(p, rig, f);
  p.restore();

  for (int side = 0; side < 2; ++side)
    if (arms[side].front) DrawArm(p, rig, arms[side], side);
  DrawProp(p, rig, f);
  // The painter has to finish before the pixels are edited directly. Fading last covers arms and
  // prop too, and works on canvas rows, so the fade stays level however far the figure leans.
  p.end();
  FadeBottom(image, int(rig.fade));
  return image;
}

void Figure::DrawNeck(QPainter& p, const Rig& r, const FrameSpec&) const {
  // The neck starts inside the head and ends 14 pixels below the torso top, so the torso and head
  // painted later cover both ends.
  const QRectF neck(r.head.x() - 0.28 * r.hr, r.head.y() + 0.55 * r.hry, 0.56 * r.hr,
                    r.torsoTop - r.head.y() - 0.55 * r.hry + 14);
  Toon(p, RoundRect(neck, 6), skin_, {4, 0, 2});
}

QPainterPath Figure::TorsoPath(const Rig& r) const {
  const double rad = r.view == View::Side ? 36 : 24;
  // The outline runs 6 pixels past the canvas, which keeps the bottom edge line out of an upright
  // picture.
  const double top = r.torsoTop, bottom = r.canvas.height() + 6;
  QPainterPath path;
  path.moveTo(r.torsoTopLeft - 4, top + rad);
  path.quadTo(r.torsoTopLeft, top, r.torsoTopLeft + rad, top);
  path.lineTo(r.torsoTopRight - rad, top);
  path.quadTo(r.torsoTopRight, top, r.torsoTopRight + 4, top + rad);
  path.cubicTo(r.torsoTopRight + 10, top + rad * 2.2, r.torsoBottomRight, bottom - 40, r.torsoBottomRight, bottom);
  path.lineTo(r.torsoBottomLeft, bottom);
  path.cubicTo(r.torsoBottomLeft, bottom - 40, r.torsoTopLeft - 10, top + rad * 2.2, r.torsoTopLeft - 4, top + rad);
  path.closeSubpath();
  return path;
}

void Figure::DrawTorso(QPainter& p, const Rig& r, const FrameSpec&) const {
  Toon(p, TorsoPath(r), shirt_, {r.view == View::Side ? 12.0 : 8.0, 3, 2});
}

void Figure::DrawHead(QPainter& p, const Rig& r, const FrameSpec&) const {
  // Frontal ears are painted before the head, which covers their inner part. In the turned view
  // the single near ear lies within the head's outline at -0.74, so it must be painted after the
  // head to be seen.
  if (ears_ && r.turn == 0) {
    for (int m : {-1, 1}) Toon(p, Ellipse(r.At(m * 0.96, 0.08), 0.17 * r.hr, 0.22 * r.hry), skin_, {3, 1, 2});
  }
  Toon(p, Ellipse(r.head, r.hr, r.hry), skin_, {0.14 * r.hr, 3, 2});
  if (ears_ && r.turn > 0) {
    const QPointF ear = r.At(-0.74, 0.08);
    Toon(p, Ellipse(ear, 0.15 * r.hr, 0.21 * r.hry), skin_, {3, 1, 2});
    QPainterPath fold;
    fold.moveTo(ear + QPointF(0.05 * r.hr, -0.12 * r.hry));
    fold.quadTo(ear + QPointF(-0.08 * r.hr, 0), ear + QPointF(0.04 * r.hr, 0.12 * r.hry));
    Line(p, fold, skin_.line, 1.6);
  }
  if (blush_) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x70, 0x70, 70));
    for (int i = 0; i < 2; ++i) {
      const QPointF e = r.EyeCentre(i);
      p.drawEllipse(QPointF(e.x() + (i == 0 ? -0.04 : 0.06) * r.hr, r.At(0, 0.32).y()),
                    0.13 * r.hr * (i == 1 ? 1 - 0.3 * r.turn : 1), 0.08 * r.hry);
    }
    p.restore();
  }
}

// Closed and Happy are simple strokes and return early. Open, Attention and Sad go on to the full
// eyeball, where face.attention decides the gaze.
void Figure::DrawEye(QPainter& p, const Rig& r, int i, const Face& face) const {
  const QPointF c = r.EyeCentre(i);
  const double rx = r.EyeRx(i), ry = r.EyeRy();
  const QColor line = QColor(0x24, 0x18, 0x14);
  switch (face.eyes) {
    case Eyes::Closed: {
      QPainterPath lid;
      lid.moveTo(c + QPointF(-rx, -0.05 * ry));
      lid.quadTo(c + QPointF(0, 0.6 * ry), c + QPointF(rx, -0.05 * ry));
      Line(p, lid, line, 2.6);
      QPainterPath lash;
      lash.moveTo(c + QPointF(-rx, -0.05 * ry));
      lash.lineTo(c + QPointF(-rx - 0.25 * rx, -0.3 * ry));
      lash.moveTo(c + QPointF(rx, -0.05 * ry));
      lash.lineTo(c + QPointF(rx + 0.25 * rx, -0.3 * ry));
      Line(p, lash, line, 2.0);
      return;
    }
    case Eyes::Happy: {
      QPainterPath arc;
      arc.moveTo(c + QPointF(-rx, 0.25 * ry));
      arc.quadTo(c + QPointF(0, -0.75 * ry), c + QPointF(rx, 0.25 * ry));
      Line(p, arc, line, 3.0);
      return;
    }
    default:
      break;
  }
  const double grow = face.attention ? 1.06 : 1.0;
  const QPainterPath white = Ellipse(c, rx * grow, ry * grow);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfc, 0xfc, 0xfa));
  p.drawPath(white);
  // Iris, pupil and eyelid are cut to the white of the eye, so they may overshoot it. The save and
  // restore pair removes this clip again before the outline.
  p.setClipPath(white, Qt::IntersectClip);
  QPointF look(0, 0);
  // Without attention the gaze drops: right and slightly down in the turned view, straight down in
  // the frontal one. Sad then halves the sideways part and sets the downward part to 0.35 ry, even
  // when attention is on.
  if (!face.attention) look = r.turn > 0 ? QPointF(0.34 * rx, 0.16 * ry) : QPointF(0, 0.30 * ry);
  if (face.eyes == Eyes::Sad) look = QPointF(look.x() * 0.5, 0.35 * ry);
  const double ir = 0.64 * ry * (i == 1 && r.turn > 0 ? 0.9 : 1.0);
  const QPointF pc = c + look;
  QRadialGradient g(pc, ir);
  g.setColorAt(0, iris_.lighter(150));
  g.setColorAt(1, iris_);
  p.setBrush(g);
  p.drawEllipse(pc, ir * 0.92, ir);
  p.setBrush(QColor(0x10, 0x0c, 0x0a));
  p.drawEllipse(pc, ir * 0.5, ir * 0.55);
  p.setBrush(Qt::white);
  p.drawEllipse(pc + QPointF(-0.32 * ir, -0.38 * ir), ir * 0.3, ir * 0.3);
  if (face.attention) p.drawEllipse(pc + QPointF(0.34 * ir, 0.3 * ir), ir * 0.14, ir * 0.14);
  if (face.eyes == Eyes::Sad) {
    // Heavy upper lid, lower at the outer corner.
    const double outer = (i == 0) ? -1 : 1;
    QPainterPath lid;
    lid.moveTo(c + QPointF(-rx * 1.3, -ry * 1.3));
    lid.lineTo(c + QPointF(rx * 1.3, -ry * 1.3));
    // For eye 0, outer is -1: the lid edge is 0.30 ry above the centre at the inner right and 0.20
    // ry below it at the outer left. Eye 1 mirrors this.
    lid.lineTo(c + QPointF(rx * 1.3, -ry * (0.05 - 0.25 * outer)));
    lid.lineTo(c + QPointF(-rx * 1.3, -ry * (0.05 + 0.25 * outer)));
    lid.closeSubpath();
    p.setBrush(skin_.dark);
    p.drawPath(lid);
    p.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(rx * 1.3, -ry * (0.05 - 0.25 * outer)), c + QPointF(-rx * 1.3, -ry * (0.05 + 0.25 * outer)));
  }
  p.restore();
  // Drawn after the restore, since the clip would cut away the outer half of the stroke.
  Line(p, white, line, 2.0);
  // A darker upper lash line gives the eye weight.
  QPainterPath lash;
  // Qt measures arc angles anticlockwise from three o'clock, so 20 plus a sweep of 140 covers the
  // top of the eye.
  lash.arcMoveTo(QRectF(c.x() - rx * grow, c.y() - ry * grow, 2 * rx * grow, 2 * ry * grow), 20);
  lash.arcTo(QRectF(c.x() - rx * grow, c.y() - ry * grow, 2 * rx * grow, 2 * ry * grow), 20, 140);
  Line(p, lash, line, 3.0);
}

void Figure::DrawEyes(QPainter& p, const Rig& r, const FrameSpec& f) const {
  for (int i = 0; i < 2; ++i) DrawEye(p, r, i, f.face);
}

void Figure::DrawBrow(QPainter& p, const Rig& r, int i, Brows brows, QColor colour, double thickness) const {
  const QPointF e = r.EyeCentre(i);
  const double rx = r.EyeRx(i), ry = r.EyeRy();
  const double up = brows == Brows::Raised ? 0.10 * r.hry : 0.0;
  // The brow's base line is 0.38 hry above the eye centre, or 0.48 when raised. Worried lifts the
  // inner end by 0.09 and drops the outer end by 0.05, a slope of about 9 pixels with hry = 64.
  const QPointF c = e + QPointF(0, -ry - 0.13 * r.hry - up);
  // Inner end: toward the other eye.
  const double inner = i == 0 ? 1 : -1;
  double innerLift = 0, outerLift = 0, arch = 0.05 * r.hry;
  if (brows == Brows::Worried) {
    innerLift = 0.09 * r.hry;
    outerLift = -0.03 * r.hry;
    arch = 0.0;
  } else if (brows == Brows::Raised) {
    arch = 0.08 * r.hry;
  }
  const QPointF a = c + QPointF(inner * rx * 1.0, -innerLift);
  const QPointF b = c + QPointF(-inner * rx * 1.05, -outerLift + 0.02 * r.hry);
  QPainterPath brow;
  brow.moveTo(a);
  brow.quadTo((a + b) / 2 + QPointF(0, -arch * 1.6), b);
  // The darker stroke is 2 wider and goes first, so a thin rim shows around the brow colour.
  Line(p, brow, colour.darker(160), thickness + 2);
  Line(p, brow, colour, thickness);
}

void Figure::DrawBrows(QPainter& p, const Rig& r, const FrameSpec& f) const {
  for (int i = 0; i < 2; ++i) DrawBrow(p, r, i, f.face.brows, browColour_, 0.07 * r.hry);
}

void Figure::DrawNose(QPainter& p, const Rig& r, const FrameSpec&) const {
  const QPointF c = r.NoseCentre();
  if (r.turn > 0) {
    Toon(p, Ellipse(c + QPointF(0.04 * r.hr, 0), 0.13 * r.hr, 0.12 * r.hry), skin_, {3, 1.5, 2});
  } else {
    Toon(p, Ellipse(c, 0.10 * r.hr, 0.08 * r.hry), skin_, {2.5, 1.2, 1.8});
  }
}

// w sets the width and h, a head radius from DrawMouth(), sets the heights, so the two scale
// separately. Grin and Laugh exceed w: a half width of 0.60 w makes the grin 1.2 w across.
void Figure::DrawMouthShape(QPainter& p, QPointF c, double w, double h, Mouth mouth, QColor lips) const {
  const QColor inside(0x5c, 0x1a, 0x22);
  const QColor tongue(0xe8, 0x6a, 0x78);
  const QColor line = lips.darker(170);
  auto openShape = [&](double halfWidth, double top, double depth, bool teeth, bool tongueOn) {
    QPainterPath m;
    m.moveTo(c + QPointF(-halfWidth, top));
    m.quadTo(c + QPointF(0, top - 0.03 * h), c + QPointF(halfWidth, top));
    m.cubicTo(c + QPointF(halfWidth, top + depth * 0.9), c + QPointF(halfWidth * 0.4, top + depth),
              c + QPointF(0, top + depth));
    m.cubicTo(c + QPointF(-halfWidth * 0.4, top + depth), c + QPointF(-halfWidth, top + depth * 0.9),
              c + QPointF(-halfWidth, top));
    m.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawPath(m);
    p.setClipPath(m, Qt::IntersectClip);
    if (teeth) {
      p.setBrush(QColor(0xfc, 0xfb, 0xf4));
      // The strip starts above the lip and the clip trims it, leaving teeth over the top 28
      // percent of the opening. The tongue is centred at 95 percent of the depth, so mainly its
      // upper half shows.
      p.drawRect(QRectF(c.x() - halfWidth, c.y() + top - 0.05 * h, 2 * halfWidth, 0.05 * h + depth * 0.28));
    }
    if (tongueOn) {
      p.setBrush(tongue);
      p.drawEllipse(c + QPointF(0, top + depth * 0.95), halfWidth * 0.62, depth * 0.42);
    }
    p.restore();
    Line(p, m, line, 2.0);
  };
  switch (mouth) {
    case Mouth::Rest: {
      QPainterPath s;
      s.moveTo(c + QPointF(-w / 2, -0.02 * h));
      s.quadTo(c + QPointF(0, 0.11 * h), c + QPointF(w / 2, -0.02 * h));
      Line(p, s, line, 2.4);
      break;
    }
    case Mouth::Half:
      openShape(w * 0.36, -0.02 * h, 0.14 * h, false, true);
      break;
    case Mouth::Open:
      openShape(w * 0.40, -0.05 * h, 0.27 * h, true, true);
      break;
    case Mouth::Grin:
      openShape(w * 0.60, -0.04 * h, 0.17 * h, true, false);
      break;
    case Mouth::Laugh:
      openShape(w * 0.58, -0.06 * h, 0.30 * h, true, true);
      break;
    case Mouth::Frown: {
      QPainterPath s;
      s.moveTo(c + QPointF(-w * 0.42, 0.07 * h));
      s.quadTo(c + QPointF(0, -0.07 * h), c + QPointF(w * 0.42, 0.07 * h));
      Line(p, s, line, 2.6);
      break;
    }
    case Mouth::Wavy: {
      QPainterPath s;
      s.moveTo(c + QPointF(-w * 0.45, 0.02 * h));
      // Four pieces of 0.225 w run from -0.45 w to 0.45 w. Odd ones bend up and even ones down,
      // which makes the wave.
      for (int k = 1; k <= 4; ++k)
        s.quadTo(c + QPointF(-w * 0.45 + (k - 0.5) * w * 0.225, (k % 2 ? -0.06 : 0.08) * h),
                 c + QPointF(-w * 0.45 + k * w * 0.225, 0.01 * h));
      Line(p, s, line, 2.4);
      break;
    }
  }
}

void Figure::DrawMouth(QPainter& p, const Rig& r, const FrameSpec& f) const {
  DrawMouthShape(p, r.MouthCentre(), r.MouthWidth(), r.hry, f.face.mouth, lipColour_);
}

void Figure::DrawArm(QPainter& p, const Rig& r, const ArmPose& a, int side) const {
  // The sleeve goes first so that the hand covers its end.
  Toon(p, Limb({a.shoulder, a.elbow, a.hand}, r.arm), sleeve_, {r.arm * 0.22, 2, 2});
  DrawHand(p, r, a, side);
}

void Figure::DrawHand(QPainter& p, const Rig& r, const ArmPose& a, int) const {
  const double h = r.hand;
  switch (a.kind) {
    case ArmPose::Hidden:
      return;
    case ArmPose::Fist:
      Toon(p, Ellipse(a.hand, h, h * 0.92), skin_, {h * 0.3, 1.5, 2});
      return;
    case ArmPose::Flat: {
      // The fingers point to image left, stacked from -0.55 h to 0.53 h. Uniting them with the
      // palm gives one shape, so no outlines appear inside the hand.
      QPainterPath palm = Ellipse(a.hand, h * 1.35, h * 0.8);
      for (int k = 0; k < 4; ++k)
        palm = palm.united(
            Ellipse(a.hand + QPointF(-h * 1.5 + k * 0.1 * h, -h * 0.55 + k * h * 0.36), h * 0.55, h * 0.22));
      Toon(p, palm, skin_, {h * 0.25, 1.5, 2});
      return;
    }
    case ArmPose::Open: {
      QPainterPath palm = Ellipse(a.hand, h * 0.95, h * 1.05);
      for (int k = 0; k < 4; ++k) {
        // Fingers fan out at -33, -13, 7 and 27 degrees from upright, with tips 1.45 h from the
        // centre, about 20 pixels for h = 14. The thumb is added afterwards on the image-left
        // side.
        const QPointF tip = a.hand + Rotated(QPointF(0, -h * 1.45), -33 + k * 20);
        palm = palm.united(Limb({a.hand + Rotated(QPointF(0, -h * 0.5), -33 + k * 20), tip}, h * 0.48));
      }
      palm = palm.united(Limb({a.hand + QPointF(-h * 0.5, h * 0.2), a.hand + QPointF(-h * 1.35, -h * 0.2)}, h * 0.5));
      Toon(p, palm, skin_, {h * 0.22, 1.5, 2});
      return;
    }
  }
}

}  // namespace reviva::chars
