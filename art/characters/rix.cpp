// Rix: a sharp, red-haired card shark in a green visor and waistcoat.
#include "cast.h"

namespace reviva::chars {
namespace {

// Supplies colours and drawing steps only; the rig and arm poses are the base class's. DrawArm and
// DrawEyes call the base version first and then paint on top, so their additions lie over the
// ordinary arm and eyes.
class Rix : public Figure {
 public:
  Rix() {
    skin_ = Tone::Of(QColor(0xf7, 0xd2, 0xb4));
    shirt_ = Tone::Of(QColor(0xf3, 0xef, 0xe6));
    sleeve_ = shirt_;
    browColour_ = QColor(0xb8, 0x3c, 0x24);
    lipColour_ = QColor(0xd0, 0x34, 0x44);
    iris_ = QColor(0x2c, 0x8a, 0x52);
    build_ = 0.9;
    headScale_ = 0.98;
  }

 protected:
  Tone hair_ = Tone::Of(QColor(0xcf, 0x4a, 0x26));
  Tone vest_ = Tone::Of(QColor(0x23, 0x5e, 0x44));
  Tone visor_ = Tone::Of(QColor(0x3f, 0xb0, 0x6c));
  Tone gold_ = Tone::Of(QColor(0xe0, 0xb4, 0x48));

  void DrawHeadBack(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // A full bob that frames the face down to the jaw.
    const double fs = r.FaceShift() * 0.35;
    QPainterPath bob = Ellipse(r.At(fs - 0.06 * r.turn, -0.08), 1.16 * r.hr, 1.06 * r.hry);
    bob = bob.united(Ellipse(r.At(fs - 0.72 - 0.1 * r.turn, 0.55), 0.42 * r.hr, 0.42 * r.hry));
    // Facing ahead, the second lobe has the same size as the first. With the head turned it is
    // smaller and closer to the middle.
    if (r.turn == 0)
      bob = bob.united(Ellipse(r.At(0.72, 0.55), 0.42 * r.hr, 0.42 * r.hry));
    else
      bob = bob.united(Ellipse(r.At(0.52, 0.45), 0.34 * r.hr, 0.36 * r.hry));
    Toon(p, bob, hair_, {0.16 * r.hr, 3, 2});
  }

  void DrawTorsoDetails(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const bool side = r.view == View::Side;
    // The centre line everything on the torso hangs from, moved 12 to the right in the side view.
    const double cx = (r.torsoTopLeft + r.torsoTopRight) / 2 + (side ? 12 : 0);
    const double top = r.torsoTop;
    // Waistcoat over the shirt, open in a V.
    QPainterPath vest = TorsoPath(r);
    QPainterPath v;
    v.moveTo(cx - (side ? 26 : 20), top - 4);
    v.lineTo(cx + (side ? 26 : 20), top - 4);
    // The tip of the V lies 92 below the torso top in the side view and 52 in the front view; the
    // first button sits just under it, at 104 or 60.
    v.lineTo(cx, top + (side ? 92 : 52));
    v.closeSubpath();
    vest = vest.subtracted(v);
    QPainterPath shoulders;
    shoulders.addRect(QRectF(0, top - 10, r.canvas.width(), side ? 26 : 16));
    // Clears the waistcoat from the top strip except inside an ellipse around the neck opening, so
    // the shirt shows at the shoulders. In the side view the strip ends at top + 16, where the
    // ellipse still keeps about 38 pixels either side of the centre.
    vest = vest.subtracted(shoulders.subtracted(Ellipse(QPointF(cx, top + (side ? 50 : 30)), side ? 46 : 32, 60)));
    Toon(p, vest, vest_, {side ? 10.0 : 6.0, 2, 2});
    // Bow tie.
    const double s = side ? 1.0 : 0.72;
    const QPointF knot(cx, top + 8 * s);
    QPainterPath bow;
    bow.moveTo(knot);
    bow.lineTo(knot + QPointF(-16 * s, -8 * s));
    bow.lineTo(knot + QPointF(-16 * s, 9 * s));
    bow.closeSubpath();
    bow.moveTo(knot);
    bow.lineTo(knot + QPointF(16 * s, -8 * s));
    bow.lineTo(knot + QPointF(16 * s, 9 * s));
    bow.closeSubpath();
    Toon(p, bow.simplified(), Tone::Of(QColor(0x24, 0x20, 0x26)), {2, 1, 1.6});
    Toon(p, Ellipse(knot, 4 * s, 4 * s), Tone::Of(QColor(0x30, 0x2a, 0x30)), {1, 0, 1.4});
    for (int k = 0; k < 3; ++k) {
      const double y = top + (side ? 104 : 60) + k * (side ? 30 : 20);
      // Leaves out buttons that would touch the lower edge. On a canvas 200 high with the torso
      // top at 100, the front view's buttons fall at 160, 180 and 200, and the last is dropped for
      // lying below 192.
      if (y > r.canvas.height() - 8) continue;
      Toon(p, Ellipse(QPointF(cx + 2, y), 4.5 * s, 4.5 * s), gold_, {1.2, 0.8, 1.4});
    }
  }

