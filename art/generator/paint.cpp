/*
 * Drawing helpers shared by the art code: blank images, painter setup, suit and star outlines,
 * text, shadows and colour mixing. Suit shapes are defined on a unit square and stretched to the
 * caller's box by SuitPath. SoftShadow works on pixels instead, blurring an image's alpha with
 * repeated BoxPass calls. Several helpers change the painter's pen and brush, so callers set their
 * own afterwards.
 */
#include "paint.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <vector>

namespace reviva::art {

QImage NewImage(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
  img.fill(Qt::transparent);
  return img;
}

// Render hints belong to the painter, not the image, so each new QPainter needs this call.
void PrepPainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

// Shapes on a unit square, y down.
QPainterPath UnitHeart() {
  QPainterPath h;
  h.moveTo(0.5, 0.98);
  h.cubicTo(0.38, 0.80, 0.02, 0.62, 0.02, 0.32);
  h.cubicTo(0.02, 0.10, 0.20, 0.02, 0.30, 0.02);
  h.cubicTo(0.42, 0.02, 0.48, 0.10, 0.5, 0.20);
  h.cubicTo(0.52, 0.10, 0.58, 0.02, 0.70, 0.02);
  h.cubicTo(0.80, 0.02, 0.98, 0.10, 0.98, 0.32);
  h.cubicTo(0.98, 0.62, 0.62, 0.80, 0.5, 0.98);
  h.closeSubpath();
  return h;
}

QPainterPath UnitSpade() {
  QPainterPath s;
  s.moveTo(0.5, 0.02);
  s.cubicTo(0.62, 0.20, 0.98, 0.36, 0.98, 0.60);
  s.cubicTo(0.98, 0.78, 0.82, 0.86, 0.70, 0.86);
  s.cubicTo(0.62, 0.86, 0.56, 0.82, 0.53, 0.76);
  s.cubicTo(0.55, 0.86, 0.60, 0.94, 0.70, 0.98);
  s.lineTo(0.30, 0.98);
  s.cubicTo(0.40, 0.94, 0.45, 0.86, 0.47, 0.76);
  s.cubicTo(0.44, 0.82, 0.38, 0.86, 0.30, 0.86);
  s.cubicTo(0.18, 0.86, 0.02, 0.78, 0.02, 0.60);
  s.cubicTo(0.02, 0.36, 0.38, 0.20, 0.5, 0.02);
  s.closeSubpath();
  return s;
}

QPainterPath UnitClub() {
  QPainterPath c;
  // The circles, stem and square overlap; the default odd-even rule would leave holes where two of
  // them meet.
  c.setFillRule(Qt::WindingFill);
  const double r = 0.235;
  c.addEllipse(QPointF(0.5, 0.26), r, r);
  c.addEllipse(QPointF(0.255, 0.58), r, r);
  c.addEllipse(QPointF(0.745, 0.58), r, r);
  QPainterPath stem;
  stem.moveTo(0.47, 0.50);
  stem.lineTo(0.53, 0.50);
  stem.cubicTo(0.54, 0.74, 0.60, 0.92, 0.72, 0.98);
  stem.lineTo(0.28, 0.98);
  stem.cubicTo(0.40, 0.92, 0.46, 0.74, 0.47, 0.50);
  stem.closeSubpath();
  c.addPath(stem);
  // Fills the gap between the three circles.
  c.addRect(QRectF(0.40, 0.40, 0.20, 0.22));
  // Merges the parts into one outline, so a pen drawn along the path does not trace the edges
  // inside the club.
  return c.simplified();
}

QPainterPath UnitDiamond() {
  QPainterPath d;
  d.moveTo(0.5, 0.0);
  d.quadTo(0.64, 0.26, 0.92, 0.5);
  d.quadTo(0.64, 0.74, 0.5, 1.0);
  d.quadTo(0.36, 0.74, 0.08, 0.5);
  d.quadTo(0.36, 0.26, 0.5, 0.0);
  d.closeSubpath();
  return d;
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  QPainterPath unit;
  switch (suit) {
    case kSpades:
      unit = UnitSpade();
      break;
    case kHearts:
      unit = UnitHeart();
      break;
    case kClubs:
      unit = UnitClub();
      break;
    // Any number other than the three above yields a diamond.
    default:
      unit = UnitDiamond();
      break;
  }
  QTransform t;
  t.translate(box.left(), box.top());
  // The transform added last applies first, so points are scaled and then moved: (0.5, 0.5) in a
  // 21 x 21 box at (11, 20) lands on (21.5, 30.5).
  t.scale(box.width(), box.height());
  return t.map(unit);
}

QColor SuitColour(int suit) {
  return (suit == kHearts || suit == kDiamonds) ? QColor(0xc8, 0x10, 0x2e) : QColor(0x1a, 0x1a, 0x1a);
}

QFont PixelFont(const QString& family, int px, bool bold) {
  QFont f(family);
  // A size in pixels keeps the text the same height whatever the screen's resolution setting.
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Turns the text into a path, strokes it and then fills it. The fill covers the inner half of the
// stroke, so a width of 2 shows about 1 pixel of outline. The painter's font must be set
// beforehand.
void OutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor fill, QColor outline,
                  qreal width) {
  QPainterPath path;
  const QFontMetricsF fm(p.font());
  const QRectF br = fm.boundingRect(box, flags, text);
  // Place the path's baseline where drawText would put it.
  const qreal x = (flags & Qt::AlignHCenter) ? box.center().x() - fm.horizontalAdvance(text) / 2
                  : (flags & Qt::AlignRight) ? box.right() - fm.horizontalAdvance(text)
                                             : box.left();
  // addText takes a baseline, so the ascent is added to the top of the measured text; vertical
  // alignment comes from that measurement.
  const qreal y = br.top() + fm.ascent();
  path.addText(QPointF(x, y), p.font(), text);
  p.save();
  p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. With turn 0 the
// first points straight up, since y grows downwards; turn is in radians and rotates clockwise on
// screen.
QPainterPath StarPath(QPointF c, double outer, double inner, double turn) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + turn + i * M_PI / 5;
    const double r = (i % 2) ? inner : outer;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

// Draws one flat, hard-edged shape and leaves the painter without a pen and with the shadow brush.
void DropShadow(QPainter& p, const QRectF& r, qreal radius, int alpha) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, alpha));
  p.drawRoundedRect(r, radius, radius);
}

