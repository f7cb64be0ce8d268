// Bem: a round brass robot with lamp eyes and a little antenna.
#include "cast.h"

namespace reviva::chars {
namespace {

// A Figure whose overrides each paint one part from the coordinates in the Rig, so that the
// proportions follow the view. Expression comes in through FrameSpec; the object itself holds only
// colours and build.
class Bem : public Figure {
 public:
  // Sets the Figure fields that differ for a robot. The ears are off because DrawHead puts bolts
  // in their place.
  Bem() {
    skin_ = Tone::Of(QColor(0x9c, 0xa6, 0xb2));  // steel hands
    shirt_ = Tone::Of(QColor(0xc9, 0xa2, 0x4a));
    sleeve_ = Tone::Of(QColor(0x8e, 0x98, 0xa4));
    browColour_ = QColor(0x6a, 0x56, 0x30);
    build_ = 1.06;
    ears_ = false;
  }

  Rig MakeRig(View view) const override {
    // Room above the head for the antenna.
    Rig r = Figure::MakeRig(view);
    // The front head shrinks by 12 percent and moves down 14, as y grows downwards; the side view
    // keeps its size and moves down 6. DrawHeadTop needs this space, since its antenna rises to
    // -1.38.
    if (view == View::Front) {
      r.hr *= 0.88;
      r.hry *= 0.88;
      r.head.ry() += 14;
    } else {
      r.head.ry() += 6;
    }
    return r;
  }

 protected:
  Tone brass_ = Tone::Of(QColor(0xcf, 0xa6, 0x4c));
  Tone plate_ = Tone::Of(QColor(0xe8, 0xd2, 0x94));
  Tone steel_ = Tone::Of(QColor(0x8e, 0x98, 0xa4));

  // The top edge at -0.92 is also the foot of the antenna in DrawHeadTop, so change the two
  // together.
  QPainterPath HeadPath(const Rig& r) const {
    return RoundRect(QRectF(r.At(-1.0, -0.92), r.At(1.0, 0.92)), 0.42 * r.hr);
  }

  void DrawNeck(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // Each ring is 0.14 high but only 0.12 below the last, so they overlap. The first starts at
    // 0.84, inside the head's lower edge at 0.92, and leaves no gap.
    for (int k = 0; k < 3; ++k) {
      const QRectF ring(r.head.x() - 0.34 * r.hr, r.head.y() + 0.84 * r.hry + k * 0.12 * r.hry, 0.68 * r.hr,
                        0.14 * r.hry);
      Toon(p, RoundRect(ring, 4), steel_, {2, 1, 1.6});
    }
  }

  void DrawTorso(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // A round barrel of a body.
    const bool side = r.view == View::Side;
    const double cx = (r.torsoTopLeft + r.torsoTopRight) / 2;
    const double w = (r.torsoBottomRight - r.torsoBottomLeft) / 2;
    // Centred on the torso's top edge but as wide as its bottom one. At 1.2 canvas heights, the
    // rounded lower corners fall below the picture for a torsoTop on the canvas.
    QPainterPath barrel = RoundRect(QRectF(cx - w, r.torsoTop, 2 * w, r.canvas.height() * 1.2), side ? 64 : 40);
    Toon(p, barrel, brass_, {side ? 14.0 : 9.0, 3, 2});
    // Rivets round the top.
    p.save();
    p.setPen(Qt::NoPen);
    // Seven rivets spread over 0.7 w to each side. The middle one, k = 3, sits highest; in the
    // front view it lies 9 below the top and the end ones 15, following the rounded shoulders.
    for (int k = 0; k < 7; ++k) {
      const double x = cx - w * 0.7 + k * w * 1.4 / 6;
      const QPointF c(x, r.torsoTop + (side ? 14 : 9) + std::abs(k - 3) * (side ? 3 : 2));
      p.setBrush(brass_.dark);
      p.drawEllipse(c, side ? 3.2 : 2.4, side ? 3.2 : 2.4);
      p.setBrush(brass_.light);
      p.drawEllipse(c + QPointF(-0.8, -0.8), 1.2, 1.2);
    }
    p.restore();
    // Chest panel with a gauge and three lights.
    const double s = side ? 1.0 : 0.66;
    const QPointF pc(cx + (side ? 14 : 0), r.torsoTop + 70 * s);
    Toon(p, RoundRect(QRectF(pc.x() - 44 * s, pc.y() - 30 * s, 88 * s, 62 * s), 12 * s), plate_, {4, 1, 2});
    const QPointF gauge = pc + QPointF(-16 * s, -2 * s);
    Toon(p, Ellipse(gauge, 18 * s, 18 * s), Tone::Of(QColor(0xfa, 0xf6, 0xe8)), {3, 0, 2});
    Line(
        p,
        [&] {
          QPainterPath n;
          n.moveTo(gauge);
          n.lineTo(gauge + QPointF(10 * s, -10 * s));
          return n;
        }(),
        QColor(0xc0, 0x30, 0x30), 2.2);
    const QColor lights[] = {QColor(0xff, 0x5a, 0x4a), QColor(0xff, 0xd2, 0x3c), QColor(0x5c, 0xe0, 0x7a)};
    for (int k = 0; k < 3; ++k)
      Toon(p, Ellipse(pc + QPointF(20 * s, (-16 + k * 16) * s), 5.5 * s, 5.5 * s), Tone::Of(lights[k]),
           {1.5, 1.5, 1.6});
  }

