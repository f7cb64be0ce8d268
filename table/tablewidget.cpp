#include "tablewidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "tablebuffer.h"

TableWidget::TableWidget(TableBuffer& buffer, QWidget* parent) : QWidget(parent), buffer_(buffer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TableWidget::Attach() {
  buffer_.SetScreen([this](const Rect& r) { ShowRect(r); });
}

void TableWidget::ShowRect(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  repaint(ToWidget(ToQRect(r)));
}

QSize TableWidget::TableSize() const {
  const QImage& image = buffer_.BackBuffer();
  return image.isNull() ? QSize(640, 480) : image.size();
}

QSize TableWidget::sizeHint() const { return ScaledSize(); }

void TableWidget::SetScale(double scale) {
  if (!(scale > 0) || scale == scale_) return;
  scale_ = scale;
  update();
}

// Floored, so that every pixel of the widget maps to a pixel inside the table.
QSize TableWidget::ScaledSize() const {
  const QSize table = TableSize();
  return QSize(int(std::floor(table.width() * scale_)), int(std::floor(table.height() * scale_)));
}

QPoint TableWidget::ToTable(QPointF widgetPoint) const {
  return QPoint(int(std::floor(widgetPoint.x() / scale_)), int(std::floor(widgetPoint.y() / scale_)));
}

QPoint TableWidget::ToScreen(QPoint tablePoint) const {
  return mapToGlobal(QPoint(int(std::floor(tablePoint.x() * scale_)), int(std::floor(tablePoint.y() * scale_))));
}

QRect TableWidget::ToWidget(const QRect& tableRect) const {
  if (scale_ == 1.0 && !Smooth()) return tableRect;
  // Smoothing reaches a pixel past the edges.
  const int margin = Smooth() ? 1 : 0;
  const int left = int(std::floor(tableRect.left() * scale_)) - margin;
  const int top = int(std::floor(tableRect.top() * scale_)) - margin;
  const int right = int(std::ceil((tableRect.right() + 1) * scale_)) + margin;
  const int bottom = int(std::ceil((tableRect.bottom() + 1) * scale_)) + margin;
  return QRect(left, top, right - left, bottom - top);
}

// Whole scales keep the pixels sharp; others are smoothed so no column looks doubled. The
// scale that counts is the one on the screen: a high-density screen scales the table again.
bool TableWidget::Smooth() const {
  const double screenScale = scale_ * devicePixelRatioF();
  return screenScale != std::floor(screenScale);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const QImage& image = buffer_.BackBuffer();
  // The table covers all but what lies beyond its (scaled) size.
  if (image.isNull() || !QRect(QPoint(0, 0), scale_ == 1.0 ? image.size() : ScaledSize()).contains(area))
    painter.fillRect(area, Qt::black);
  if (image.isNull()) return;
  if (scale_ == 1.0 && !Smooth()) {
    painter.drawImage(area.topLeft(), image, area);
    return;
  }
  // Qt hands a scaled fill of 96 rows or more to its thread pool. For the few rows a card covers
  // the hand-over costs more than the drawing, so a small area is drawn in bands of fewer rows;
  // a large one is left to the pool.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, Smooth());
  constexpr int kPooledRows = 256;
  const int bandRows = area.height() < kPooledRows ? 64 : area.height();
  for (int top = area.top(); top <= area.bottom(); top += bandRows) {
    const QRect band(area.left(), top, area.width(), std::min(bandRows, area.bottom() + 1 - top));
    DrawScaled(painter, image, band);
  }
}

// Only the table pixels under the band, and those the smoothing reaches from just outside it,
// under the transform of the whole picture: a partial repaint shows what a full one would.
void TableWidget::DrawScaled(QPainter& painter, const QImage& image, const QRect& band) const {
  const int margin = Smooth() ? 1 : 0;
  const QRect source =
      QRect(QPoint(int(std::floor(band.left() / scale_)) - margin, int(std::floor(band.top() / scale_)) - margin),
            QPoint(int(std::ceil((band.right() + 1) / scale_)) + margin,
                   int(std::ceil((band.bottom() + 1) / scale_)) + margin))
          .intersected(image.rect());
  if (source.isEmpty()) return;
  painter.resetTransform();
  painter.setClipRect(band);
  painter.scale(scale_, scale_);
  painter.drawImage(source.topLeft(), image, source);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  emit mousePressed(ToTable(event->position()), event->button());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(ToTable(event->position())); }

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(ToTable(event->position()), event->button());
}
