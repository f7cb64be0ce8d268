// Tov: a broad, white-bearded old sea captain with a navy cap and a pipe.
#include "cast.h"

namespace reviva::chars {
namespace {

// Paints a bearded sailor by overriding the drawing steps of Figure. The colours are set at
// construction and the overrides are const, so a drawing depends on the rig and frame passed in.
// Head parts are placed in head units through r.At or scaled by hr and hry, so they follow the
// head's size, while the coat details use fixed distances with separate values for the side view.
class Tov : public Figure {
 public:
  Tov() {
    skin_ = Tone::Of(QColor(0xf0, 0xbd, 0x96));
    shirt_ = Tone::Of(QColor(0x24, 0x3f, 0x6e));
    sleeve_ = shirt_;
    browColour_ = QColor(0xf2, 0xf2, 0xee);
    lipColour_ = QColor(0x9a, 0x44, 0x3c);
    iris_ = QColor(0x2e, 0x5a, 0x8c);
    build_ = 1.14;
  }

 protected:
  // Shared by the hair puffs, beard and moustache so that they match; its dark tone also fills the
  // hollow round the mouth.
  Tone beard_ = Tone::Of(QColor(0xf4, 0xf3, 0xee));
  Tone brass_ = Tone::Of(QColor(0xd4, 0xaa, 0x4a));

  void DrawTorsoDetails(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const bool side = r.view == View::Side;
    // Midway between the torso's top corners, moved 14 to the right in the side view. Lapels and
    // buttons are mirrored about this line by m = -1 and 1.
    const double cx = (r.torsoTopLeft + r.torsoTopRight) / 2 + (side ? 14 : 0);
    // Lapels.
    for (int m : {-1, 1}) {
      QPainterPath lapel;
      const double top = r.torsoTop + 2;
      lapel.moveTo(cx + m * 4, top + (side ? 30 : 18));
      lapel.lineTo(cx + m * (side ? 34 : 26), top);
      lapel.lineTo(cx + m * (side ? 46 : 34), top + (side ? 20 : 12));
      lapel.lineTo(cx + m * 6, top + (side ? 78 : 44));
      lapel.closeSubpath();
      Toon(p, lapel, Tone::Of(shirt_.base.lighter(135)), {3, 1, 2});
    }
    // Two rows of brass buttons.
    const double rad = side ? 5.5 : 4.0;
    for (int row = 0; row < 3; ++row) {
      for (int m : {-1, 1}) {
        const double y = r.torsoTop + (side ? 96 : 50) + row * (side ? 38 : 24);
        // Front rows lie 50, 74 and 98 below the torso top, side rows 96, 134 and 172. A button
        // centred less than 6 above the canvas bottom, or below it, is left out.
        if (y > r.canvas.height() - 6) continue;
        Toon(p, Ellipse(QPointF(cx + m * (side ? 20 : 15), y), rad, rad), brass_, {1.5, 1, 1.6});
      }
    }
  }

  void DrawHeadBack(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // White hair puffs at the back and sides, under the cap.
    if (r.turn > 0) {
      // A turned head shows one larger puff on the left, behind the face; the front view has one
      // on each side.
      Toon(p, Ellipse(r.At(-0.78, -0.18), 0.32 * r.hr, 0.34 * r.hry), beard_, {3, 1, 2});
    } else {
      for (int m : {-1, 1}) Toon(p, Ellipse(r.At(m * 0.88, -0.22), 0.26 * r.hr, 0.30 * r.hry), beard_, {3, 1, 2});
    }
  }

