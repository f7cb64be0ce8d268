// Umbrix: a soft grey silhouette with a "..." in its chest, shown while a character loads.
#include "cast.h"

namespace reviva::chars {
namespace {

// Paints a plain grey figure whose neck, chest and hands are simplified versions of the usual
// parts. The constructor picks close greys and switches off ears and blush, and the overrides then
// replace or suppress single drawing steps.
class Umbrix : public Figure {
 public:
  Umbrix() {
    skin_ = Tone::Of(QColor(0x96, 0x9e, 0xaa));
    shirt_ = Tone::Of(QColor(0x8a, 0x92, 0x9e));
    sleeve_ = shirt_;
    iris_ = QColor(0x58, 0x60, 0x6e);
    lipColour_ = QColor(0x6a, 0x72, 0x80);
    browColour_ = QColor(0x70, 0x78, 0x86);
    ears_ = false;
    blush_ = false;
    build_ = 0.96;
  }

 protected:
  void DrawNeck(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // Head and body run together into one soft shape.
    const QRectF neck(r.head.x() - 0.5 * r.hr, r.head.y() + 0.3 * r.hry, r.hr, r.torsoTop - r.head.y());
    Toon(p, RoundRect(neck, 0.4 * r.hr), shirt_, {6, 0, 2});
  }

  void DrawTorsoDetails(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const bool side = r.view == View::Side;
    const double s = side ? 1.0 : 0.64;
    const QPointF c((r.torsoTopLeft + r.torsoTopRight) / 2 + (side ? 12 : 0), r.torsoTop + 62 * s);
    Toon(p, Ellipse(c, 40 * s, 40 * s), Tone::Of(QColor(0xb4, 0xbb, 0xc6)), {5 * s, 2, 2});
    // The "..." and a swirl round it: something is on its way.
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
      // Alpha runs 150, 200, 250, so the dots grow more solid from left to right.
      p.setBrush(QColor(0xf4, 0xf6, 0xfa, 150 + 50 * k));
      p.drawEllipse(c + QPointF((k - 1) * 17 * s, 0), 6 * s, 6 * s);
    }
    p.restore();
    QPainterPath arc;
    const QRectF ring(c.x() - 31 * s, c.y() - 31 * s, 62 * s, 62 * s);
    // arcMoveTo starts each arc without a connecting line. The arcs cover 60 to 160 and 240 to 340
    // degrees, leaving two gaps of 80.
    arc.arcMoveTo(ring, 60);
    arc.arcTo(ring, 60, 100);
    arc.arcMoveTo(ring, 240);
    arc.arcTo(ring, 240, 100);
    Line(p, arc, QColor(0xf0, 0xf2, 0xf6, 190), 3 * s);
  }

  void DrawBrows(QPainter& p, const Rig& r, const FrameSpec& f) const override {
    for (int i = 0; i < 2; ++i) DrawBrow(p, r, i, f.face.brows, browColour_, 0.05 * r.hry);
  }

  // Deliberately empty, so no nose is drawn.
  void DrawNose(QPainter&, const Rig&, const FrameSpec&) const override {}

  void DrawHand(QPainter& p, const Rig& r, const ArmPose& a, int side) const override {
    // The pose is const, so a copy is changed: open and flat hands become fists, other kinds pass
    // through.
    ArmPose mitt = a;
    if (mitt.kind == ArmPose::Open || mitt.kind == ArmPose::Flat) mitt.kind = ArmPose::Fist;
    Figure::DrawHand(p, r, mitt, side);
  }
};

}  // namespace

std::unique_ptr<Figure> MakeUmbrixFigure() { return std::make_unique<Umbrix>(); }

}  // namespace reviva::chars
