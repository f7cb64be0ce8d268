#pragma once
// A cartoon character drawn from a handful of parts. The base class lays the parts out for a
// view and a frame (arms, face, lean); each character overrides the parts that make it itself.
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "toon.h"

namespace reviva::chars {

enum class View { Side, Front };  // Side faces right (the Left seat; the Right seat mirrors it)
enum class Eyes { Open, Closed, Attention, Happy, Sad };
enum class Mouth { Rest, Half, Open, Grin, Laugh, Frown, Wavy };
enum class Brows { Neutral, Raised, Worried };
enum class Arms { Rest, Cheer, Crossed, Raise, Palm };

struct Face {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Rest;
  Brows brows = Brows::Neutral;
  bool attention = false;  // looking at the player rather than at the table
};

struct FrameSpec {
  View view = View::Side;
  Arms arms = Arms::Rest;
  Face face;
  double lean = 0;  // degrees, positive toward the table (clockwise for Side)
  double tilt = 0;  // head tilt in degrees
  double nod = 0;   // head moved down by this many head radii
};

// Where the parts sit for a view. Units are pixels of the view's canvas.
struct Rig {
  View view = View::Side;
  QSize canvas;
  QPointF head;
  double hr = 0, hry = 0;  // head radii
  double turn = 0;         // 0 frontal, 1 three-quarter view facing right
  double torsoTop = 0, torsoBottom = 0;
  double torsoTopLeft = 0, torsoTopRight = 0, torsoBottomLeft = 0, torsoBottomRight = 0;
  QPointF shoulder[2];  // image-left and image-right shoulder
  double arm = 0, hand = 0;
  double fade = 0;  // rows at the bottom that fade out

  // Head-relative positions (u in head radii across, v in head radii down).
  QPointF At(double u, double v) const { return {head.x() + u * hr, head.y() + v * hry}; }
  double FaceShift() const { return 0.30 * turn; }
  QPointF EyeCentre(int i) const;
  double EyeRx(int i) const;
  double EyeRy() const { return 0.25 * hry; }
  QPointF MouthCentre() const { return At(FaceShift() + 0.08 * turn, 0.50); }
  QPointF NoseCentre() const { return At(FaceShift() + 0.44 * turn, 0.20 + 0.02 * turn); }
  double MouthWidth() const { return 0.40 * hr * (1 - 0.12 * turn); }
};

struct ArmPose {
  QPointF shoulder, elbow, hand;
  bool front = true;  // drawn in front of the torso
  enum HandKind { Fist, Open, Flat, Hidden } kind = Fist;
};

class Figure {
 public:
  virtual ~Figure() = default;
  // The frame on a transparent canvas of the view's size (premultiplied ARGB).
  QImage Render(const FrameSpec& frame) const;
  virtual Rig MakeRig(View view) const;
  virtual ArmPose PoseArm(const Rig& rig, Arms arms, int side) const;
  // The opening of the frame that holds a network player's own picture, in canvas pixels of
  // the Side or Front view (empty: the character has no frame).
  virtual QRect PhotoOpening(View) const { return {}; }

 protected:
  // Parts, in drawing order.
  virtual void DrawBehind(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawNeck(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawTorso(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawTorsoDetails(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawHeadBack(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawHead(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawFaceUnder(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawEyes(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawBrows(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawNose(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawMouth(QPainter& p, const Rig& rig, const FrameSpec& f) const;
  virtual void DrawFaceOver(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawHeadTop(QPainter&, const Rig&, const FrameSpec&) const {}
  virtual void DrawArm(QPainter& p, const Rig& rig, const ArmPose& arm, int side) const;
  virtual void DrawHand(QPainter& p, const Rig& rig, const ArmPose& arm, int side) const;
  virtual void DrawProp(QPainter&, const Rig&, const FrameSpec&) const {}

  // Shared pieces the characters use in their own parts.
  QPainterPath TorsoPath(const Rig& rig) const;
  void DrawEye(QPainter& p, const Rig& rig, int i, const Face& face) const;
  void DrawMouthShape(QPainter& p, QPointF centre, double width, double scale, Mouth mouth, QColor lips) const;
  void DrawBrow(QPainter& p, const Rig& rig, int i, Brows brows, QColor colour, double thickness) const;

  Tone skin_ = Tone::Of(QColor(0xf2, 0xc2, 0x9b));
  Tone sleeve_ = Tone::Of(QColor(0x3a, 0x6e, 0xb0));
  Tone shirt_ = Tone::Of(QColor(0x3a, 0x6e, 0xb0));
  QColor browColour_ = QColor(0x4a, 0x30, 0x20);
  QColor lipColour_ = QColor(0x8a, 0x3a, 0x30);
  QColor iris_ = QColor(0x3b, 0x2a, 0x20);
  double build_ = 1.0;      // torso width
  double headScale_ = 1.0;  // head size
  bool ears_ = true;
  bool blush_ = true;
};

}  // namespace reviva::chars
