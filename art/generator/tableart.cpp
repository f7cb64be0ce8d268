/*
 * Paints the table scene's pictures with QPainter: an opaque backdrop, two window views that share
 * one size, the frames of a lantern and a star marker. Scenes are layered from back to front, so
 * the order of the drawing calls decides what hides what. Background leaves a plain opening at
 * kViewRect, and both views take their size from that rectangle, so resizing it resizes them too.
 * The views end with Mullions, which lays the window bars over the finished scene. Random detail
 * comes from generators with fixed seeds, created inside the function that uses them.
 */
#include "tableart.h"

#include "paint.h"

namespace reviva::art::lunaford {
namespace {

const QColor kFeltLight(0x1f, 0x5f, 0x3a);
const QColor kFeltDark(0x13, 0x40, 0x2a);
const QColor kWood(0x6b, 0x42, 0x26);
const QColor kWoodDark(0x3e, 0x26, 0x14);

// The lantern's place on the wall: the table rectangle 507 uses the same point.
const QPointF kLanternHook(34, 0);

// Shifts red, green and blue by one shared random offset, so the pixel's brightness changes and
// its tint hardly does. Rows are read as QRgb, so img must be a 32-bit format and area must lie
// inside it. Colours are clamped without regard to alpha, which suits premultiplied data here
// because the image is already opaque.
void Grain(QImage& img, const QRect& area, int amount, uint32_t seed) {
  Rng rng(seed);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const int d = int(rng.Uniform(-amount, amount + 1));
      const QRgb c = row[x];
      row[x] =
          qRgba(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255), qAlpha(c));
    }
  }
}

void Mullions(QPainter& p, const QSize& s) {
  // The window's cross bars and a faint reflection on the glass.
  p.setPen(Qt::NoPen);
  QLinearGradient sheen(0, 0, s.width(), s.height());
  sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
  sheen.setColorAt(0.45, QColor(255, 255, 255, 18));
  sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
  p.fillRect(QRect(QPoint(0, 0), s), sheen);
  const QColor bar(0x4a, 0x2e, 0x18), lit(0x8a, 0x5e, 0x36);
  // For the 226 by 118 view this gives 113 and 53, so the bars cover x 110 to 115 and y 50 to 55.
  // The lit edges come last so that they show along the full bars.
  const int cx = s.width() / 2, cy = s.height() * 9 / 20;
  p.fillRect(cx - 3, 0, 6, s.height(), bar);
  p.fillRect(0, cy - 3, s.width(), 6, bar);
  p.fillRect(cx - 3, 0, 1, s.height(), lit);
  p.fillRect(0, cy - 3, s.width(), 1, lit);
}

void Stars(QPainter& p, const QRectF& area, int count, uint32_t seed, int alpha) {
  Rng rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Uniform(area.left(), area.right()), rng.Uniform(area.top(), area.bottom()));
    const double r = rng.Uniform(0.35, 1.0);
    p.setBrush(QColor(0xf4, 0xf6, 0xff, int(alpha * rng.Uniform(0.4, 1.0))));
    p.drawEllipse(c, r, r);
  }
}

}  // namespace

