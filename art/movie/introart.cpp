/*
 * Draws one frame of a short intro for a time t in seconds, with no state carried from frame to
 * frame. The still harbour is painted once as a wide panorama; Harbour shifts it for the camera
 * pan and adds the moving parts on top. Sign and Title both start from Harbour at the same t,
 * darken it and add their own foreground. Frame cross-fades the three scenes and handles the fades
 * from and to black. Movement comes from functions of t and from generators reseeded on each call,
 * so frames can be drawn in any order.
 */
#include "introart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "paint.h"

namespace reviva::art::intro {
namespace {

// Must be at least kWidth plus kPan, or the pan would uncover the panorama's right edge.
constexpr int kPanoramaWidth = 780;
constexpr double kPan = 140;  // pixels the camera travels over the whole movie
constexpr double kSeaTop = 318;
const QPointF kMoonAt(560, 96);
// Given in panorama coordinates. Headland builds the tower around it and Beam shines from it, so
// moving it shifts both.
const QPointF kLamp(738, 236);  // the lighthouse's lamp
const QColor kYellow(0xff, 0xd8, 0x4a);
const QColor kWarm(0xff, 0xc8, 0x60);

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before a, 1 after b, eased between.
double Ramp(double t, double a, double b) {
  // A smoothstep: flat at both ends, so fades start and stop gently. With a = 2.2 and b = 2.7, t =
  // 2.325 gives x = 0.25 and a result of about 0.156. b must be greater than a.
  const double x = Clamp01((t - a) / (b - a));
  return x * x * (3 - 2 * x);
}

QFont Serif(int px) { return PixelFont(QStringLiteral("DejaVu Serif"), px, true); }

double PanAt(double t) { return kPan * t / kSeconds; }

void Town(QPainter& p) {
  QPainterPath hill;
  hill.moveTo(0, 236);
  hill.cubicTo(140, 200, 270, 236, 400, kSeaTop + 2);
  hill.lineTo(0, kSeaTop + 2);
  hill.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0c, 0x12, 0x22));
  p.drawPath(hill);
  // TownLights repeats this seed and this order of draws to find the same walls. Change the loop
  // here and that one must change too.
  Rng rng(77);
  for (int i = 0; i < 15; ++i) {
    const double x = 6 + i * 25, y = 226 + i * 5.2 + rng.Uniform(-4, 4);
    const double w = 20 + rng.Uniform(-2, 4), h = 34 + rng.Uniform(0, 20);
    p.setBrush(QColor(0x15, 0x1b, 0x31));
    p.drawRect(QRectF(x, y, w, h));
    QPainterPath roof;
    roof.moveTo(x - 3, y);
    roof.lineTo(x + w / 2, y - 11);
    roof.lineTo(x + w + 3, y);
    roof.closeSubpath();
    p.setBrush(QColor(0x26, 0x1c, 0x2c));
    p.drawPath(roof);
  }
  // The quay along the water.
  p.setBrush(QColor(0x10, 0x14, 0x24));
  p.drawRect(QRectF(0, kSeaTop - 4, 420, 8));
}

void Headland(QPainter& p) {
  QPainterPath land;
  land.moveTo(kPanoramaWidth, 250);
  land.cubicTo(720, 252, 660, 290, 610, kSeaTop + 2);
  land.lineTo(kPanoramaWidth, kSeaTop + 2);
  land.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0a, 0x10, 0x1e));
  p.drawPath(land);
  // The lighthouse: a striped tower with its lantern room.
  const QRectF tower(kLamp.x() - 9, kLamp.y() + 8, 18, 48);
  p.setBrush(QColor(0xd8, 0xd4, 0xcc));
  p.drawRect(tower);
  p.setBrush(QColor(0x8a, 0x26, 0x2a));
  for (int band = 0; band < 3; ++band) p.drawRect(QRectF(tower.left(), tower.top() + 6 + band * 15, 18, 6));
  p.setBrush(QColor(0x22, 0x22, 0x2a));
  p.drawRect(QRectF(kLamp.x() - 12, kLamp.y() + 6, 24, 3));
  QPainterPath cap;
  cap.moveTo(kLamp.x() - 9, kLamp.y() - 7);
  cap.lineTo(kLamp.x(), kLamp.y() - 16);
  cap.lineTo(kLamp.x() + 9, kLamp.y() - 7);
  cap.closeSubpath();
  p.drawPath(cap);
}