  void DrawArm(QPainter& p, const Rig& r, const ArmPose& a, int side) const override {
    Figure::DrawArm(p, r, a, side);
    // Red sleeve garter on the upper arm.
    const QPointF g = a.shoulder + (a.elbow - a.shoulder) * 0.55;
    QPointF d = a.elbow - a.shoulder;
    const double len = std::hypot(d.x(), d.y());
    // A shoulder and elbow at almost the same point give no usable direction, and dividing by a
    // zero length would spoil the coordinates.
    if (len < 1) return;
    d /= len;
    // The unit vector across the arm: an arm running along (3, 4) has direction (0.6, 0.8) and
    // normal (-0.8, 0.6). The garter is a short limb laid along it.
    const QPointF n(-d.y(), d.x());
    const double w = r.arm * 0.55;
    Toon(p, Limb({g - n * w, g + n * w}, r.arm * 0.28), Tone::Of(QColor(0xc0, 0x2c, 0x3a)), {1.5, 0, 1.6});
  }

  void DrawFaceUnder(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // Freckles across the nose.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc6, 0x7a, 0x52, 170));
    const double dots[][2] = {{-0.12, 0.2}, {-0.02, 0.26}, {0.08, 0.21}, {0.18, 0.27}, {-0.22, 0.27}};
    for (const auto& d : dots) {
      // With the head turned fully, the spots draw together to 0.8 of their spacing and move 0.15
      // further along, so the spot at -0.12 lands 0.054 beyond the face shift. Facing ahead, the
      // offsets apply unchanged.
      const double u = r.FaceShift() + d[0] * (1 - 0.2 * r.turn) + 0.15 * r.turn;
      p.drawEllipse(r.At(u, d[1]), 0.025 * r.hr + 0.6, 0.025 * r.hr + 0.6);
    }
    p.restore();
  }

  void DrawEyes(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    Figure::DrawEyes(p, r, f);
    // The happy eyes get no lashes.
    if (f.face.eyes == Eyes::Happy) return;
    // Flicked lashes at the outer corners.
    for (int i = 0; i < 2; ++i) {
      const QPointF c = r.EyeCentre(i);
      const double rx = r.EyeRx(i), ry = r.EyeRy();
      // Mirrors the lash so that eye 0 has it on its left and eye 1 on its right.
      const double m = i == 0 ? -1 : 1;
      // Negative y is up. With ry = 20 the lash starts 9 above the centre of an open eye but only
      // 1 above that of a closed one, and its tip rises 9 more in both cases.
      const double y0 = f.face.eyes == Eyes::Closed ? -0.05 * ry : -0.45 * ry;
      QPainterPath lash;
      lash.moveTo(c + QPointF(m * rx * 0.85, y0));
      lash.quadTo(c + QPointF(m * rx * 1.25, y0 - 0.1 * ry), c + QPointF(m * rx * 1.4, y0 - 0.45 * ry));
      Line(p, lash, QColor(0x24, 0x18, 0x14), 2.4);
    }
  }

