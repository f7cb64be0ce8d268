/*
 * Paints the program's boards, pass arrows, animation frames and pictures in code, so the art can
 * be generated without image files as input. A public function creates its own image, sets up a
 * painter with PrepPainter, draws from back to front and returns the image; nothing is kept
 * between calls. Order matters twice over: later shapes cover earlier ones, and the pen, brush and
 * font stay set until the next change. Pictures on a transparent canvas carry their outline in
 * alpha, while the about picture and the chat buttons come back opaque.
 */
#include "programart.h"

#include <cmath>

#include "cardart.h"
#include "paint.h"
#include "tableart.h"

namespace reviva::art::program {
namespace {

const QColor kBrassDark(0x7a, 0x5a, 0x1e);
const QColor kYellow(0xff, 0xd8, 0x4a);

QFont Serif(int px) { return PixelFont(QStringLiteral("DejaVu Serif"), px, true); }
QFont Sans(int px, bool bold = true) { return PixelFont(QStringLiteral("DejaVu Sans"), px, bold); }

// Fills the whole rectangle, not just a rim, with a gradient that is lightest at the top. Callers
// paint a smaller panel over it, and what stays visible around that panel is the frame. The dark
// pen and the gradient brush are still set on return.
void BrassFrame(QPainter& p, const QRectF& r, qreal radius) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xf0, 0xd4, 0x80));
  g.setColorAt(0.5, kBrass);
  g.setColorAt(1, kBrassDark);
  p.setPen(QPen(QColor(0x4a, 0x34, 0x10), 1.0));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

// The arrow's outline in a box, pointing right.
QPainterPath RightArrow(const QRectF& b) {
  QPainterPath a;
  // Measured from the middle line to one side, so the shaft is 52% of the box height. A 128 x 44
  // box gives 11.44 each way, a shaft nearly 23 thick, and a head 38.4 long.
  const double shaft = b.height() * 0.26;
  const double head = b.width() * 0.30;
  const double cy = b.center().y();
  a.moveTo(b.left(), cy - shaft);
  a.lineTo(b.right() - head, cy - shaft);
  a.lineTo(b.right() - head, b.top());
  a.lineTo(b.right(), cy);
  a.lineTo(b.right() - head, b.bottom());
  a.lineTo(b.right() - head, cy + shaft);
  a.lineTo(b.left(), cy + shaft);
  a.closeSubpath();
  return a;
}

}  // namespace

