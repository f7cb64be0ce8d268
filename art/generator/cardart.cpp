/*
 * Paints playing cards, piles of backs and count coins as small transparent images. A face card is
 * three layers of equal size: Face gives the body, SuitOverlay adds coloured corner blocks and
 * symbols, and RankOverlay covers the blocks with face colour except where the letters are. The
 * layers meet only if they share the same box constants, so moving a box changes both overlays.
 * Composed stacks them in that order, while Back and Pile work from the same card body.
 */
#include "cardart.h"

#include <QFontMetricsF>
#include <cmath>

#include "paint.h"

namespace reviva::art::cards {
namespace {

const QColor kFaceColour(0xfb, 0xf8, 0xf0);
const QColor kBorder(0x3a, 0x34, 0x2c);
const QColor kBackBlue(0x1d, 0x3a, 0x78);

// The card body inside its 44 x 62 cell; the last pixel column and row hold the soft shadow.
const QRectF kBody(0.5, 0.5, kWidth - 2.0, kHeight - 2.0);
// Shared by the body and its shadow, so their corners match.
constexpr qreal kRadius = 4.0;

// Corner index boxes: the rank block (top left) and its half-turn twin (bottom right).
const QRectF kRankBox(2.0, 2.0, 13.0, 14.0);
// The small suit lies just below the rank box, which ends at y 16.
const QRectF kSmallSuit(3.5, 16.5, 10.0, 10.0);
// Centred on (21.5, 30.5), the centre of kBody, so the symbol is in the middle of the card body
// and not of the cell.
const QRectF kCentrePip(11.0, 20.0, 21.0, 21.0);

// Half a turn about the centre of kBody: x becomes 43 - x and y becomes 61 - y. kRankBox, spanning
// x 2 to 15 and y 2 to 16, lands on x 28 to 41 and y 45 to 59.
QRectF Turned(const QRectF& r) {
  return QRectF(kWidth - 1.0 - r.right(), kHeight - 1.0 - r.bottom(), r.width(), r.height());
}

// The rank indexes the table unchecked, so it must be 0 to 12.
QString RankText(int rank) {
  static const char* names[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return QString::fromLatin1(names[rank]);
}

// The shadow goes first, one pixel right and down, so the body hides all but its right and bottom
// rim. The pen and brush must be set after DropShadow, which replaces both.
void DrawShadowAndBody(QPainter& p, const QBrush& fill) {
  DropShadow(p, kBody.translated(1.0, 1.0), kRadius, 70);
  p.setBrush(fill);
  p.setPen(QPen(kBorder, 1.0));
  p.drawRoundedRect(kBody, kRadius, kRadius);
}

// Coverage (0..255) of the rank letters in their two corner boxes.
QImage RankCoverage(int rank) {
  QImage cov = NewImage(kWidth, kHeight);
  QPainter p(&cov);
  PrepPainter(p);
  const QString text = RankText(rank);
  QFont f = PixelFont(QStringLiteral("DejaVu Sans Condensed"), 13, true);
  // Only "10" has two characters; drawing them closer helps them fit the 13-pixel box.
  if (text.size() > 1) f.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);
  p.setFont(f);
  p.setPen(Qt::white);
  // Raising the top edge by one pixel lifts the top-aligned text by the same amount.
  const QRectF box = kRankBox.adjusted(0, -1, 0, 0);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
  // The same half turn as Turned, done on the painter so that the letters are upside down too.
  p.translate(kWidth - 1.0, kHeight - 1.0);
  p.rotate(180);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
  return cov;
}

// Expects rank 9, 10 or 11; any value but 10 and 11 draws the jack's cap.
void DrawHeadwear(QPainter& p, int rank, QPointF c) {
  const QColor gold(0xd9, 0xae, 0x3e), dark(0x6a, 0x4a, 0x12);
  p.save();
  p.translate(c);
  p.scale(0.78, 0.78);
  // The two translations keep c fixed while everything around it shrinks: a crown point 8 units to
  // the left ends up 6.24 away. Pen widths shrink as well.
  p.translate(-c);
  p.setPen(QPen(dark, 0.9));
  if (rank == 11) {  // king: a crown with three points and jewels
    QPainterPath crown;
    crown.moveTo(c.x() - 7, c.y() + 4);
    crown.lineTo(c.x() - 8, c.y() - 4);
    crown.lineTo(c.x() - 4, c.y() + 0);
    crown.lineTo(c.x(), c.y() - 6);
    crown.lineTo(c.x() + 4, c.y() + 0);
    crown.lineTo(c.x() + 8, c.y() - 4);
    crown.lineTo(c.x() + 7, c.y() + 4);
    crown.closeSubpath();
    p.setBrush(gold);
    p.drawPath(crown);
    p.setBrush(QColor(0xc8, 0x10, 0x2e));
    p.drawEllipse(QPointF(c.x(), c.y() + 1.5), 1.3, 1.3);
  } else if (rank == 10) {  // queen: a rounded tiara with a pearl
    QPainterPath tiara;
    tiara.moveTo(c.x() - 8, c.y() + 4);
    tiara.cubicTo(c.x() - 6, c.y() - 3, c.x() + 6, c.y() - 3, c.x() + 8, c.y() + 4);
    tiara.closeSubpath();
    p.setBrush(gold);
    p.drawPath(tiara);
    p.setBrush(QColor(0xf4, 0xf0, 0xff));
    p.drawEllipse(QPointF(c.x(), c.y() - 2.5), 2.0, 2.0);
    p.setBrush(QColor(0x2a, 0x6a, 0xc8));
    p.drawEllipse(QPointF(c.x() - 4, c.y() + 1.5), 1.0, 1.0);
    p.drawEllipse(QPointF(c.x() + 4, c.y() + 1.5), 1.0, 1.0);
  } else {  // jack: a cap with a feather
    QPainterPath cap;
    cap.moveTo(c.x() - 8, c.y() + 4);
    cap.cubicTo(c.x() - 8, c.y() - 4, c.x() + 6, c.y() - 5, c.x() + 8, c.y() + 4);
    cap.closeSubpath();
    p.setBrush(QColor(0x3b, 0x5f, 0x2e));
    p.drawPath(cap);
    QPainterPath feather;
    feather.moveTo(c.x() + 2, c.y() - 2);
    feather.cubicTo(c.x() + 6, c.y() - 9, c.x() + 10, c.y() - 7, c.x() + 10, c.y() - 6);
    feather.cubicTo(c.x() + 7, c.y() - 5, c.x() + 5, c.y() - 3, c.x() + 2, c.y() - 2);
    p.setBrush(gold);
    p.drawPath(feather);
  }
  p.restore();
}

}  // namespace

QImage Face() {
  QImage img = NewImage(kWidth, kHeight);
  QPainter p(&img);
  PrepPainter(p);
  DrawShadowAndBody(p, kFaceColour);
  return img;
}

QImage SuitOverlay(int suit) {
  QImage img = NewImage(kWidth, kHeight);
  QPainter p(&img);
  PrepPainter(p);
  const QColor c = SuitColour(suit);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // Solid blocks under the rank letters; the rank overlay cuts the letters out of them.
  p.setRenderHint(QPainter::Antialiasing, false);
  // The boxes lie on whole pixels and are drawn without antialiasing, so they fill just the pixels
  // that RankOverlay goes over, x 2 to 14 and y 2 to 15 at the top left. A soft or larger block
  // would leave a coloured fringe.
  p.drawRect(kRankBox);
  p.drawRect(Turned(kRankBox));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawPath(SuitPath(suit, kSmallSuit.adjusted(1, 0, -1, -1)));
  p.save();
  // Turns the painter to match Turned, so the second small symbol stands on its head in the bottom
  // right corner.
  p.translate(kWidth - 1.0, kHeight - 1.0);
  p.rotate(180);
  p.drawPath(SuitPath(suit, kSmallSuit.adjusted(1, 0, -1, -1)));
  p.restore();
  // The centre symbol with a faint darker rim so it stays crisp on the cream face.
  p.setPen(QPen(c.darker(140), 0.7));
  p.drawPath(SuitPath(suit, kCentrePip));
  return img;
}

// Works as a stencil: letter coverage is inverted into alpha, so the suit block shows through the
// letters. Outside the two boxes the overlay stays transparent, apart from the ornaments added for
// jack, queen, king and ace.
QImage RankOverlay(int rank) {
  const QImage face = Face().convertToFormat(QImage::Format_ARGB32);
  const QImage cov = RankCoverage(rank).convertToFormat(QImage::Format_ARGB32);
  // Straight alpha is needed while setPixel stores the face colour unscaled next to its alpha; the
  // premultiplied copy is made afterwards.
  QImage img(kWidth, kHeight, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  // QRect edges are inclusive, hence the <= in the loops below.
  const QRect boxes[2] = {kRankBox.toRect(), Turned(kRankBox).toRect()};
  for (const QRect& b : boxes)
    for (int y = b.top(); y <= b.bottom(); ++y)
      for (int x = b.left(); x <= b.right(); ++x) {
        const QRgb f = face.pixel(x, y);
        const int letter = qAlpha(cov.pixel(x, y));
        // Coverage 255 gives alpha 0 and bare suit colour, coverage 0 gives solid face colour, and
        // a soft edge of 100 gives alpha 155, a blend of both.
        img.setPixel(x, y, qRgba(qRed(f), qGreen(f), qBlue(f), 255 - letter));
      }
  QImage out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (rank >= 9) {
    QPainter p(&out);
    PrepPainter(p);
    // Ranks 9, 10 and 11 are jack, queen and king; 12 goes to the ace branch.
    if (rank <= 11) {
      // Court cards: a framed portrait niche around the centre symbol, headwear above it.
      // The frame passes behind the corner indices, as on printed court cards.
      QPainterPath keep;
      keep.addRect(QRectF(0, 0, kWidth, kHeight));
      QPainterPath cut;
      for (const QRectF& r : {kRankBox, kSmallSuit, Turned(kRankBox), Turned(kSmallSuit)})
        cut.addRect(r.adjusted(-1.5, -1.5, 1.5, 1.5));
      // The frame starts at x 9.5 while the rank box reaches x 15, so without this clip the lines
      // would cross the indices.
      p.setClipPath(keep.subtracted(cut));
      const QRectF frame(9.5, 7.5, 24.0, 46.0);
      p.setPen(QPen(QColor(0xb0, 0x86, 0x2c), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(frame, 3, 3);
      p.setPen(QPen(QColor(0xb0, 0x86, 0x2c, 120), 0.8));
      p.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 2, 2);
      // The headwear must be drawn unclipped: it reaches left to about x 15.3, and the area cut
      // out around the rank box extends to 16.5.
      p.setClipping(false);
      DrawHeadwear(p, rank, QPointF(21.5, 14.0));
      // A little collar line under the symbol.
      p.setPen(QPen(QColor(0xb0, 0x86, 0x2c), 1.0));
      p.drawLine(QPointF(15.5, 45.5), QPointF(27.5, 45.5));
    } else {
      // The ace: one symbol inside a brass ring.
      p.setPen(QPen(QColor(0xb0, 0x86, 0x2c), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(kCentrePip.center(), 14.5, 14.5);
      p.setPen(QPen(QColor(0xb0, 0x86, 0x2c, 110), 0.8));
      p.drawEllipse(kCentrePip.center(), 12.5, 12.5);
    }
  }
  return out;
}

QImage Back() {
  QImage img = NewImage(kWidth, kHeight);
  QPainter p(&img);
  PrepPainter(p);
  // The gradient runs from corner to corner, lighter at the top left, and serves as the body's
  // fill.
  QLinearGradient g(0, 0, kWidth, kHeight);
  g.setColorAt(0, kBackBlue.lighter(125));
  g.setColorAt(1, kBackBlue.darker(115));
  DrawShadowAndBody(p, g);
  // Cream margin, then the lattice panel.
  const QRectF inner = kBody.adjusted(3, 3, -3, -3);
  p.setPen(QPen(QColor(0xe9, 0xd9, 0xa8, 200), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner, 2.5, 2.5);
  QPainterPath clip;
  clip.addRoundedRect(inner.adjusted(1, 1, -1, -1), 2, 2);
  p.save();
  p.setClipPath(clip);
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a, 150), 0.7));
  // Two families of 45-degree lines, 6 pixels apart horizontally, cross into diamonds. The range
  // of k starts and ends beyond the cell, so no corner stays empty; the clip trims the excess.
  for (int k = -80; k < 120; k += 6) {
    p.drawLine(QPointF(k, 0), QPointF(k + 70, 70));
    p.drawLine(QPointF(k + 70, 0), QPointF(k, 70));
  }
  // Drops the lattice clip before the emblem is drawn.
  p.restore();
  // Moon emblem: a brass disc with a crescent.
  const QPointF c = kBody.center();
  p.setPen(QPen(kBrass.darker(150), 0.8));
  p.setBrush(kBackBlue.darker(130));
  p.drawEllipse(c, 9.0, 9.0);
  QPainterPath moon, bite;
  moon.addEllipse(c, 6.0, 6.0);
  // The slightly smaller circle, shifted right and up, is cut out of the disc and leaves a
  // crescent open to the upper right.
  bite.addEllipse(c + QPointF(3.0, -2.0), 5.2, 5.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdf, 0xe8, 0xff));
  p.drawPath(moon.subtracted(bite));
  p.setBrush(kBrass);
  p.drawEllipse(c + QPointF(4.5, 3.5), 0.9, 0.9);
  p.drawEllipse(c + QPointF(-1.0, -6.0) + QPointF(6, 1), 0.7, 0.7);
  return img;
}

QImage Pile(bool sideways) {
  QImage back = Back();
  // Turning the back before stacking keeps the offsets running right and down in both cases.
  if (sideways) back = back.transformed(QTransform().rotate(90));
  // The margin of 4 holds the largest offset, so an upright pile is 48 x 66 and a sideways one 66
  // x 48.
  QImage img = NewImage(back.width() + 4, back.height() + 4);
  QPainter p(&img);
  PrepPainter(p);
  // Drawn from the furthest offset, 4, down to 0, so the card at the top left lies on top and is
  // seen whole.
  for (int i = 2; i >= 0; --i) p.drawImage(QPointF(2.0 * i, 2.0 * i), back);
  return img;
}

QImage CountBadge(int n) {
  QImage img = NewImage(21, 21);
  QPainter p(&img);
  PrepPainter(p);
  const QPointF c(10.0, 10.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(c + QPointF(0.8, 1.0), 9.2, 9.2);
  QRadialGradient g(c + QPointF(-3, -3), 12);
  g.setColorAt(0, QColor(0xf3, 0xd9, 0x8a));
  g.setColorAt(0.6, QColor(0xc9, 0xa2, 0x4a));
  g.setColorAt(1, QColor(0x8a, 0x66, 0x22));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x5a, 0x3e, 0x10), 1.0));
  p.drawEllipse(c, 9.0, 9.0);
  p.setPen(QPen(QColor(0xff, 0xf0, 0xc0, 140), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 7.2, 7.2);
  // Two-digit counts get a smaller font to stay within the inner ring.
  p.setFont(PixelFont(QStringLiteral("DejaVu Sans Condensed"), n >= 10 ? 10 : 11, true));
  p.setPen(QColor(0x3a, 0x24, 0x08));
  p.drawText(QRectF(0, 0.5, 20, 20), Qt::AlignCenter, QString::number(n));
  return img;
}

// The order matters: the rank layer has to cover the suit blocks, or the corners would show plain
// coloured rectangles.
QImage Composed(int suit, int rank) {
  QImage img = Face();
  QPainter p(&img);
  p.drawImage(0, 0, SuitOverlay(suit));
  p.drawImage(0, 0, RankOverlay(rank));
  return img;
}

}  // namespace reviva::art::cards