  void DrawArm(QPainter& p, const Rig& r, const ArmPose& a, int side) const override {
    Toon(p, Limb({a.shoulder, a.elbow}, r.arm * 0.62), steel_, {3, 1, 2});
    Toon(p, Limb({a.elbow, a.hand}, r.arm * 0.62), steel_, {3, 1, 2});
    // The brass balls come after the limbs to cover their ends, and the hand comes last to cover
    // the wrist.
    Toon(p, Ellipse(a.shoulder, r.arm * 0.55, r.arm * 0.55), brass_, {3, 1, 2});
    Toon(p, Ellipse(a.elbow, r.arm * 0.42, r.arm * 0.42), brass_, {2, 1, 2});
    DrawHand(p, r, a, side);
  }

  void DrawHead(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const QPainterPath head = HeadPath(r);
    Toon(p, head, brass_, {0.14 * r.hr, 3, 2});
    // Face plate, turned toward the table in the side view.
    const double fs = r.FaceShift() * 0.8;
    // The plate narrows as the head turns: 1.6 wide at turn 0, 1.38 at turn 1.
    Toon(p, RoundRect(QRectF(r.At(fs - 0.80 + 0.12 * r.turn, -0.66), r.At(fs + 0.80 - 0.1 * r.turn, 0.78)), 0.3 * r.hr),
         plate_, {4, 1.5, 2});
    // Ear bolts.
    if (r.turn > 0) {
      Toon(p, Ellipse(r.At(-0.86, 0.05), 0.16 * r.hr, 0.2 * r.hry), steel_, {2, 1, 2});
    } else {
      // Seen from the front, each bolt straddles an edge of the head at -1 or 1.
      for (int m : {-1, 1})
        Toon(p, RoundRect(QRectF(r.At(m * 1.0 - 0.1, -0.2), r.At(m * 1.0 + 0.1, 0.3)), 3), steel_, {2, 1, 2});
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x80, 0x80, 60));
    // Faint blush below the eyes. Each spot takes its x from the eye but a fixed y, and the second
    // narrows with the turn, to 0.7 of its width at turn 1.
    for (int i = 0; i < 2; ++i)
      p.drawEllipse(QPointF(r.EyeCentre(i).x(), r.At(0, 0.36).y()), 0.12 * r.hr * (i == 1 ? 1 - 0.3 * r.turn : 1),
                    0.07 * r.hry);
    p.restore();
  }

