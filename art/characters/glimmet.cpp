// The Glimmets: friendly plain figures holding up an empty picture frame, where a network
// player's own picture is shown. The Guy and the Gal differ in build, hair and colours.
#include "cast.h"

namespace reviva::chars {
namespace {

// The photo opening is the fixed point of this figure: PoseArm places the holding hands from it,
// DrawProp paints the frame around it, and PluginWriter exports the same rectangle. Moving it in
// PhotoOpening therefore moves all three together.
class Glimmet : public Figure {
 public:
  explicit Glimmet(bool gal) : gal_(gal) {
    if (gal) {
      skin_ = Tone::Of(QColor(0xf3, 0xcf, 0xb3));
      shirt_ = Tone::Of(QColor(0xe4, 0x6a, 0x50));
      hair_ = Tone::Of(QColor(0x3a, 0x30, 0x4e));
      browColour_ = QColor(0x3a, 0x30, 0x4e);
      lipColour_ = QColor(0xc4, 0x3c, 0x52);
      iris_ = QColor(0x6a, 0x44, 0x2a);
      build_ = 0.86;
    } else {
      skin_ = Tone::Of(QColor(0xe6, 0xb0, 0x88));
      shirt_ = Tone::Of(QColor(0x2a, 0x9d, 0x8f));
      hair_ = Tone::Of(QColor(0x6e, 0x44, 0x24));
      browColour_ = QColor(0x5a, 0x36, 0x1c);
      iris_ = QColor(0x3c, 0x5c, 0x8a);
      build_ = 1.04;
    }
    // Taken after the branch so that the sleeves get whichever shirt colour was just chosen.
    sleeve_ = shirt_;
  }

  // In body-frame pixels, and 70 x 82 in both views. As a QRect its last column is left + 69 and
  // its last row top + 81, which the hand offsets in PoseArm build on.
  QRect PhotoOpening(View view) const override {
    return view == View::Side ? QRect(74, 196, 70, 82) : QRect(92, 60, 70, 82);
  }

  Rig MakeRig(View view) const override {
    Rig r = Figure::MakeRig(view);
    if (view == View::Front) {
      // Stand to one side so the frame can be held up beside the face.
      const double dx = -28;
      r.head.rx() += dx;
      r.hr *= 0.94;
      r.hry *= 0.94;
      for (auto& s : r.shoulder) s.rx() += dx;
      r.torsoTopLeft += dx;
      r.torsoTopRight += dx;
      // The hem moves 20 left on one side and 36 on the other, against 28 for the top edge, so the
      // torso ends 16 narrower at the bottom while staying centred under the shifted head.
      r.torsoBottomLeft += dx + 8;
      r.torsoBottomRight += dx - 8;
    }
    return r;
  }

  ArmPose PoseArm(const Rig& r, Arms arms, int side) const override {
    const QRect o = PhotoOpening(r.view);
    if (r.view == View::Side) {
      // In the side view arm 0 holds the frame in every pose, while arm 1 holds it only at rest or
      // crossed and is otherwise free to gesture. DrawProp repeats this condition and must change
      // with it.
      if (side == 0 || arms == Arms::Rest || arms == Arms::Crossed) {
        ArmPose a;
        a.shoulder = r.shoulder[side];
        // For the side opening this puts hand 0 at (72, 279), just outside the lower left corner,
        // and hand 1 at (147, 273), just right of the lower right one.
        a.hand = side == 0 ? QPointF(o.left() - 2, o.bottom() + 2) : QPointF(o.right() + 4, o.bottom() - 4);
        a.elbow = side == 0 ? a.shoulder + QPointF(-14, 58) : a.shoulder + QPointF(22, 54);
        return a;
      }
      return Figure::PoseArm(r, arms, side);
    }
    // From the front arm 1 holds the frame from below in every pose, its hand at (130, 147), six
    // pixels under the opening's last row.
    if (side == 1) {
      ArmPose a;
      a.shoulder = r.shoulder[1];
      a.hand = QPointF(o.center().x() + 4, o.bottom() + 6);
      a.elbow = a.shoulder + QPointF(8, 36);
      return a;
    }
    // The free arm does what the other arm does for everyone else, mirrored about the head.
    if (arms == Arms::Raise || arms == Arms::Palm) {
      ArmPose a = Figure::PoseArm(r, arms, 1);
      // Reflects x about the head centre: with the head at 100, a point at 130 goes to 70. The
      // shoulder is not reflected but taken from the rig, so the arm stays attached to the body.
      auto mirror = [&](QPointF q) { return QPointF(2 * r.head.x() - q.x(), q.y()); };
      a.shoulder = r.shoulder[0];
      a.elbow = mirror(a.elbow);
      a.hand = mirror(a.hand);
      return a;
    }
    return Figure::PoseArm(r, arms, 0);
  }