QImage Panorama() {
  QImage img(kPanoramaWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  PrepPainter(p);
  QLinearGradient sky(0, 0, 0, kSeaTop);
  sky.setColorAt(0, QColor(0x05, 0x0a, 0x20));
  sky.setColorAt(0.7, QColor(0x1e, 0x2e, 0x5e));
  sky.setColorAt(1, QColor(0x34, 0x46, 0x7c));
  p.fillRect(img.rect(), sky);
  Rng rng(5);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 260; ++i) {
    const QPointF c(rng.Uniform(0, kPanoramaWidth), rng.Uniform(0, kSeaTop - 70));
    const double r = rng.Uniform(0.4, 1.1);
    p.setBrush(QColor(0xf4, 0xf6, 0xff, int(rng.Uniform(60, 200))));
    p.drawEllipse(c, r, r);
  }
  Glow(p, kMoonAt, 130, 130, QColor(0xdf, 0xe8, 0xff, 100), QColor(0xdf, 0xe8, 0xff, 0));
  p.setBrush(kMoon);
  p.drawEllipse(kMoonAt, 36, 36);
  p.setBrush(QColor(0xc4, 0xcf, 0xea));
  p.drawEllipse(kMoonAt + QPointF(-11, 7), 7, 7);
  p.drawEllipse(kMoonAt + QPointF(10, -11), 4.5, 4.5);
  p.drawEllipse(kMoonAt + QPointF(14, 15), 3, 3);
  QLinearGradient sea(0, kSeaTop, 0, kHeight);
  sea.setColorAt(0, QColor(0x1c, 0x2c, 0x56));
  sea.setColorAt(1, QColor(0x04, 0x08, 0x16));
  p.fillRect(QRectF(0, kSeaTop, kPanoramaWidth, kHeight - kSeaTop), sea);
  Town(p);
  Headland(p);
  return img;
}

// The lit windows of the town; a few are turned down or up as the evening goes on.
void TownLights(QPainter& p, double t) {
  Rng rng(77);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 15; ++i) {
    const double x = 6 + i * 25, y = 226 + i * 5.2 + rng.Uniform(-4, 4);
    const double w = 20 + rng.Uniform(-2, 4);
    // Town uses this draw for the house height. It is discarded here but must still be taken, or
    // the next house's numbers would slip and its windows leave the walls.
    rng.Uniform(0, 20);
    const double flicker = 0.75 + 0.25 * std::sin(t * (2.1 + i * 0.37) + i);
    p.setBrush(QColor(0xff, 0xd0, 0x6a, int(255 * flicker)));
    p.drawRect(QRectF(x + 4, y + 8, 4, 5));
    if (i % 2) p.drawRect(QRectF(x + w - 8, y + 16, 4, 5));
  }
}

void Twinkle(QPainter& p, double t) {
  // The fixed seed gives the same positions, phases and speeds in each frame; t changes the
  // brightness and size alone.
  Rng rng(21);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 36; ++i) {
    const QPointF c(rng.Uniform(0, kPanoramaWidth), rng.Uniform(0, kSeaTop - 110));
    const double phase = rng.Uniform(0, 6.28), speed = rng.Uniform(2.0, 5.0);
    const double glow = 0.5 + 0.5 * std::sin(t * speed + phase);
    p.setBrush(QColor(0xf8, 0xfa, 0xff, int(90 + 165 * glow)));
    p.drawPath(StarPath(c, 1.6 + glow * 1.4, 0.6, 0));
  }
}

