#include "tablewidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
  repaint(ToQRect(r));
}

QSize TableWidget::sizeHint() const {
  const QImage& image = buffer_.BackBuffer();
  return image.isNull() ? QSize(640, 480) : image.size();
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.fillRect(area, Qt::black);
  const QImage& image = buffer_.BackBuffer();
  if (!image.isNull()) painter.drawImage(area.topLeft(), image, area);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  emit mousePressed(event->position().toPoint(), event->button());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(event->position().toPoint(), event->button());
}