 protected:
  bool gal_;
  // Both constructor branches replace this colour; wood_ is left alone, so the two figures hold
  // the same frame.
  Tone hair_ = Tone::Of(QColor(0x6e, 0x44, 0x24));
  Tone wood_ = Tone::Of(QColor(0xc8, 0x92, 0x3e));

  void DrawHeadBack(QPainter& p, const Rig& r, const FrameSpec&) const override {
    if (!gal_) return;
    // Hair down to the shoulders and a ponytail swinging behind.
    const double fs = r.FaceShift() * 0.35;
    QPainterPath hair = Ellipse(r.At(fs - 0.05 * r.turn, -0.12), 1.07 * r.hr, 1.0 * r.hry);
    hair = hair.united(Ellipse(r.At(-0.86 - 0.1 * r.turn, 0.22), 0.26 * r.hr, 0.42 * r.hry));
    // The second side lock is added only when the head faces straight ahead. The pieces are united
    // into one path first, so the hair is drawn as a single shape without seams where they
    // overlap.
    if (r.turn == 0) hair = hair.united(Ellipse(r.At(0.86, 0.22), 0.26 * r.hr, 0.42 * r.hry));
    // The ponytail, tied high at the back.
    if (r.turn > 0)
      hair =
          hair.united(Limb({r.At(-0.85, -0.62), r.At(-1.32, -0.35), r.At(-1.42, 0.25), r.At(-1.3, 0.7)}, 0.34 * r.hr));
    else
      hair = hair.united(Limb({r.At(0.55, -0.9), r.At(1.15, -0.85), r.At(1.3, -0.3)}, 0.3 * r.hr));
    Toon(p, hair, hair_, {0.14 * r.hr, 3, 2});
  }

  void DrawHeadTop(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const double fs = r.FaceShift() * 0.6;
    QPainterPath top;
    if (gal_) {
      top.moveTo(r.At(fs - 0.98, 0.0));
      top.cubicTo(r.At(fs - 1.0, -1.0), r.At(fs + 0.4, -1.25), r.At(fs + 0.98, -0.3));
      top.cubicTo(r.At(fs + 0.6, -0.55), r.At(fs + 0.1, -0.62), r.At(fs - 0.3, -0.5));
      top.cubicTo(r.At(fs - 0.6, -0.45), r.At(fs - 0.8, -0.3), r.At(fs - 0.98, 0.0));
      top.closeSubpath();
      Toon(p, top, hair_, {0.1 * r.hr, 2.5, 2});
      // Hair band.
      Line(
          p,
          [&] {
            QPainterPath b;
            b.moveTo(r.At(fs - 0.85, -0.62));
            b.quadTo(r.At(fs, -1.12), r.At(fs + 0.8, -0.66));
            return b;
          }(),
          QColor(0xf2, 0xc2, 0x3a), 4);
    } else {
      top.moveTo(r.At(fs - 1.0, -0.1));
      top.cubicTo(r.At(fs - 1.1, -0.9), r.At(fs - 0.3, -1.22), r.At(fs + 0.4, -1.12));
      top.quadTo(r.At(fs + 0.9, -1.2), r.At(fs + 0.98, -0.5));
      top.quadTo(r.At(fs + 0.5, -0.72), r.At(fs + 0.05, -0.62));
      top.quadTo(r.At(fs - 0.6, -0.6), r.At(fs - 0.78, -0.2));
      top.closeSubpath();
      Toon(p, top, hair_, {0.1 * r.hr, 2.5, 2});
    }
  }