QImage ScoreBoard() {
  QImage img = NewImage(74, 41);
  QPainter p(&img);
  PrepPainter(p);
  // The shadow goes down first, set right and below the pad, so a strip of it shows along those
  // two edges only.
  DropShadow(p, QRectF(3, 4, 70, 36), 3, 80);
  // A score pad lying on the felt, with a pencil.
  p.setBrush(QColor(0xf6, 0xee, 0xd6));
  p.setPen(QPen(QColor(0x8a, 0x78, 0x58), 1.0));
  p.drawRoundedRect(QRectF(1.5, 1.5, 68, 35), 2, 2);
  p.fillRect(QRectF(2, 2, 67, 7), QColor(0x9a, 0x2a, 0x2a));
  p.setPen(QPen(QColor(0x8a, 0xa8, 0xd0, 160), 0.8));
  // Rules fall at y 15, 20, 25, 30 and 35, clear of the title band above and inside the pad, whose
  // lower edge is at 36.5.
  for (int y = 15; y < 36; y += 5) p.drawLine(QPointF(4, y), QPointF(67, y));
  p.setPen(QPen(QColor(0xd0, 0x60, 0x60, 150), 0.8));
  p.drawLine(QPointF(35, 10), QPointF(35, 35));
  p.setFont(Sans(6));
  p.setPen(QColor(0xff, 0xf0, 0xd0));
  p.drawText(QRectF(2, 1.5, 67, 8), Qt::AlignCenter, QStringLiteral("SCORES"));
  p.setFont(PixelFont(QStringLiteral("DejaVu Sans Condensed"), 7, false));
  p.setPen(QColor(0x30, 0x30, 0x60));
  // The two headings sit on either side of the column line at x 35: one box ends at 33, the other
  // starts at 37.
  p.drawText(QRectF(5, 9.5, 28, 6), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("You"));
  p.drawText(QRectF(37, 9.5, 28, 6), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Them"));
  // Pencil.
  p.save();
  // The pencil is drawn lying flat around its own origin, then moved and turned as one piece.
  // Turning by -18 degrees lifts the eraser end: its middle, 27.5 along, lands near (70, 22.5),
  // while the point at -8 lands near (36, 33.5).
  p.translate(44, 31);
  p.rotate(-18);
  p.setPen(QPen(QColor(0x4a, 0x34, 0x10), 0.7));
  p.setBrush(QColor(0xf0, 0xc0, 0x30));
  p.drawRect(QRectF(-2, -2.2, 26, 4.4));
  p.setBrush(QColor(0xe8, 0x9a, 0x9a));
  p.drawRect(QRectF(24, -2.2, 3.5, 4.4));
  QPainterPath tip;
  tip.moveTo(-2, -2.2);
  tip.lineTo(-8, 0);
  tip.lineTo(-2, 2.2);
  tip.closeSubpath();
  p.setBrush(QColor(0xf0, 0xd8, 0xb0));
  p.drawPath(tip);
  p.restore();
  return img;
}

QImage NameBoard() {
  QImage img = NewImage(192, 42);
  QPainter p(&img);
  PrepPainter(p);
  DropShadow(p, QRectF(2, 3, 190, 39), 5, 90);
  BrassFrame(p, QRectF(0.5, 0.5, 189, 39), 5);
  // The gradient uses image coordinates, so its ends at 3 and 37 have to follow the panel, which
  // spans 3.5 to 36.5, if the panel is moved or resized.
  QLinearGradient wood(0, 3, 0, 37);
  wood.setColorAt(0, QColor(0x3a, 0x24, 0x14));
  wood.setColorAt(1, QColor(0x22, 0x14, 0x0a));
  p.setBrush(wood);
  p.setPen(QPen(QColor(0x1a, 0x0e, 0x06), 1.0));
  p.drawRoundedRect(QRectF(3.5, 3.5, 183, 33), 3, 3);
  // Rivets and a faint divider between the two columns.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xd8, 0x90));
  for (const QPointF c : {QPointF(7, 20), QPointF(183, 20)}) p.drawEllipse(c, 1.3, 1.3);
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a, 60), 1.0));
  // Halfway between x 83 and 153, where MockTable::NameBoard anchors its two columns of names. The
  // horizontal line at 21.5 parts the rows it starts at y 9 and 24, and stops short of the rivets.
  p.drawLine(QPointF(118, 7), QPointF(118, 33));
  p.drawLine(QPointF(12, 21.5), QPointF(178, 21.5));
  return img;
}

