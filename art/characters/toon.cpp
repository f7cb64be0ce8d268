/*
 * Derives a set of matching colours from one base colour, builds simple paths and paints them.
 * Toon stacks fill, shadow, lit rim and outline, while Limb, Ellipse and RoundRect just return
 * paths for it or Line to draw. Both painting functions save and restore the painter, so the
 * caller's pen and brush survive.
 */
#include "toon.h"

#include <QPainterPathStroker>

namespace reviva::chars {

Tone Tone::Of(QColor base) {
  Tone t;
  t.base = base;
  t.light = base.lighter(122);
  t.dark = base.darker(138);
  QColor line = base.darker(300);
  // Near-black colours stay readable: their outline goes fully dark.
  if (base.value() < 70) line = QColor(0x14, 0x14, 0x18);
  t.line = line;
  return t;
}

void Toon(QPainter& p, const QPainterPath& path, const Tone& tone, ToonStyle style) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(tone.base);
  p.drawPath(path);
  if (style.shade > 0) {
    // Cutting away a copy moved up and left leaves a crescent at the lower right; a shade of 7
    // moves it by 7 and 7.7.
    QPainterPath shadow = path.subtracted(path.translated(-style.shade, -style.shade * 1.1));
    p.setBrush(tone.dark);
    p.drawPath(shadow);
  }
  if (style.glint > 0) {
    QPainterPath lit = path.subtracted(path.translated(style.glint, style.glint));
    p.setBrush(tone.light);
    p.drawPath(lit);
  }
  // The outline goes last so that it covers the edges of the fills.
  QPen pen(tone.line, style.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void Line(QPainter& p, const QPainterPath& path, QColor colour, double width) {
  p.save();
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

QPainterPath Limb(const QList<QPointF>& points, double width) {
  QPainterPath spine;
  // Leaves before front() is called, which needs a non-empty list.
  if (points.isEmpty()) return spine;
  spine.moveTo(points.front());
  for (int i = 1; i < points.size(); ++i) spine.lineTo(points[i]);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(spine).simplified();
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath RoundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

}  // namespace reviva::chars