void Beam(QPainter& p, double t) {
  // The light turns once every four seconds; only its near half lights the air.
  const double angle = 2.4 + t * 1.57;
  const double towards = std::cos(angle);
  // The cut-off matches the alpha formula below, which reaches 0 at towards = 0.2, so the wedge
  // fades out without a jump. At t = 0 the angle is 2.4, towards is about -0.74 and alpha is 103.
  if (towards > 0.2) return;
  p.save();
  // Keeps the wedge off the water; the lamp's glow is drawn after restore() and is not clipped.
  p.setClipRect(QRectF(0, 0, kPanoramaWidth, kSeaTop));
  // The end point follows a flattened circle, reaching 700 pixels to either side but 90 up and
  // down, so the beam seems to turn in a level plane seen from the side.
  const QPointF far(kLamp.x() + std::cos(angle) * 700, kLamp.y() + std::sin(angle) * 90 - 40);
  const QPointF side(0, 36);
  QPainterPath wedge;
  wedge.moveTo(kLamp);
  wedge.lineTo(far - side);
  wedge.lineTo(far + side);
  wedge.closeSubpath();
  QLinearGradient fade(kLamp, far);
  const int alpha = int(110 * Clamp01(-towards + 0.2));
  fade.setColorAt(0, QColor(0xff, 0xf0, 0xc0, alpha));
  fade.setColorAt(1, QColor(0xff, 0xf0, 0xc0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fade);
  p.drawPath(wedge);
  p.restore();
  Glow(p, kLamp, 22, 22, QColor(0xff, 0xf4, 0xc8, 230), QColor(0xff, 0xf4, 0xc8, 0));
}

void Shimmer(QPainter& p, double t) {
  // Reseeded per frame so the strips keep their widths and offsets, and sway is the sole motion.
  // Rows further down swing wider, from 3 pixels up to about 14.
  Rng rng(9);
  for (int i = 0; i < 46; ++i) {
    const double y = kSeaTop + 5 + i * 3.4;
    const double w = (8 + rng.Uniform(6, 30)) * (1 + i * 0.05);
    const double sway = std::sin(t * 2.6 + i * 0.9) * (3 + i * 0.25);
    p.fillRect(QRectF(kMoonAt.x() - w / 2 + rng.Uniform(-14, 14) + sway, y, w, 1.6),
               QColor(0xdf, 0xe8, 0xff, std::max(0, 160 - i * 3)));
  }
}

void Boat(QPainter& p, QPointF at, double t, double phase, double scale) {
  const double bob = std::sin(t * 2.2 + phase) * 2.2 * scale;
  const double roll = std::sin(t * 1.7 + phase) * 3.0;
  p.save();
  // Move, then turn, then scale: the boat rolls about the middle of its own deck, and the bob,
  // already multiplied by scale, is not scaled twice.
  p.translate(at.x(), at.y() + bob);
  p.rotate(roll);
  p.scale(scale, scale);
  QPainterPath hull;
  hull.moveTo(-34, 0);
  hull.lineTo(34, 0);
  hull.lineTo(26, 12);
  hull.lineTo(-26, 12);
  hull.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0a, 0x0e, 0x1a));
  p.drawPath(hull);
  p.fillRect(QRectF(-1.5, -52, 3, 52), QColor(0x0a, 0x0e, 0x1a));
  QPainterPath sail;
  sail.moveTo(2, -48);
  sail.lineTo(26, -6);
  sail.lineTo(2, -6);
  sail.closeSubpath();
  p.setBrush(QColor(0x26, 0x30, 0x4c));
  p.drawPath(sail);
  Glow(p, QPointF(0, -54), 9, 9, QColor(0xff, 0xc8, 0x60, 220), QColor(0xff, 0xc8, 0x60, 0));
  p.restore();
}

// Opens its own painter, and an image takes one painter at a time, so callers run it before
// creating theirs.
void Darken(QImage& img, int alpha) {
  QPainter p(&img);
  p.fillRect(img.rect(), QColor(0, 0, 0, alpha));
}

void Lantern(QPainter& p, QPointF at, double t) {
  // The amplitudes add up to 0.2, so flicker stays between 0.6 and 1.0 and the alpha of 255 *
  // flicker cannot pass 255.
  const double flicker = 0.8 + 0.12 * std::sin(t * 19) + 0.08 * std::sin(t * 31 + 1);
  Glow(p, at + QPointF(0, 14), 90 * flicker, 90 * flicker, QColor(0xff, 0xb8, 0x50, int(120 * flicker)),
       QColor(0xff, 0xb8, 0x50, 0));
  p.setPen(QPen(QColor(0x1a, 0x14, 0x10), 2));
  p.drawLine(at, at + QPointF(0, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x22, 0x1a, 0x12));
  p.drawRect(QRectF(at.x() - 10, at.y() + 6, 20, 4));
  p.drawRect(QRectF(at.x() - 8, at.y() + 32, 16, 4));
  p.setBrush(QColor(0xff, 0xd8, 0x80, int(255 * flicker)));
  p.drawRect(QRectF(at.x() - 7, at.y() + 10, 14, 22));
  p.setBrush(QColor(0xff, 0xf6, 0xd8));
  p.drawEllipse(at + QPointF(0, 22), 2.5, 4.5 * flicker);
}