  void DrawHeadTop(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const double fs = r.FaceShift() * 0.6;
    // Side-swept bangs.
    QPainterPath bangs;
    bangs.moveTo(r.At(fs - 0.98, -0.05));
    bangs.cubicTo(r.At(fs - 1.05, -0.95), r.At(fs + 0.2, -1.25), r.At(fs + 0.95, -0.6));
    bangs.cubicTo(r.At(fs + 0.7, -0.55), r.At(fs + 0.35, -0.42), r.At(fs + 0.05, -0.40));
    bangs.cubicTo(r.At(fs - 0.35, -0.52), r.At(fs - 0.75, -0.5), r.At(fs - 0.98, -0.05));
    bangs.closeSubpath();
    Toon(p, bangs, hair_, {0.1 * r.hr, 2.5, 2});
    // The dealer's visor: a headband and a translucent green peak.
    const QRectF band(r.At(fs - 0.98, -0.72), r.At(fs + 0.98, -0.56));
    // Drawn after the bangs so that the band lies over the hair; the peak then covers part of
    // both.
    Toon(p, RoundRect(band, 4), Tone::Of(QColor(0x1e, 0x4a, 0x32)), {2, 1, 1.8});
    QPainterPath peak;
    // Turned, the peak juts out to 1.38, well past the band's end at 0.98. Facing ahead it is
    // symmetric and hangs down over the forehead to -0.30.
    if (r.turn > 0) {
      peak.moveTo(r.At(fs - 0.1, -0.66));
      peak.quadTo(r.At(fs + 0.9, -0.72), r.At(fs + 1.38, -0.52));
      peak.quadTo(r.At(fs + 0.9, -0.46), r.At(fs - 0.1, -0.56));
    } else {
      peak.moveTo(r.At(-0.96, -0.64));
      peak.quadTo(r.At(0, -0.58), r.At(0.96, -0.64));
      peak.quadTo(r.At(0.7, -0.30), r.At(0, -0.30));
      peak.quadTo(r.At(-0.7, -0.30), r.At(-0.96, -0.64));
    }
    peak.closeSubpath();
    // A copy, since only the peak should be see-through. The line colour keeps its own alpha, so
    // the rim stays as strong as before.
    Tone glass = visor_;
    glass.base.setAlpha(200);
    glass.dark.setAlpha(210);
    glass.light.setAlpha(200);
    Toon(p, peak, glass, {3, 2, 2});
  }

  void DrawProp(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    // The cards appear only in the resting side pose; in other poses the hand is needed for the
    // gesture.
    if (r.view != View::Side || f.arms != Arms::Rest) return;
    // A fan of cards held close in the table-side hand.
    const QPointF hand = PoseArm(r, f.arms, 1).hand;
    for (int k = 0; k < 3; ++k) {
      p.save();
      p.translate(hand + QPointF(2, -6));
      // The cards turn by -28, -6 and 16 degrees about a point below their lower edge, which
      // spreads them into a fan. Each pass restores the painter, or the moves and turns would add
      // up.
      p.rotate(-28 + k * 22);
      const QRectF card(-9, -34, 20, 28);
      Toon(p, RoundRect(card, 3), Tone::Of(QColor(0xfb, 0xf8, 0xf0)), {2, 0, 1.6});
      p.setPen(Qt::NoPen);
      p.setBrush(k == 1 ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xc8, 0x10, 0x2e));
      p.drawEllipse(QPointF(1, -27), 3, 3);
      p.restore();
    }
    // The hand is painted again after the cards so that it covers their lower ends and seems to
    // grip them.
    Figure::DrawHand(p, r, PoseArm(r, f.arms, 1), 1);
  }
};

}  // namespace

std::unique_ptr<Figure> MakeRixFigure() { return std::make_unique<Rix>(); }

}  // namespace reviva::chars