  // Builds each lamp from back to front: rim, glass, pupil, shutter, outline and halo. Closed eyes
  // get a dull glass and neither pupil nor halo.
  void DrawEyes(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    for (int i = 0; i < 2; ++i) {
      const QPointF c = r.EyeCentre(i) + QPointF(0, 0.02 * r.hry);
      const double rx = r.EyeRx(i) * 1.18, ry = r.EyeRy() * 0.92;
      Toon(p, Ellipse(c, rx * 1.22, ry * 1.22), Tone::Of(QColor(0x5c, 0x4c, 0x32)), {2, 1, 2});
      const QPainterPath glass = Ellipse(c, rx, ry);
      const bool lit = f.face.eyes != Eyes::Closed;
      QRadialGradient g(c + QPointF(-0.2 * rx, -0.25 * ry), rx * 1.2);
      if (lit) {
        g.setColorAt(0, QColor(0xff, 0xfb, 0xe0));
        g.setColorAt(0.5, QColor(0xff, 0xe0, 0x6a));
        g.setColorAt(1, QColor(0xf0, 0xa8, 0x28));
      } else {
        g.setColorAt(0, QColor(0x8a, 0x76, 0x4a));
        g.setColorAt(1, QColor(0x5a, 0x4a, 0x2c));
      }
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawPath(glass);
      // Pupil and shutters are drawn larger than needed and cut off at the glass. The clip lasts
      // until the restore below, so the outline and the halo are not cut.
      p.setClipPath(glass, Qt::IntersectClip);
      if (lit) {
        QPointF look(0, 0);
        // With attention the pupil stays centred; otherwise it looks ahead in the side view and
        // down in the front view. Sad eyes replace either with a lower look.
        if (!f.face.attention) look = r.turn > 0 ? QPointF(0.3 * rx, 0.12 * ry) : QPointF(0, 0.28 * ry);
        if (f.face.eyes == Eyes::Sad) look = QPointF(0, 0.3 * ry);
        p.setBrush(QColor(0x7a, 0x4a, 0x10));
        p.drawEllipse(c + look, rx * 0.36, ry * 0.36);
        p.setBrush(Qt::white);
        p.drawEllipse(c + look + QPointF(-0.12 * rx, -0.14 * ry), rx * 0.14, ry * 0.14);
        if (f.face.attention) p.drawEllipse(c + QPointF(0.4 * rx, -0.45 * ry), rx * 0.12, ry * 0.12);
      }
      // Shutters: closed, happy (raised from below) and sad (lowered from above).
      p.setBrush(brass_.base);
      QPen shutterLine(brass_.line, 2);
      // The shutters share the brass of the head, so they read as lids; shutterLine then marks
      // their edge.
      if (f.face.eyes == Eyes::Closed) {
        p.drawRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        p.setPen(shutterLine);
        p.drawLine(c + QPointF(-rx, 0.1 * ry), c + QPointF(rx, 0.1 * ry));
      } else if (f.face.eyes == Eyes::Happy) {
        // The centre lies one ry below the eye and the half-height is 0.95 ry, so the top of the
        // lid stops just under the middle and the upper half stays lit.
        QPainterPath lid = Ellipse(c + QPointF(0, 1.0 * ry), rx * 1.3, ry * 0.95);
        p.drawPath(lid);
        p.setPen(shutterLine);
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
      } else if (f.face.eyes == Eyes::Sad) {
        // Tilts the lid down towards the outside. For i = 0 the left edge ends 0.2 ry below the
        // centre and the right edge 0.4 ry above it; i = 1 is the mirror image.
        const double outer = i == 0 ? -1 : 1;
        QPainterPath lid;
        lid.moveTo(c + QPointF(-rx * 1.2, -ry * 1.3));
        lid.lineTo(c + QPointF(rx * 1.2, -ry * 1.3));
        lid.lineTo(c + QPointF(rx * 1.2, -ry * (0.1 - 0.3 * outer)));
        lid.lineTo(c + QPointF(-rx * 1.2, -ry * (0.1 + 0.3 * outer)));
        lid.closeSubpath();
        p.drawPath(lid);
        p.setPen(shutterLine);
        p.drawLine(c + QPointF(rx * 1.2, -ry * (0.1 - 0.3 * outer)), c + QPointF(-rx * 1.2, -ry * (0.1 + 0.3 * outer)));
      }
      p.restore();
      Line(p, glass, QColor(0x3a, 0x2e, 0x1c), 2);
      if (lit && f.face.attention) {
        // A soft glow: the lamps brighten when Bem looks at you.
        p.save();
        // Transparent at both ends, with its peak at 0.75 of 1.6 rx, which is 1.2 rx. The glow
        // thus lies at the rim and hardly tints the glass.
        QRadialGradient halo(c, rx * 1.6);
        halo.setColorAt(0.6, QColor(0xff, 0xe8, 0x80, 0));
        halo.setColorAt(0.75, QColor(0xff, 0xe8, 0x80, 90));
        halo.setColorAt(1.0, QColor(0xff, 0xe8, 0x80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, rx * 1.6, ry * 1.6);
        p.restore();
      }
    }
  }

  void DrawBrows(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    for (int i = 0; i < 2; ++i) DrawBrow(p, r, i, f.face.brows, browColour_, 0.07 * r.hry);
  }

  void DrawNose(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const QPointF c = r.At(r.FaceShift() * 0.8 + 0.02 * r.turn, 0.22);
    Toon(p, Ellipse(c, 0.07 * r.hr, 0.07 * r.hr), steel_, {1.5, 1, 1.6});
  }

  void DrawMouth(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    // A speaker grille that lights up in waves as Bem talks.
    const QPointF c = r.At(r.FaceShift() * 0.8, 0.52);
    const double w = r.MouthWidth() * 1.25, h = 0.2 * r.hry;
    const QRectF slot(c.x() - w / 2, c.y() - h / 2, w, h);
    Toon(p, RoundRect(slot, h / 2), Tone::Of(QColor(0x3a, 0x34, 0x2c)), {0, 0, 2});
    const QColor glow(0x8c, 0xff, 0xa8);
    QPainterPath wave;
    double amp = 0;
    int bumps = 3;
    // amp is the height of the wave in slot heights and bumps the number of arcs. A new Mouth
    // value without a case would keep amp 0 and draw a flat line.
    switch (f.face.mouth) {
      case Mouth::Rest:
        amp = 0;
        break;
      case Mouth::Half:
        amp = 0.22;
        break;
      case Mouth::Open:
        amp = 0.42;
        bumps = 4;
        break;
      case Mouth::Grin:
        // A negative amp bends the single arc down into a smile; Frown uses the same arc with a
        // positive one.
        amp = -0.3;
        bumps = 1;
        break;
      case Mouth::Laugh:
        amp = 0.45;
        bumps = 5;
        break;
      case Mouth::Frown:
        amp = 0.3;
        bumps = 1;
        break;
      case Mouth::Wavy:
        amp = 0.25;
        bumps = 6;
        break;
    }
    const double x0 = slot.left() + h * 0.4, x1 = slot.right() - h * 0.4;
    wave.moveTo(x0, c.y());
    for (int k = 0; k < bumps; ++k) {
      const double a = x0 + (x1 - x0) * k / bumps, b = x0 + (x1 - x0) * (k + 1) / bumps;
      // Several arcs alternate up and down, while a single arc leaves its direction to amp.
      const double sign = (bumps == 1) ? 1 : (k % 2 ? -1 : 1);
      // A quadratic curve reaches only half way to its control point, so 2.2 gives a real height
      // of 1.1 amp. Laugh at 0.45 reaches 0.495 h, just inside the slot's half height.
      wave.quadTo((a + b) / 2, c.y() - sign * amp * h * 2.2, b, c.y());
    }
    // At rest four grille bars at the fifths of the slot replace the wave.
    if (f.face.mouth == Mouth::Rest) {
      p.save();
      p.setPen(QPen(QColor(0x6a, 0x62, 0x56), 1.6));
      for (int k = 1; k < 5; ++k) {
        const double x = slot.left() + slot.width() * k / 5;
        p.drawLine(QPointF(x, slot.top() + 3), QPointF(x, slot.bottom() - 3));
      }
      p.restore();
    } else {
      // The wide dark stroke goes first and shows as a rim around the bright one.
      Line(p, wave, glow.darker(150), 4.5);
      Line(p, wave, glow, 2.4);
    }
  }

  void DrawHeadTop(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const QPointF base = r.At(0.0, -0.92);
    const QPointF tip = r.At(0.08 * r.turn, -1.38);
    // Rod first, then the socket over its foot and the ball over its tip, so neither end shows.
    Toon(p, Limb({base, tip}, 0.07 * r.hr + 2), steel_, {1, 0, 1.6});
    Toon(p, RoundRect(QRectF(base.x() - 0.16 * r.hr, base.y() - 0.08 * r.hry, 0.32 * r.hr, 0.12 * r.hry), 3), steel_,
         {1.5, 1, 1.8});
    Toon(p, Ellipse(tip, 0.13 * r.hr, 0.13 * r.hr), Tone::Of(QColor(0xe8, 0x4a, 0x3a)), {2, 1.5, 2});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(tip + QPointF(-0.04 * r.hr, -0.04 * r.hr), 0.035 * r.hr, 0.035 * r.hr);
    p.restore();
  }
};

}  // namespace

// Bem is local to this namespace block, so callers get it only as a Figure that they own.
std::unique_ptr<Figure> MakeBemFigure() { return std::make_unique<Bem>(); }

}  // namespace reviva::chars