// Draws with x = 0 at the board's centre line and y = 0 at its top edge, so Sign can hang and
// swing it through the painter's transform.
void SignBoard(QPainter& p) {
  const QRectF board(-150, 0, 300, 160);
  DropShadow(p, board.translated(6, 8), 14, 90);
  QLinearGradient wood(0, 0, 0, 160);
  wood.setColorAt(0, QColor(0x7c, 0x4e, 0x2c));
  wood.setColorAt(1, QColor(0x4a, 0x2c, 0x16));
  p.setPen(QPen(kBrass, 6));
  p.setBrush(wood);
  p.drawRoundedRect(board, 14, 14);
  p.setPen(QPen(QColor(0x3e, 0x26, 0x14, 160), 1.5));
  for (int plank = 1; plank < 4; ++plank) p.drawLine(QPointF(-144, plank * 40), QPointF(144, plank * 40));
  p.setPen(QPen(QColor(0xe6, 0xc8, 0x78), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(board.adjusted(10, 10, -10, -10), 8, 8);
  // The painted crescent and heart.
  p.setPen(Qt::NoPen);
  QPainterPath moon;
  moon.addEllipse(QPointF(-100, 90), 22, 22);
  QPainterPath bite;
  bite.addEllipse(QPointF(-91, 83), 19, 19);
  p.setBrush(QColor(0xf0, 0xec, 0xd8));
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(0xc8, 0x10, 0x2e));
  p.drawPath(SuitPath(kHearts, QRectF(78, 70, 42, 40)));
  p.setFont(Serif(28));
  OutlinedText(p, QRectF(-130, 16, 260, 40), Qt::AlignCenter, QStringLiteral("The Moonlit"), QColor(0xf6, 0xe6, 0xb8),
               QColor(0x2a, 0x16, 0x06), 3.5);
  p.setFont(Serif(40));
  OutlinedText(p, QRectF(-70, 62, 140, 54), Qt::AlignCenter, QStringLiteral("Heart"), kYellow, QColor(0x2a, 0x16, 0x06),
               4.0);
  p.setFont(Serif(15));
  OutlinedText(p, QRectF(-130, 118, 260, 24), Qt::AlignCenter, QStringLiteral("LUNAFORD HARBOUR"),
               QColor(0xe6, 0xc8, 0x78), QColor(0x2a, 0x16, 0x06), 2.0);
}

}  // namespace

IntroArt::IntroArt() : panorama_(Panorama()) {}

QImage IntroArt::Harbour(double t) const {
  QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  PrepPainter(p);
  // From here on drawing uses panorama coordinates, so lights, boats and beam stay fixed to the
  // scenery as the camera moves. Halfway through the movie the shift is 70 pixels.
  p.translate(-PanAt(t), 0);
  p.drawImage(0, 0, panorama_);
  Twinkle(p, t);
  Beam(p, t);
  TownLights(p, t);
  Shimmer(p, t);
  Boat(p, QPointF(470, kSeaTop + 54), t, 0.0, 1.0);
  Boat(p, QPointF(250, kSeaTop + 30), t, 2.0, 0.7);
  Boat(p, QPointF(660, kSeaTop + 96), t, 4.1, 1.3);
  return img;
}

