// Sam: the face of the picture-character fixture, laid out as the program's own layout for
// picture characters expects (the Across mouth sits in its fixed mouth rectangle).
#include "cast.h"

namespace reviva::chars {
namespace {

// Gives a figure its own colours, reshapes its front view and paints curly hair and round glasses
// on it. The constructor fixes the tones once, MakeRig starts from the base figure's rig and
// alters just the front view, and the drawing overrides place their shapes relative to the rig
// they are handed.
class Sam : public Figure {
 public:
  Sam() {
    skin_ = Tone::Of(QColor(0xd8, 0xa0, 0x78));
    shirt_ = Tone::Of(QColor(0xe8, 0x8a, 0x2c));
    sleeve_ = shirt_;
    browColour_ = QColor(0x2a, 0x1e, 0x16);
    iris_ = QColor(0x4a, 0x32, 0x20);
  }

  Rig MakeRig(View view) const override {
    Rig r = Figure::MakeRig(view);
    if (view == View::Front) {
      r.hr = 38;
      r.hry = 40;
      // Needs hry set first, as the head's height derives from it: 70 - 0.5 * 40 = 50.
      r.head = QPointF(78.5, 70 - 0.5 * r.hry);
      r.torsoTop = 90;
      r.shoulder[0].ry() = 110;
      r.shoulder[1].ry() = 110;
    }
    return r;
  }

 protected:
  void DrawHeadTop(QPainter& p, const Rig& r, const FrameSpec&) const override {
    const double fs = r.FaceShift() * 0.5;
    QPainterPath curls;
    for (int k = 0; k < 7; ++k) {
      const double u = fs - 0.85 + k * 0.28;
      // The sine arches the row of curls: v is -0.78 at both ends and -0.96 at k = 3. Uniting the
      // curls gives them one common outline.
      const double v = -0.78 - 0.18 * std::sin(3.14159 * k / 6);
      curls = curls.united(Ellipse(r.At(u, v), 0.26 * r.hr, 0.24 * r.hry));
    }
    Toon(p, curls, Tone::Of(QColor(0x2a, 0x1e, 0x16)), {0.08 * r.hr, 2, 2});
  }

  void DrawFaceOver(QPainter& p, const Rig& r, const FrameSpec&) const override {
    // Round glasses.
    for (int i = 0; i < 2; ++i) {
      const QPointF c = r.EyeCentre(i);
      Line(p, Ellipse(c, r.EyeRx(i) * 1.35, r.EyeRy() * 1.15), QColor(0x30, 0x24, 0x20), 2.6);
    }
    QPainterPath bridge;
    bridge.moveTo(r.EyeCentre(0) + QPointF(r.EyeRx(0) * 1.35, 0));
    bridge.lineTo(r.EyeCentre(1) - QPointF(r.EyeRx(1) * 1.35, 0));
    Line(p, bridge, QColor(0x30, 0x24, 0x20), 2.6);
  }
};

}  // namespace

std::unique_ptr<Figure> MakeSamFigure() { return std::make_unique<Sam>(); }

}  // namespace reviva::chars