QImage Background() {
  QImage img(kTableWidth, kTableHeight, QImage::Format_ARGB32_Premultiplied);
  // An opaque base under the translucent layers. It also shows at the sides: the wall stops at y
  // 190, while the rim's curve meets the left edge at about y 223.
  img.fill(kWoodDark);
  {
    // This scope ends the painter before Grain writes to the pixels directly.
    QPainter p(&img);
    PrepPainter(p);
    // Panelled wall.
    QLinearGradient wall(0, 0, 0, 180);
    wall.setColorAt(0, QColor(0x2a, 0x19, 0x0d));
    wall.setColorAt(1, QColor(0x4a, 0x2d, 0x18));
    p.fillRect(0, 0, kTableWidth, 190, wall);
    Rng rng(7);
    for (int x = 0; x < kTableWidth; x += 34) {
      const int w = 34;
      p.fillRect(x, 0, w, 190, QColor(0x5a, 0x36, 0x1c, int(rng.Uniform(10, 40))));
      p.fillRect(x, 0, 1, 190, QColor(0x1c, 0x10, 0x08, 140));
      p.fillRect(x + 1, 0, 1, 190, QColor(0x7a, 0x4e, 0x2a, 50));
    }
    // A rail along the wall.
    p.fillRect(0, 136, kTableWidth, 7, QColor(0x5a, 0x37, 0x1d));
    p.fillRect(0, 136, kTableWidth, 1, QColor(0x8a, 0x5e, 0x36));
    p.fillRect(0, 143, kTableWidth, 2, QColor(0x1c, 0x10, 0x08, 160));

    // Window frame and sill around the view.
    const QRect v = kViewRect;
    DropShadow(p, QRectF(v.adjusted(-10, -8, 12, 16)), 3, 90);
    QLinearGradient frame(0, v.top() - 8, 0, v.bottom() + 8);
    frame.setColorAt(0, QColor(0x7a, 0x4c, 0x2a));
    frame.setColorAt(1, QColor(0x54, 0x33, 0x1b));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(v.adjusted(-9, -9, 9, 9)), 3, 3);
    p.setBrush(QColor(0x1b, 0x10, 0x08));
    p.drawRect(v.adjusted(-2, -2, 2, 2));
    QLinearGradient sill(0, v.bottom() + 8, 0, v.bottom() + 18);
    sill.setColorAt(0, QColor(0x96, 0x66, 0x3a));
    sill.setColorAt(1, QColor(0x5a, 0x37, 0x1d));
    p.setBrush(sill);
    // QRect::bottom() is the last row inside, here 123, so the sill spans y 131 to 140 and covers
    // part of the wall rail, which was drawn earlier.
    p.drawRoundedRect(QRectF(v.left() - 18, v.bottom() + 8, v.width() + 36, 9), 2, 2);
    p.fillRect(v, QColor(0x10, 0x18, 0x30));

    // Moonlight falling in from the window, and the lantern's warm glow.
    QRadialGradient moonGlow(QPointF(v.center().x(), v.bottom() + 40), 210);
    moonGlow.setColorAt(0, QColor(0xb0, 0xc4, 0xff, 34));
    moonGlow.setColorAt(1, QColor(0xb0, 0xc4, 0xff, 0));
    p.fillRect(img.rect(), moonGlow);
    // The glow is centred at (34, 36) and fades out 120 pixels away, so the 200 by 200 rectangle
    // holds all of it that falls on the picture.
    QRadialGradient lamp(kLanternHook + QPointF(0, 36), 120);
    lamp.setColorAt(0, QColor(0xff, 0xb8, 0x50, 90));
    lamp.setColorAt(1, QColor(0xff, 0xb8, 0x50, 0));
    p.fillRect(QRect(0, 0, 200, 200), lamp);
    // The lantern's hook.
    p.setPen(QPen(QColor(0x1a, 0x12, 0x0c), 2));
    p.drawLine(kLanternHook + QPointF(-8, 2), kLanternHook + QPointF(8, 2));

    // The table: a felt top inside a worn wooden rim, seen from the player's chair.
    const QRectF rimOuter(-150, 150, kTableWidth + 300, 560);
    const QRectF feltArea = rimOuter.adjusted(16, 14, -16, -14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(rimOuter.translated(0, -6).adjusted(-4, -4, 4, 4));
    QLinearGradient rim(0, rimOuter.top(), 0, rimOuter.top() + 40);
    rim.setColorAt(0, QColor(0x9a, 0x64, 0x38));
    rim.setColorAt(0.5, kWood);
    rim.setColorAt(1, kWoodDark);
    p.setBrush(rim);
    p.drawEllipse(rimOuter);
    QRadialGradient felt(QPointF(309, 290), 360);
    felt.setColorAt(0, kFeltLight.lighter(118));
    felt.setColorAt(0.55, kFeltLight);
    felt.setColorAt(1, kFeltDark);
    p.setBrush(felt);
    p.drawEllipse(feltArea);
    // Inner shadow where the felt meets the rim.
    p.setBrush(Qt::NoBrush);
    // Six rings step inward a pixel at a time while alpha falls from 50 to 10; the 1.5 pixel pen
    // makes them overlap into a soft edge.
    for (int i = 0; i < 6; ++i) {
      p.setPen(QPen(QColor(0, 0, 0, 50 - i * 8), 1.5));
      p.drawEllipse(feltArea.adjusted(i, i, -i, -i));
    }
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a, 70), 1.0));
    p.drawEllipse(feltArea.adjusted(-3, -3, 3, 3));
  }
  // The split at y 150 is the top of the rim, so the wall gets coarser noise than the table.
  Grain(img, QRect(0, 0, kTableWidth, 150), 3, 11);
  Grain(img, QRect(0, 150, kTableWidth, kTableHeight - 150), 2, 12);
  {
    // Vignette.
    QPainter p(&img);
    QRadialGradient vig(QPointF(309, 250), 420);
    // Clear for the first 231 pixels, 55 percent of the radius. A top corner lies about 398 pixels
    // from the centre and so gets alpha near 106.
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(img.rect(), vig);
  }
  // The layers lie on an opaque base, so dropping the alpha channel loses nothing.
  return img.convertToFormat(QImage::Format_RGB32);
}