// The direction must be 0, 1 or 2, because the canvas size and the outline are chosen by separate
// tests. Another value would take the flat canvas here but the upright arrow below. The state
// changes colours only, never the shape.
QImage PassArrow(int direction, int state) {
  // Sizes fit the default positions: the three arrows share the centre of the table.
  const QSize size = direction == 1 ? QSize(144, 96) : direction == 0 ? QSize(164, 56) : QSize(144, 56);
  QImage img = NewImage(size.width(), size.height());
  QPainter p(&img);
  PrepPainter(p);
  QPainterPath arrow;
  QString label;
  if (direction == 2) {
    arrow = RightArrow(QRectF(8, 6, 128, 44));
    label = QStringLiteral("PASS RIGHT");
  } else if (direction == 0) {
    // Drawn 20 pixels in from the left so it sits centred like the others.
    QTransform mirror;
    // Maps x to 164 - x: the box from 8 to 136 becomes 28 to 156, with the tip at 28. Transforms
    // apply to a point in the reverse of the order written, so the flip comes first and the shift
    // second.
    mirror.translate(20 + 8 + 128 + 8, 0);
    mirror.scale(-1, 1);
    arrow = mirror.map(RightArrow(QRectF(8, 6, 128, 44)));
    label = QStringLiteral("PASS LEFT");
  } else {
    QTransform up;
    // Read from the last call up: the centre of the 84 x 56 box, (42, 48), moves to the origin,
    // the arrow turns to point up, and the centre then goes to (72, 48). The tip ends at y 6 and
    // the tail at y 90.
    up.translate(72, 48);
    up.rotate(-90);
    up.translate(-42, -48);
    arrow = up.map(RightArrow(QRectF(0, 20, 84, 56)));
    label = QStringLiteral("ACROSS");
  }
  // The halo has one shape in every state (one mask); its colour tells the state.
  QImage halo = NewImage(size.width(), size.height());
  {
    QPainter hp(&halo);
    PrepPainter(hp);
    // The 5 pixel pen grows the solid shape by 2.5 pixels beyond the arrow's edge, so that the
    // blurred copy shows around it.
    hp.setPen(QPen(Qt::white, 5));
    hp.setBrush(Qt::white);
    hp.drawPath(arrow);
  }
  // Just the red, green and blue of this colour reach the picture, since the loop below takes its
  // alpha from a second copy.
  const QColor haloColour = state == 1   ? QColor(0, 0, 0, 150)
                            : state == 2 ? QColor(0xff, 0xc8, 0x40, 170)
                                         : QColor(0xff, 0xf8, 0xd0, 200);
  QImage glow = SoftShadow(halo, 3, haloColour);
  // Equalise the alpha of the halo across states: paint it at a fixed strength.
  {
    // Made from the same shape, radius and alpha in each state, so the alpha copied from it is
    // identical for the three. Taking it from the coloured glow instead would give three different
    // edges, and one mask could not serve them.
    QImage fixed = SoftShadow(halo, 3, QColor(0, 0, 0, 170));
    for (int y = 0; y < glow.height(); ++y)
      for (int x = 0; x < glow.width(); ++x) {
        const QRgb a = fixed.pixel(x, y);
        const QColor c = haloColour;
        // The colour is scaled by the alpha before it is stored. For state 2 at alpha 170, the
        // green value 200 becomes 200 * 170 / 255, about 133.
        glow.setPixel(x, y, qPremultiply(qRgba(c.red(), c.green(), c.blue(), qAlpha(a))));
      }
  }
  p.drawImage(0, 0, glow);
  QLinearGradient body(0, 0, 0, size.height());
  if (state == 1) {
    body.setColorAt(0, QColor(0xb8, 0x98, 0x50));
    body.setColorAt(1, QColor(0x6a, 0x50, 0x20));
  } else if (state == 2) {
    body.setColorAt(0, QColor(0xff, 0xe0, 0x70));
    body.setColorAt(1, QColor(0xc8, 0x8a, 0x20));
  } else {
    body.setColorAt(0, QColor(0xff, 0xfa, 0xd0));
    body.setColorAt(1, QColor(0xf0, 0xb8, 0x40));
  }
  // Pen width and path stay the same for each state for the sake of the shared mask. Outline and
  // body are opaque, so they cover the halo under them.
  p.setPen(QPen(QColor(0x3a, 0x26, 0x08), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(body);
  p.drawPath(arrow);
  // The label along the shaft; the upright arrow's shaft is narrow, so its label runs up it.
  p.setFont(Sans(11));
  p.setPen(state == 1 ? QColor(0x2a, 0x1c, 0x08) : QColor(0x4a, 0x2a, 0x00));
  if (direction == 1) {
    // The middle of the upright shaft, which runs from y 90 up to about 31. After the turn, the 58
    // pixel text box lies along that length and reads from bottom to top.
    p.translate(72, 61);
    p.rotate(-90);
    p.drawText(QRectF(-29, -8, 58, 16), Qt::AlignCenter, label);
  } else {
    // The flat arrows' label boxes mirror each other, 8 to 106 and 58 to 156. They cover the shaft
    // and a little of the head, so the words centre on the shaft rather than on the whole arrow.
    p.drawText(direction == 0 ? QRectF(58, 20, 98, 16) : QRectF(8, 20, 98, 16), Qt::AlignCenter, label);
  }
  return img;
}

QImage Mascot(int frame) {
  // A grinning crescent moon that bounces up, with stars that twinkle around it.
  QImage img = NewImage(180, 112);
  QPainter p(&img);
  PrepPainter(p);
  // One entry per frame, so the frame must be 0 to 4. The lift is added to y, where larger is
  // lower: the moon's centre climbs from 58 in frame 0 to 44 in frame 3, then drops back to 46.
  const double lift[5] = {14, 8, 3, 0, 2};
  const double tilt[5] = {-8, -4, 0, 4, 6};
  const QPointF c(90, 44 + lift[frame]);
  Glow(p, c, 52, 46, QColor(0xdf, 0xe8, 0xff, 130), QColor(0xdf, 0xe8, 0xff, 0));
  p.save();
  p.translate(c);
  p.rotate(tilt[frame]);
  QPainterPath moon, bite;
  moon.addEllipse(QPointF(0, 0), 32, 32);
  // Cutting this circle out leaves the crescent thick on its left. The bite reaches left to x -11,
  // which is why the face parts below are centred between x -18 and -13.
  bite.addEllipse(QPointF(17, -8), 28, 28);
  const QPainterPath crescent = moon.subtracted(bite);
  QRadialGradient mg(QPointF(-12, -8), 44);
  mg.setColorAt(0, QColor(0xff, 0xfb, 0xe8));
  mg.setColorAt(1, QColor(0xd8, 0xc8, 0x88));
  p.setBrush(mg);
  p.setPen(QPen(QColor(0x7a, 0x66, 0x30), 2.0));
  p.drawPath(crescent);
  // Face on the crescent: an eye, a rosy cheek and a grin.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2a, 0x22, 0x30));
  // The last frame flattens the eye from a half height of 4 to 1, which reads as a blink.
  p.drawEllipse(QPointF(-14, -10), 3.2, frame == 4 ? 1.0 : 4.0);
  p.setBrush(QColor(0xff, 0xff, 0xff));
  p.drawEllipse(QPointF(-13, -12), 1.1, 1.1);
  p.setBrush(QColor(0xf0, 0x90, 0x90, 150));
  p.drawEllipse(QPointF(-18, 4), 4, 3);
  p.setPen(QPen(QColor(0x2a, 0x22, 0x30), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, counterclockwise from three o'clock. From 200 through
  // 120 degrees the arc follows the underside of its box, so it curves up as a grin.
  p.drawArc(QRectF(-22, -2, 16, 14), 200 * 16, 120 * 16);
  // Drops the moon's shift and tilt, so the stars and the banner use plain image coordinates and
  // do not bounce with it.
  p.restore();
  // Stars.
  const QPointF stars[4] = {QPointF(32, 26), QPointF(150, 22), QPointF(142, 66), QPointF(26, 70)};
  for (int i = 0; i < 4; ++i) {
    // Keeps the size between 0.6 and 1.0, with each star at a different phase. In frame 0 the
    // first star has sine 0 and an outer radius of 5.4, while the second has about 0.96 and a
    // radius near 8.8.
    const double scale = 0.6 + 0.4 * std::fabs(std::sin((frame + i * 1.7) * 1.1));
    p.setPen(QPen(QColor(0x7a, 0x5a, 0x10), 1.0));
    p.setBrush(kYellow);
    p.drawPath(StarPath(stars[i], 9 * scale, 4 * scale, frame * 0.2));
  }
  // Banner.
  const QRectF banner(14, 86, 152, 22);
  DropShadow(p, banner.translated(1.5, 2), 11, 90);
  BrassFrame(p, banner, 11);
  p.setBrush(QColor(0x1d, 0x3a, 0x78));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(banner.adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
  p.setFont(Sans(12));
  OutlinedText(p, banner, Qt::AlignCenter, QStringLiteral("You shot the moon!"), kYellow, QColor(0x10, 0x18, 0x30),
               2.0);
  return img;
}

namespace {

// Shared by both endings; `won` picks the motion, the text colour and the extras around the
// ribbon. The ribbon colour is also the source of the darker tails and of the gradient, so a new
// ending needs just one colour.
QImage Banner(const QString& text, QColor ribbon, int frame, bool won) {
  QImage img = NewImage(240, 104);
  QPainter p(&img);
  PrepPainter(p);
  // A win swings through 0, 3, 0 and -3 pixels in frames 0 to 3, so the loop joins up smoothly. A
  // loss sinks one pixel per frame.
  const double bob = won ? std::sin(frame * M_PI / 2) * 3 : frame * 1.0;
  const QRectF band(14, 30 + bob, 212, 46);
  // Ribbon tails.
  for (int side : {-1, 1}) {
    QPainterPath tail;
    // Each tail starts 8 pixels inside the band, which is painted later and hides the joint.
    const double x = side < 0 ? band.left() + 8 : band.right() - 8;
    tail.moveTo(x, band.top() + 10);
    // Subtracting side * -22 moves outward on both sides: the left tail goes from x 22 to 0, the
    // right one from 218 to 240, exactly the image's edges. The next point comes back to 14 out
    // and cuts the notch.
    tail.lineTo(x - side * -22, band.top() + 14);
    tail.lineTo(x - side * -14, band.center().y() + 6);
    tail.lineTo(x - side * -22, band.bottom() + 8);
    tail.lineTo(x, band.bottom() + 4);
    tail.closeSubpath();
    p.setPen(QPen(ribbon.darker(200), 1.2));
    p.setBrush(ribbon.darker(140));
    p.drawPath(tail);
  }
  DropShadow(p, band.translated(2, 3), 8, 90);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, ribbon.lighter(130));
  g.setColorAt(1, ribbon.darker(120));
  p.setPen(QPen(kBrass, 2.0));
  p.setBrush(g);
  p.drawRoundedRect(band, 8, 8);
  p.setPen(QPen(QColor(0xff, 0xff, 0xff, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(band.adjusted(4, 4, -4, -4), 5, 5);
  p.setFont(Serif(26));
  OutlinedText(p, band, Qt::AlignCenter, text, won ? kYellow : QColor(0xe8, 0xec, 0xf4), QColor(0x20, 0x10, 0x08), 3.0);
  if (won) {
    // Sparkling stars around the banner, turning from frame to frame.
    const QPointF spots[6] = {QPointF(24, 14), QPointF(120, 10), QPointF(214, 16),
                              QPointF(36, 92), QPointF(204, 90), QPointF(120, 94)};
    for (int i = 0; i < 6; ++i) {
      // Neighbouring stars take opposite sizes and swap them on the next frame, so the outer
      // radius alternates between 9 and 5.85.
      const double s = ((i + frame) % 2) ? 0.65 : 1.0;
      p.setPen(QPen(QColor(0x7a, 0x5a, 0x10), 1.0));
      p.setBrush(kYellow);
      p.drawPath(StarPath(spots[i], 9 * s, 3.8 * s, frame * 0.3 + i));
    }
  } else {
    // A small rain cloud drifting over the banner.
    const QPointF cloud(120 + (frame - 1) * 6, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x70, 0x80));
    p.drawEllipse(cloud + QPointF(-14, 2), 12, 9);
    p.drawEllipse(cloud + QPointF(0, -2), 14, 11);
    p.drawEllipse(cloud + QPointF(14, 2), 11, 8);
    p.drawRect(QRectF(cloud.x() - 18, cloud.y() + 2, 36, 8));
    p.setPen(QPen(QColor(0x9a, 0xb8, 0xe8), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
      const double x = cloud.x() - 13 + i * 9;
      // Each drop steps down 3 pixels a frame and wraps after three: the first starts at y 30, 33
      // and then 36. Being drawn last, the rain falls in front of the ribbon.
      const double y = cloud.y() + 14 + ((i + frame) % 3) * 3;
      p.drawLine(QPointF(x, y), QPointF(x - 1.5, y + 4));
    }
  }
  return img;
}

}  // namespace

QImage GameWon(int frame) { return Banner(QStringLiteral("You Won!"), QColor(0x2a, 0x7a, 0x3a), frame, true); }

QImage GameLost(int frame) { return Banner(QStringLiteral("Game Over"), QColor(0x5a, 0x30, 0x50), frame, false); }

QImage Credits() {
  QImage img = NewImage(340, 220);
  QPainter p(&img);
  PrepPainter(p);
  DropShadow(p, QRectF(6, 8, 332, 210), 10, 110);
  QRadialGradient paper(QPointF(170, 100), 220);
  paper.setColorAt(0, QColor(0xfb, 0xf2, 0xdc));
  paper.setColorAt(1, QColor(0xe4, 0xd0, 0xa4));
  p.setBrush(paper);
  p.setPen(QPen(QColor(0x8a, 0x6a, 0x38), 1.5));
  p.drawRoundedRect(QRectF(2, 2, 332, 210), 10, 10);
  p.setPen(QPen(kBrass, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(9, 9, 318, 196), 6, 6);
  p.setFont(Serif(20));
  p.setPen(QColor(0x3e, 0x26, 0x14));
  // The text boxes are 336 wide, not the image's 340, so the words centre on the paper, whose
  // middle is x 168, and ignore the shadow strip at the right.
  p.drawText(QRectF(0, 16, 336, 28), Qt::AlignCenter, QStringLiteral("Pemry's Reviva"));
  p.setFont(Sans(10, false));
  p.setPen(QColor(0x5a, 0x3e, 0x22));
  const QString lines[] = {QStringLiteral("made with care for quiet evenings of cards"),
                           QString(),
                           QStringLiteral("Table, cards and characters drawn with QPainter"),
                           QStringLiteral("Sounds synthesised note by note"),
                           QStringLiteral("Voices spoken by eSpeak NG"),
                           QString(),
                           QStringLiteral("Thanks to everyone who ever took the queen"),
                           QStringLiteral("with a smile.")};
  // Eight rows of 16 pixels run from y 50 to 178. A ninth would end at 194, still above the inner
  // border at 205.
  double y = 50;
  for (const QString& l : lines) {
    p.drawText(QRectF(0, y, 336, 16), Qt::AlignCenter, l);
    y += 16;
  }
  // A small fan of cards at the bottom corners.
  p.save();
  p.translate(40, 176);
  for (int i = 0; i < 3; ++i) {
    p.save();
    // The inner save and restore keep the turns from adding up, so the cards stand at -20, -6 and
    // 8 degrees around one pivot. Their lower edge is 13 pixels from it, since -44 + 31 is -13.
    p.rotate(-20 + i * 14);
    p.drawImage(
        QPointF(-11, -44),
        cards::Composed(i == 1 ? 1 : 0, 12 - i).scaled(22, 31, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.restore();
  }
  p.restore();
  p.setPen(QPen(QColor(0x7a, 0x5a, 0x10), 1.0));
  p.setBrush(kYellow);
  p.drawPath(StarPath(QPointF(296, 176), 10, 4.2));
  return img;
}

QImage About() {
  // A new QImage starts with undefined pixels. The sky fill covers the whole rectangle before
  // anything else is drawn, so it must stay first and stay opaque.
  QImage img(620, 420, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  PrepPainter(p);
  // Night sky over the harbour.
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(0x06, 0x0c, 0x24));
  sky.setColorAt(1, QColor(0x2a, 0x3e, 0x74));
  p.fillRect(img.rect(), sky);
  // One sequence feeds the stars, the moonlight on the water and the house heights in turn. Adding
  // or removing a draw shifts whatever comes after it.
  Rng rng(31);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    const QPointF c(rng.Uniform(0, 620), rng.Uniform(0, 230));
    const double r = rng.Uniform(0.4, 1.3);
    p.setBrush(QColor(0xf4, 0xf6, 0xff, int(rng.Uniform(90, 240))));
    p.drawEllipse(c, r, r);
  }
  const QPointF moon(500, 80);
  Glow(p, moon, 110, 110, QColor(0xdf, 0xe8, 0xff, 110), QColor(0xdf, 0xe8, 0xff, 0));
  p.setBrush(kMoon);
  p.drawEllipse(moon, 34, 34);
  p.setBrush(QColor(0xc4, 0xcf, 0xea));
  p.drawEllipse(moon + QPointF(-10, 6), 6, 6);
  p.drawEllipse(moon + QPointF(9, -10), 4, 4);
  p.drawEllipse(moon + QPointF(12, 14), 3, 3);
  // Sea and hills with the lit town.
  QLinearGradient sea(0, 290, 0, 420);
  sea.setColorAt(0, QColor(0x1c, 0x2c, 0x56));
  sea.setColorAt(1, QColor(0x06, 0x0c, 0x1e));
  p.fillRect(QRect(0, 290, 620, 130), sea);
  for (int i = 0; i < 40; ++i) {
    // The streaks widen towards the viewer, by a factor of 1 at the top and 2.56 in the last row,
    // while their alpha falls from 150 to 33. Beyond 51 rows that alpha would go below zero.
    const double w = rng.Uniform(10, 40) * (1 + i * 0.04);
    p.fillRect(QRectF(moon.x() - w / 2 + rng.Uniform(-20, 20), 294 + i * 3, w, 1.4),
               QColor(0xdf, 0xe8, 0xff, 150 - i * 3));
  }
  QPainterPath hill;
  hill.moveTo(0, 250);
  // The slope falls from y 250 at the left to 296 at x 360, and its foot reaches 6 pixels below
  // the top of the sea, so no sky shows between them.
  hill.cubicTo(120, 220, 240, 250, 360, 296);
  hill.lineTo(0, 296);
  hill.closeSubpath();
  p.setBrush(QColor(0x0c, 0x12, 0x22));
  p.drawPath(hill);
  for (int i = 0; i < 14; ++i) {
    // The rows of houses follow the slope down, from y 236 to about 283, each shifted by up to 4.
    // Roofs are 26 wide on a step of 24, so neighbours overlap by 2.
    const double x = 8 + i * 24, y = 236 + i * 3.6 + rng.Uniform(-4, 4);
    p.setBrush(QColor(0x16, 0x1c, 0x32));
    p.drawRect(QRectF(x, y, 20, 60));
    QPainterPath roof;
    roof.moveTo(x - 3, y);
    roof.lineTo(x + 10, y - 10);
    roof.lineTo(x + 23, y);
    roof.closeSubpath();
    p.setBrush(QColor(0x26, 0x1c, 0x2c));
    p.drawPath(roof);
    p.setBrush(QColor(0xff, 0xd0, 0x6a));
    p.drawRect(QRectF(x + 4, y + 8, 4, 5));
    if (i % 2) p.drawRect(QRectF(x + 12, y + 14, 4, 5));
  }
  // Title.
  p.setFont(Serif(50));
  OutlinedText(p, QRectF(0, 92, 620, 70), Qt::AlignCenter, QStringLiteral("Pemry's Reviva"), kYellow,
               QColor(0x2a, 0x16, 0x06), 5.0);
  p.setFont(Sans(15, false));
  OutlinedText(p, QRectF(0, 160, 620, 24), Qt::AlignCenter, QStringLiteral("a friendly game of hearts by the harbour"),
               kMoon, QColor(0x0a, 0x10, 0x20), 3.0);
  // A fan of cards.
  p.save();
  p.translate(310, 300);
  // Pairs of suit and rank. The cards turn around (310, 300), the middle of the picture's width,
  // at -24 to 24 degrees in steps of 12, and each one overlaps the card to its left.
  const int fan[5][2] = {{1, 12}, {0, 10}, {1, 11}, {2, 9}, {3, 12}};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.rotate(-24 + i * 12);
    p.drawImage(QRectF(-33, -110, 66, 93), cards::Composed(fan[i][0], fan[i][1]));
    p.restore();
  }
  p.restore();
  // A light parchment band where the version label is written in black.
  const QRectF band(170, 344, 280, 26);
  DropShadow(p, band.translated(2, 3), 12, 100);
  BrassFrame(p, band, 12);
  // The pen is still the dark one BrassFrame set, and it outlines the parchment too.
  p.setBrush(QColor(0xfb, 0xf2, 0xdc));
  p.drawRoundedRect(band.adjusted(3, 3, -3, -3), 9, 9);
  // Painting has to finish before the image is converted. The result has no alpha, which suits a
  // picture that is written without a mask.
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage ChatButton(ChatFace face, bool pressed) {
  // Crying shares the blue face and the frown with sad; the tears are added at the end.
  const bool sad = face == ChatFace::Sad || face == ChatFace::Cry;
  QImage img(19, 20, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(0xd4, 0xd0, 0xc8));
  QPainter p(&img);
  PrepPainter(p);
  // A raised or pressed button face.
  p.setPen(Qt::NoPen);
  // White on the top and left with dark on the bottom and right looks raised; pressed swaps the
  // light to the other side. The right and bottom lines come later, so they own the corners where
  // they cross the others.
  p.fillRect(QRect(0, 0, 19, 1), pressed ? QColor(0x80, 0x80, 0x80) : Qt::white);
  p.fillRect(QRect(0, 0, 1, 20), pressed ? QColor(0x80, 0x80, 0x80) : Qt::white);
  p.fillRect(QRect(0, 19, 19, 1), pressed ? Qt::white : QColor(0x40, 0x40, 0x40));
  p.fillRect(QRect(18, 0, 1, 20), pressed ? Qt::white : QColor(0x40, 0x40, 0x40));
  // Pressing moves the face half a pixel right and down. Eyes, mouth and tears are placed from
  // this point and move along with it.
  const QPointF c = pressed ? QPointF(10, 10.5) : QPointF(9.5, 10);
  QRadialGradient g(c + QPointF(-2, -2), 9);
  g.setColorAt(0, sad ? QColor(0xc8, 0xdc, 0xff) : QColor(0xff, 0xf0, 0x80));
  g.setColorAt(1, sad ? QColor(0x70, 0x90, 0xd0) : QColor(0xe8, 0xb0, 0x20));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x5a, 0x40, 0x10), 1.0));
  p.drawEllipse(c, 7.0, 7.0);
  const QColor ink(0x2a, 0x1a, 0x08);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(c + QPointF(-2.5, -2), 1.1, 1.5);
  if (face == ChatFace::Wink) {
    // The other eye was filled without a pen, so a pen has to be set before the closed eye can be
    // drawn as a line.
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(1.2, -2), c + QPointF(3.8, -2));
  } else {
    p.drawEllipse(c + QPointF(2.5, -2), 1.1, 1.5);
  }
  p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The frown sweeps 20 to 160 degrees, the top of its box, and the smile 200 to 340, the bottom
  // of its box.
  if (sad)
    p.drawArc(QRectF(c.x() - 3.5, c.y() + 2, 7, 5), 20 * 16, 140 * 16);
  else
    p.drawArc(QRectF(c.x() - 4, c.y() - 3, 8, 7), 200 * 16, 140 * 16);
  if (face == ChatFace::Cry) {
    // A tear under each eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x70, 0xe0));
    for (const double dx : {-2.5, 2.5}) {
      QPainterPath tear;
      const QPointF top = c + QPointF(dx, -0.2);
      // Two mirrored curves run from a point just below the eye to a round end 3.2 pixels lower
      // and back, which closes the drop.
      tear.moveTo(top);
      tear.cubicTo(top + QPointF(1.3, 1.6), top + QPointF(1.0, 3.0), top + QPointF(0, 3.0));
      tear.cubicTo(top + QPointF(-1.0, 3.0), top + QPointF(-1.3, 1.6), top);
      p.drawPath(tear);
    }
  }
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace reviva::art::program