void Glow(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor inner, QColor outer) {
  // The gradient is a circle of radius rx even in a flatter ellipse: with rx 20 and ry 10, the top
  // edge is only halfway to the outer colour.
  QRadialGradient g(centre, rx);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, rx, ry);
}

namespace {

// One box pass of the blur along rows or columns: each value becomes the mean of the
// 2 * radius + 1 around it, those past the edge counting as zero.
void BoxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, int radius, bool alongRows) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float s = 0;
      int n = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int xx = alongRows ? x + k : x, yy = alongRows ? y : y + k;
        if (xx >= 0 && xx < w && yy >= 0 && yy < h) s += in[size_t(yy) * w + xx];
        // Counted past the edge too, so the divisor stays 2 * radius + 1. With radius 2 and all
        // values 1, the first in a row becomes 3/5.
        ++n;
      }
      out[size_t(y) * w + x] = s / n;
    }
}

}  // namespace

// Only the alpha of the picture matters; its colours are replaced. The result keeps the picture's
// size, and the blur can spread 3 * radius pixels, so a shadow needs that much transparent margin
// to avoid being cut off.
QImage SoftShadow(const QImage& image, int radius, QColor colour) {
  const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = src.width(), h = src.height();
  std::vector<float> a(size_t(w) * h), tmp(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = qAlpha(row[x]) / 255.0f;
  }
  // Three box passes approximate a gaussian.
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(a, tmp, w, h, radius, true);
    // BoxPass needs separate input and output, and this second call brings the result back into a
    // for the next round.
    BoxPass(tmp, a, w, h, radius, false);
  }
  QImage out(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Blurred coverage scales the colour's own alpha: 0.25 with alpha 200 gives 50.
      const int al = std::clamp(int(std::lround(a[size_t(y) * w + x] * colour.alpha())), 0, 255);
      row[x] = qRgba(colour.red(), colour.green(), colour.blue(), al);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mixes each channel, alpha included: t 0 gives a and t 1 gives b. t is not clamped, so callers
// keep it within that range.
QColor Mix(QColor a, QColor b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

}  // namespace reviva::art
