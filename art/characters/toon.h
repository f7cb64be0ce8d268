#pragma once
// Cartoon shading: a shape filled in its base tone, a darker tone on the side away from the
// light (upper left), a lighter rim toward it, and a dark outline of the same hue.
#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace reviva::chars {

struct Tone {
  QColor base, light, dark, line;
  static Tone Of(QColor base);
};

struct ToonStyle {
  double shade = 7.0;  // width of the shadow crescent
  double glint = 3.0;  // width of the lit rim (0: none)
  double line = 2.0;   // outline width
};

// Fills and outlines a closed path.
void Toon(QPainter& p, const QPainterPath& path, const Tone& tone, ToonStyle style = {});
// An outline stroke only (creases, lashes, closed eyes).
void Line(QPainter& p, const QPainterPath& path, QColor colour, double width);
// A thick limb along a polyline, shaded like any shape.
QPainterPath Limb(const QList<QPointF>& points, double width);
// An ellipse path by centre and radii.
QPainterPath Ellipse(QPointF centre, double rx, double ry);
QPainterPath RoundRect(const QRectF& r, double radius);

}  // namespace reviva::chars