  void DrawFaceUnder(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // A big cloud of a beard from ear to ear, below the nose.
    const double fs = r.FaceShift();
    QPainterPath beard = Ellipse(r.At(fs * 0.55, 0.58), 0.86 * r.hr, 0.50 * r.hry);
    // Each entry is x, y and radius in head units. The radius is scaled by hr and hry separately,
    // so a bump keeps the head's proportions.
    const double bumps[][3] = {{-0.55, 0.88, 0.30}, {-0.18, 1.02, 0.32}, {0.22, 1.02, 0.32},
                               {0.58, 0.86, 0.28},  {-0.82, 0.45, 0.22}, {0.84, 0.42, 0.2}};
    // Turning draws the bumps together: at a turn of 1 an x of 0.58 becomes 0.58 * 0.85 = 0.493.
    // The cheeks are cut out after this loop, because a bump added later could cover them again.
    for (const auto& b : bumps)
      beard = beard.united(Ellipse(r.At(fs * 0.55 + b[0] * (1 - 0.15 * r.turn), b[1]), b[2] * r.hr, b[2] * r.hry));
    // The cheeks above the beard stay bare.
    beard = beard.subtracted(Ellipse(r.At(fs, 0.05), 0.62 * r.hr, 0.36 * r.hry));
    Toon(p, beard, beard_, {0.12 * r.hr, 2, 2});
    // The mouth sits in a shadowed hollow of the beard.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(beard_.dark);
    // The hollow is 2 * 0.62 = 1.24 mouth widths across, so it reaches past the mouth on both
    // sides.
    p.drawEllipse(r.MouthCentre() + QPointF(0, 0.08 * r.hry), r.MouthWidth() * 0.62, 0.17 * r.hry);
    p.restore();
  }

  void DrawBrows(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    for (int i = 0; i < 2; ++i) DrawBrow(p, r, i, f.face.brows, browColour_, 0.11 * r.hry);
  }

  void DrawNose(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const Tone nose = Tone::Of(QColor(0xee, 0x98, 0x82));
    // The turned nose is slightly larger and sits further to the right, the way the head faces.
    if (r.turn > 0)
      Toon(p, Ellipse(r.NoseCentre() + QPointF(0.05 * r.hr, 0.02 * r.hry), 0.17 * r.hr, 0.15 * r.hry), nose,
           {3, 1.5, 2});
    else
      Toon(p, Ellipse(r.NoseCentre() + QPointF(0, 0.03 * r.hry), 0.15 * r.hr, 0.13 * r.hry), nose, {3, 1.5, 2});
  }

  void DrawFaceOver(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // Moustache: two lobes over the top lip.
    const QPointF m = r.MouthCentre() + QPointF(0, -0.12 * r.hry);
    const double w = r.MouthWidth();
    // The lobes are centred 0.36 w either side and reach 0.46 w, so they overlap by 0.2 w in the
    // middle. Uniting them keeps an outline from running through that overlap.
    QPainterPath tache = Ellipse(m + QPointF(-w * 0.36, 0), w * 0.46, 0.11 * r.hry);
    tache = tache.united(Ellipse(m + QPointF(w * 0.36, 0), w * 0.46, 0.11 * r.hry));
    Toon(p, tache, beard_, {3, 1, 2});
    // The pipe, clamped in the corner of the mouth.
    const QPointF corner = r.MouthCentre() + QPointF(w * 0.55, 0.02 * r.hry);
    // Pipe sizes are written for a head radius of 62; a radius of 31 gives s = 0.5 and halves
    // them.
    const double s = r.hr / 62.0;
    const QPointF bowl = corner + QPointF(30 * s, 10 * s);
    // The stem ends inside the bowl, 4 * s left of its centre, so the cup must be drawn afterwards
    // to hide that end. A glint of 0 makes Toon skip the lit rim.
    Toon(p, Limb({corner, corner + QPointF(18 * s, 8 * s), bowl + QPointF(-4 * s, 0)}, 5.5 * s),
         Tone::Of(QColor(0x3a, 0x26, 0x18)), {1.5, 0, 1.6});
    QPainterPath cup;
    cup.moveTo(bowl + QPointF(-9 * s, -8 * s));
    cup.lineTo(bowl + QPointF(9 * s, -8 * s));
    cup.cubicTo(bowl + QPointF(10 * s, 6 * s), bowl + QPointF(6 * s, 12 * s), bowl + QPointF(0, 12 * s));
    cup.cubicTo(bowl + QPointF(-6 * s, 12 * s), bowl + QPointF(-10 * s, 6 * s), bowl + QPointF(-9 * s, -8 * s));
    cup.closeSubpath();
    Toon(p, cup, Tone::Of(QColor(0x8a, 0x52, 0x2c)), {3 * s, 1, 2});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x1a, 0x10));
    // The dark opening is centred on the cup's top edge and drawn over it. Its half width of 7 * s
    // leaves the 9 * s rim showing at both sides.
    p.drawEllipse(bowl + QPointF(0, -8 * s), 7 * s, 2.2 * s);
    p.restore();
  }