// Shrinking the harbour to a fifth and enlarging it again with smooth filtering serves as a cheap
// blur.
QImage IntroArt::Sign(double t) const {
  // The harbour behind, out of focus and in shadow.
  QImage img = Harbour(t)
                   .scaled(kWidth / 5, kHeight / 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Darken(img, 110);
  QPainter p(&img);
  PrepPainter(p);
  p.setPen(Qt::NoPen);
  // The tavern's timber front at the left, its window lit from within.
  QLinearGradient wall(0, 0, 150, 0);
  wall.setColorAt(0, QColor(0x2a, 0x1a, 0x10));
  wall.setColorAt(1, QColor(0x3e, 0x26, 0x14));
  p.fillRect(QRectF(0, 0, 150, kHeight), wall);
  QRadialGradient window(QPointF(76, 300), 110);
  window.setColorAt(0, QColor(0xff, 0xc8, 0x60, 140));
  window.setColorAt(1, QColor(0xff, 0xc8, 0x60, 0));
  p.setBrush(window);
  p.drawEllipse(QPointF(76, 300), 170, 170);
  QLinearGradient pane(0, 230, 0, 360);
  pane.setColorAt(0, QColor(0xff, 0xd8, 0x80));
  pane.setColorAt(1, QColor(0xd8, 0x88, 0x30));
  p.setBrush(pane);
  p.drawRoundedRect(QRectF(30, 230, 92, 130), 6, 6);
  p.fillRect(QRectF(73, 230, 6, 130), QColor(0x4a, 0x2e, 0x18));
  p.fillRect(QRectF(30, 292, 92, 6), QColor(0x4a, 0x2e, 0x18));
  p.fillRect(QRectF(0, 0, kWidth, 28), QColor(0x22, 0x16, 0x0e));
  // The iron arm the sign hangs from.
  p.setPen(QPen(QColor(0x16, 0x16, 0x1a), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(140, 84), QPointF(560, 84));
  p.setPen(QPen(QColor(0x16, 0x16, 0x1a), 4));
  p.setBrush(Qt::NoBrush);
  // Qt measures arcs in sixteenths of a degree: this starts at the top and runs a quarter turn
  // anticlockwise to the left side.
  p.drawArc(QRectF(140, 84, 120, 90), 90 * 16, 90 * 16);
  Lantern(p, QPointF(540, 88), t);
  // The sign swings about its hooks.
  const double swing = 5.0 * std::sin((t - 2.2) * 3.4);
  const QPointF pivot(330, 88);
  // With the origin at the pivot, the rotation carries the chains and the board as one piece. The
  // lantern was drawn before this and hangs still.
  p.translate(pivot);
  p.rotate(swing);
  p.setPen(QPen(QColor(0x30, 0x30, 0x36), 3));
  p.drawLine(QPointF(-110, 0), QPointF(-110, 40));
  p.drawLine(QPointF(110, 0), QPointF(110, 40));
  p.translate(0, 40);
  SignBoard(p);
  return img;
}

QImage IntroArt::Title(double t) const {
  QImage img = Harbour(t);
  Darken(img, 120);
  QPainter p(&img);
  PrepPainter(p);
  const double in = Ramp(t, 4.15, 4.9);
  p.save();
  p.setOpacity(in);
  const double grow = 0.9 + 0.1 * in;
  p.translate(kWidth / 2.0, 200);
  p.scale(grow, grow);
  Glow(p, QPointF(0, 0), 280, 90, QColor(0xff, 0xd8, 0x4a, 34), QColor(0xff, 0xd8, 0x4a, 0));
  p.setFont(Serif(62));
  OutlinedText(p, QRectF(-320, -48, 640, 96), Qt::AlignCenter, QStringLiteral("Pemry's Reviva"), kYellow,
               QColor(0x2a, 0x16, 0x06), 6.0);
  p.restore();
  // The four suits come in one after the other under it.
  const int suits[] = {kSpades, kHearts, kClubs, kDiamonds};
  for (int i = 0; i < 4; ++i) {
    // Suits start 0.15 s apart, the last running from 5.05 to 5.35, and rise 14 pixels as they
    // appear.
    const double show = Ramp(t, 4.6 + i * 0.15, 4.9 + i * 0.15);
    if (show <= 0) continue;
    const double x = kWidth / 2.0 - 105 + i * 70;
    const QRectF box(x - 18, 262 + (1 - show) * 14, 36, 36);
    p.setOpacity(show);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xf8, 0xf0));
    p.drawEllipse(box.center(), 25, 25);
    p.setPen(QPen(kBrass, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.center(), 25, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColour(suits[i]));
    p.drawPath(SuitPath(suits[i], box.adjusted(6, 6, -6, -6)));
  }
  p.setOpacity(Ramp(t, 5.0, 5.4));
  p.setFont(Serif(18));
  OutlinedText(p, QRectF(0, 318, kWidth, 30), Qt::AlignCenter, QStringLiteral("An evening of cards in Lunaford"), kMoon,
               QColor(0x06, 0x0c, 0x24), 2.5);
  return img;
}

QImage IntroArt::Frame(double t) const {
  QImage out(kWidth, kHeight, QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  const double toSign = Ramp(t, 2.2, 2.7);
  const double toTitle = Ramp(t, 4.0, 4.4);
  // A scene is skipped once the next one fully covers it, which saves its drawing. In a cross-fade
  // the old scene stays opaque underneath and the new one is laid over it, so no black shows
  // through.
  if (toSign < 1) p.drawImage(0, 0, Harbour(t));
  if (toSign > 0 && toTitle < 1) {
    p.setOpacity(toSign);
    p.drawImage(0, 0, Sign(t));
  }
  if (toTitle > 0) {
    p.setOpacity(toTitle);
    p.drawImage(0, 0, Title(t));
  }
  // From black at the start, back to black at the end.
  const double light = Ramp(t, 0.0, 0.6) * (1 - Ramp(t, kSeconds - 0.6, kSeconds - 0.05));
  p.setOpacity(1 - light);
  p.fillRect(out.rect(), Qt::black);
  return out;
}

}  // namespace reviva::art::intro