// The horizon is at y 80. Sky, stars and moon come first, then sea, hill, houses, wall and boat,
// so that nearer things cover farther ones.
QImage HarbourAtNight() {
  const QSize s = kViewRect.size();
  QImage img(s, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  PrepPainter(p);
  QLinearGradient sky(0, 0, 0, 80);
  sky.setColorAt(0, QColor(0x08, 0x10, 0x2c));
  sky.setColorAt(1, QColor(0x2a, 0x3e, 0x74));
  p.fillRect(img.rect(), sky);
  Stars(p, QRectF(0, 0, s.width(), 60), 70, 5, 230);
  // Moon and its halo.
  const QPointF moon(168, 24);
  Glow(p, moon, 34, 34, QColor(0xdf, 0xe8, 0xff, 120), QColor(0xdf, 0xe8, 0xff, 0));
  p.setBrush(kMoon);
  p.drawEllipse(moon, 10, 10);
  p.setBrush(QColor(0xc4, 0xcf, 0xea));
  p.drawEllipse(moon + QPointF(-3, 2), 2.2, 2.2);
  p.drawEllipse(moon + QPointF(3, -3), 1.4, 1.4);
  // Sea.
  QLinearGradient sea(0, 80, 0, s.height());
  sea.setColorAt(0, QColor(0x1c, 0x2c, 0x56));
  sea.setColorAt(1, QColor(0x08, 0x10, 0x26));
  p.fillRect(QRect(0, 80, s.width(), s.height() - 80), sea);
  Rng rng(9);
  for (int i = 0; i < 26; ++i) {
    // The 26 strips run from y 84 to 116.5, just inside the 118-pixel view. They grow wider and
    // fainter towards the viewer: the width factor goes from 1 to 2.25 and alpha from 150 to 50.
    const double y = 84 + i * 1.3;
    const double w = 3 + rng.Uniform(2, 9) * (1.0 + i * 0.05);
    p.fillRect(QRectF(moon.x() - w / 2 + rng.Uniform(-5, 5), y, w, 0.9), QColor(0xdf, 0xe8, 0xff, int(150 - i * 4)));
  }
  // The town on the hill at the left, windows lit.
  QPainterPath hill;
  hill.moveTo(0, 58);
  hill.cubicTo(30, 50, 70, 60, 110, 74);
  hill.lineTo(130, 82);
  hill.lineTo(0, 82);
  hill.closeSubpath();
  p.setBrush(QColor(0x0c, 0x12, 0x22));
  p.drawPath(hill);
  struct House {
    double x, y, w, h;
  };
  const House houses[] = {{4, 46, 16, 16},  {18, 42, 14, 20}, {32, 49, 18, 14}, {50, 52, 13, 14},
                          {63, 57, 16, 12}, {80, 62, 14, 12}, {94, 67, 16, 10}};
  for (const House& h : houses) {
    p.setBrush(QColor(0x14, 0x1a, 0x30));
    p.drawRect(QRectF(h.x, h.y, h.w, h.h + 14));
    QPainterPath roof;
    roof.moveTo(h.x - 2, h.y);
    roof.lineTo(h.x + h.w / 2, h.y - 7);
    roof.lineTo(h.x + h.w + 2, h.y);
    roof.closeSubpath();
    p.setBrush(QColor(0x22, 0x1a, 0x2a));
    p.drawPath(roof);
    p.setBrush(QColor(0xff, 0xd0, 0x6a));
    p.drawRect(QRectF(h.x + 3, h.y + 4, 3, 3));
    // Houses 14 wide or narrower get one window; with a width of 14 the second would start 2
    // pixels after the first.
    if (h.w > 14) p.drawRect(QRectF(h.x + h.w - 6, h.y + 6, 3, 3));
  }
  // Harbour wall and a moored boat.
  p.setBrush(QColor(0x10, 0x14, 0x24));
  p.drawRect(QRectF(0, 80, 140, 4));
  QPainterPath hull;
  hull.moveTo(150, 90);
  hull.lineTo(186, 90);
  hull.lineTo(180, 96);
  hull.lineTo(156, 96);
  hull.closeSubpath();
  p.setBrush(QColor(0x0a, 0x0e, 0x1a));
  p.drawPath(hull);
  p.fillRect(QRectF(167, 62, 1.5, 28), QColor(0x0a, 0x0e, 0x1a));
  p.setBrush(QColor(0xff, 0xc8, 0x60));
  p.drawEllipse(QPointF(168, 61), 1.4, 1.4);
  Mullions(p, s);
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage LighthouseAtDawn() {
  const QSize s = kViewRect.size();
  QImage img(s, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  PrepPainter(p);
  QLinearGradient sky(0, 0, 0, 82);
  sky.setColorAt(0, QColor(0x5a, 0x6c, 0xa8));
  sky.setColorAt(0.55, QColor(0xe8, 0x9a, 0x8a));
  sky.setColorAt(1, QColor(0xff, 0xd2, 0x96));
  p.fillRect(img.rect(), sky);
  Stars(p, QRectF(0, 0, s.width(), 22), 14, 21, 120);
  // The sun rising at the horizon.
  const QPointF sun(160, 82);
  // The sun's centre sits on the horizon, and the sea painted afterwards hides its lower half and
  // that of the glow.
  Glow(p, sun, 60, 60, QColor(0xff, 0xf0, 0xc0, 200), QColor(0xff, 0xd0, 0x90, 0));
  p.setBrush(QColor(0xff, 0xf4, 0xd8));
  p.drawEllipse(sun, 11, 11);
  // A few soft clouds.
  p.setBrush(QColor(0xff, 0xe0, 0xd0, 110));
  p.drawEllipse(QRectF(120, 30, 50, 8));
  p.drawEllipse(QRectF(140, 26, 36, 8));
  p.drawEllipse(QRectF(20, 18, 44, 7));
  // Sea with warm glints.
  QLinearGradient sea(0, 82, 0, s.height());
  sea.setColorAt(0, QColor(0x6a, 0x7e, 0xa8));
  sea.setColorAt(1, QColor(0x2a, 0x40, 0x6a));
  p.fillRect(QRect(0, 82, s.width(), s.height() - 82), sea);
  Rng rng(23);
  for (int i = 0; i < 22; ++i) {
    const double w = rng.Uniform(4, 14);
    p.fillRect(QRectF(sun.x() - w / 2 + rng.Uniform(-14, 14), 84 + i * 1.5, w, 0.9),
               QColor(0xff, 0xe8, 0xb0, 170 - i * 6));
  }
  // Rocky point and the lighthouse.
  QPainterPath rocks;
  rocks.moveTo(0, 74);
  rocks.cubicTo(20, 66, 44, 68, 62, 80);
  rocks.cubicTo(72, 86, 80, 90, 92, 96);
  rocks.lineTo(0, 100);
  rocks.closeSubpath();
  p.setBrush(QColor(0x3a, 0x30, 0x3e));
  p.drawPath(rocks);
  QPainterPath tower;
  tower.moveTo(26, 70);
  tower.lineTo(29, 34);
  tower.lineTo(39, 34);
  tower.lineTo(42, 70);
  tower.closeSubpath();
  p.setBrush(QColor(0xf4, 0xee, 0xe6));
  p.drawPath(tower);
  p.save();
  // The stripes are plain 30-pixel rectangles, wider than the tower; the clip trims them to its
  // sloping sides. restore() must come before the gallery and lamp room are drawn, or the clip
  // would cut them away.
  p.setClipPath(tower);
  p.setBrush(QColor(0xc8, 0x3a, 0x3a));
  p.drawRect(QRectF(20, 44, 30, 7));
  p.drawRect(QRectF(20, 58, 30, 7));
  p.restore();
  p.setBrush(QColor(0x2a, 0x22, 0x2c));
  p.drawRect(QRectF(27.5, 31, 13, 3));
  p.setBrush(QColor(0xff, 0xf0, 0xa0));
  p.drawRect(QRectF(30, 24, 8, 7));
  p.setBrush(QColor(0x2a, 0x22, 0x2c));
  QPainterPath cap;
  cap.moveTo(28.5, 24);
  cap.lineTo(34, 18);
  cap.lineTo(39.5, 24);
  cap.closeSubpath();
  p.drawPath(cap);
  QPainterPath beam;
  beam.moveTo(38, 26);
  beam.lineTo(110, 14);
  beam.lineTo(110, 34);
  beam.closeSubpath();
  QLinearGradient bg(38, 0, 110, 0);
  bg.setColorAt(0, QColor(0xff, 0xf6, 0xc8, 120));
  // Alpha reaches zero at x 110, the wedge's flat end, so the beam has no visible edge there.
  bg.setColorAt(1, QColor(0xff, 0xf6, 0xc8, 0));
  p.setBrush(bg);
  p.drawPath(beam);
  // Gulls.
  p.setPen(QPen(QColor(0x3a, 0x30, 0x48), 1.1));
  p.setBrush(Qt::NoBrush);
  for (const QPointF g : {QPointF(92, 40), QPointF(104, 46), QPointF(186, 36)}) {
    QPainterPath w;
    w.moveTo(g + QPointF(-4, 0));
    w.quadTo(g + QPointF(-2, -2.5), g);
    w.quadTo(g + QPointF(2, -2.5), g + QPointF(4, 0));
    p.drawPath(w);
  }
  Mullions(p, s);
  return img.convertToFormat(QImage::Format_RGB32);
}

// frame must be 0, 1 or 2, because it indexes the three-entry tables directly. Glow, glass and
// flame depend on it while the ironwork stays put, so the frames line up when shown in turn.
QImage LanternFrame(int frame) {
  QImage img = NewImage(36, 62);
  QPainter p(&img);
  PrepPainter(p);
  const QColor iron(0x24, 0x1c, 0x16), ironLit(0x5a, 0x48, 0x36);
  // Chain.
  p.setPen(QPen(iron, 1.4));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(16, 1 + i * 4, 4, 5));
  // Glow inside the glass varies with the flame.
  const double flick[3] = {1.0, 0.82, 0.92};
  const double sway[3] = {0.0, -1.2, 1.0};
  const double height[3] = {12.0, 10.0, 13.5};
  Glow(p, QPointF(18, 38), 18, 22, QColor(0xff, 0xc8, 0x60, int(200 * flick[frame])), QColor(0xff, 0xa0, 0x40, 0));
  // Cap and handle.
  QPainterPath cap;
  cap.moveTo(8, 20);
  cap.lineTo(18, 12);
  cap.lineTo(28, 20);
  cap.closeSubpath();
  p.setBrush(iron);
  p.setPen(QPen(ironLit, 0.8));
  p.drawPath(cap);
  p.drawRect(QRectF(7, 20, 22, 3));
  // Glass.
  QLinearGradient glass(0, 23, 0, 51);
  glass.setColorAt(0, QColor(0xff, 0xe8, 0xb0, int(130 * flick[frame])));
  glass.setColorAt(1, QColor(0xff, 0xb0, 0x50, int(170 * flick[frame])));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawRect(QRectF(9, 23, 18, 28));
  // Flame.
  const QPointF base(18 + sway[frame] * 0.3, 46);
  QPainterPath flame;
  flame.moveTo(base + QPointF(-3.5, 0));
  flame.cubicTo(base + QPointF(-4, -5), base + QPointF(sway[frame] - 1, -height[frame] + 3),
                base + QPointF(sway[frame], -height[frame]));
  flame.cubicTo(base + QPointF(sway[frame] + 1, -height[frame] + 3), base + QPointF(4, -5), base + QPointF(3.5, 0));
  flame.closeSubpath();
  QLinearGradient fg(0, base.y() - height[frame], 0, base.y());
  fg.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
  fg.setColorAt(0.6, QColor(0xff, 0xb0, 0x30));
  fg.setColorAt(1, QColor(0xe0, 0x60, 0x20));
  p.setBrush(fg);
  p.drawPath(flame);
  p.setBrush(QColor(0x40, 0x30, 0x20));
  p.drawRect(QRectF(16.5, 46, 3, 3));
  // Frame bars over the glass, and the base.
  p.setPen(QPen(iron, 1.6));
  p.drawLine(QPointF(9, 23), QPointF(9, 51));
  p.drawLine(QPointF(27, 23), QPointF(27, 51));
  p.setPen(QPen(iron, 1.0));
  p.drawLine(QPointF(18, 23), QPointF(18, 30));
  p.setPen(QPen(ironLit, 0.8));
  p.setBrush(iron);
  p.drawRect(QRectF(7, 51, 22, 4));
  p.drawRect(QRectF(11, 55, 14, 2.5));
  return img;
}

QImage Marker() {
  QImage img = NewImage(28, 28);
  QPainter p(&img);
  PrepPainter(p);
  p.setPen(QPen(QColor(0x6a, 0x4a, 0x12), 1.0));
  p.setBrush(QColor(0xe8, 0xc0, 0x50));
  p.drawPath(StarPath(QPointF(14, 14.5), 13.0, 5.5));
  return img;
}

}  // namespace reviva::art::lunaford