  void DrawHeadTop(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // The cap follows half of the face's shift, so it moves less than the features below it.
    const double fs = r.FaceShift() * 0.5;
    const Tone navy = Tone::Of(QColor(0x1f, 0x36, 0x60));
    const Tone band = Tone::Of(QColor(0x18, 0x1c, 0x26));
    // Crown: wider at the top, like a captain's cap.
    QPainterPath crown;
    crown.moveTo(r.At(fs - 0.92, -0.42));
    crown.cubicTo(r.At(fs - 1.18, -0.95), r.At(fs - 0.7, -1.22), r.At(fs, -1.2));
    crown.cubicTo(r.At(fs + 0.75, -1.22), r.At(fs + 1.2, -0.98), r.At(fs + 0.92, -0.42));
    crown.closeSubpath();
    Toon(p, crown, navy, {0.12 * r.hr, 2.5, 2});
    // The band spans -0.60 to -0.36 and so covers the crown's lower edge at -0.42; drawing it
    // before the crown would let that edge show.
    const QRectF bandRect(r.At(fs - 0.94, -0.60), r.At(fs + 0.94, -0.36));
    Toon(p, RoundRect(bandRect, 4), band, {3, 1, 2});
    // Peak over the eyes, reaching toward the table in the side view.
    QPainterPath peak;
    if (r.turn > 0) {
      peak.moveTo(r.At(fs + 0.1, -0.40));
      peak.quadTo(r.At(fs + 0.9, -0.42), r.At(fs + 1.32, -0.26));
      peak.quadTo(r.At(fs + 0.8, -0.22), r.At(fs + 0.1, -0.32));
    } else {
      peak.moveTo(r.At(-0.84, -0.40));
      peak.quadTo(r.At(0, -0.34), r.At(0.84, -0.40));
      peak.quadTo(r.At(0.6, -0.16), r.At(0, -0.18));
      peak.quadTo(r.At(-0.6, -0.16), r.At(-0.84, -0.40));
    }
    peak.closeSubpath();
    Toon(p, peak, Tone::Of(QColor(0x16, 0x16, 0x1c)), {2, 2, 2});
    // Brass anchor badge.
    const QPointF badge = r.At(fs + 0.05 + 0.12 * r.turn, -0.82);
    const double s = r.hr / 62.0;
    Toon(p, Ellipse(badge, 11 * s, 9 * s), brass_, {2, 1, 1.6});
    QPainterPath anchor;
    anchor.moveTo(badge + QPointF(0, -5 * s));
    anchor.lineTo(badge + QPointF(0, 5 * s));
    // Each moveTo starts a separate stroke, so shank, arms and crossbar share one path without
    // joining lines.
    anchor.moveTo(badge + QPointF(-5 * s, 2 * s));
    // The curve's lowest point is 0.25 * 2 + 0.5 * 8 + 0.25 * 2 = 5, which meets the foot of the
    // shank.
    anchor.quadTo(badge + QPointF(0, 8 * s), badge + QPointF(5 * s, 2 * s));
    anchor.moveTo(badge + QPointF(-3 * s, -2 * s));
    anchor.lineTo(badge + QPointF(3 * s, -2 * s));
    Line(p, anchor, brass_.line, 1.6);
  }
};

}  // namespace

std::unique_ptr<Figure> MakeTovFigure() { return std::make_unique<Tov>(); }

}  // namespace reviva::chars