  void DrawTorsoDetails(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // A collar line and, for the Guy, a zip.
    const double cx = r.head.x() + 6 * r.turn;
    QPainterPath collar;
    const double s = r.view == View::Side ? 1.0 : 0.7;
    collar.moveTo(cx - 30 * s, r.torsoTop + 2);
    // The middle point is a control point, not a point on the curve. In the side view the collar
    // dips to 14 below torsoTop, while the Gal's disc sits at 26 and so hangs clear of the line.
    collar.quadTo(cx, r.torsoTop + 26 * s, cx + 30 * s, r.torsoTop + 2);
    Line(p, collar, shirt_.line, 2.2);
    if (gal_) {
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xfa, 0xe6, 0x8a));
      p.drawEllipse(QPointF(cx, r.torsoTop + 26 * s), 4 * s, 4 * s);
      p.restore();
    }
  }

  void DrawFrame(QPainter& p, const QRectF& opening) const {
    const QRectF outer = opening.adjusted(-6, -6, 6, 6);
    // Cutting the opening out of the outer rectangle leaves a wooden ring six pixels wide, so the
    // card painted next is not covered by it.
    QPainterPath frame = RoundRect(outer, 4).subtracted(RoundRect(opening, 2));
    Toon(p, frame, wood_, {3, 1.5, 2});
    // Empty: a pale card with a "your picture here" silhouette.
    p.save();
    QLinearGradient g(opening.topLeft(), opening.bottomRight());
    g.setColorAt(0, QColor(0xe8, 0xe8, 0xe8));
    g.setColorAt(1, QColor(0xd4, 0xd4, 0xd4));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(opening, 2, 2);
    // The lower ellipse reaches 62 below the centre but the opening only 41, so the clip cuts the
    // shoulders off at the card's edge. The restore lifts the clip before the inner outline is
    // drawn.
    p.setClipRect(opening);
    p.setBrush(QColor(0xf6, 0xf6, 0xf6));
    const QPointF c = opening.center();
    p.drawEllipse(c + QPointF(0, -10), 14, 15);
    p.drawEllipse(c + QPointF(0, 36), 28, 26);
    p.setBrush(QColor(255, 255, 255, 90));
    QPainterPath glint;
    glint.moveTo(opening.topLeft() + QPointF(8, 0));
    glint.lineTo(opening.topLeft() + QPointF(26, 0));
    glint.lineTo(opening.topLeft() + QPointF(0, 34));
    glint.lineTo(opening.topLeft() + QPointF(0, 12));
    glint.closeSubpath();
    p.drawPath(glint);
    p.restore();
    Line(p, RoundRect(opening, 2), wood_.line, 1.6);
  }

  void DrawProp(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    QRectF opening = PhotoOpening(r.view);
    DrawFrame(p, opening);
    for (int side = 0; side < 2; ++side) {
      const ArmPose a = PoseArm(r, f.arms, side);
      const bool holds =
          r.view == View::Side ? (side == 0 || f.arms == Arms::Rest || f.arms == Arms::Crossed) : side == 1;
      // The holding hands are drawn again after the frame so that they lie over the wood; a free
      // hand is left as it was. PoseArm is asked with the same arms value, so the hand lands on
      // its own arm.
      if (holds) DrawHand(p, r, a, side);
    }
  }
};

}  // namespace

std::unique_ptr<Figure> MakeGlimmetFigure(bool gal) { return std::make_unique<Glimmet>(gal); }

}  // namespace reviva::chars
