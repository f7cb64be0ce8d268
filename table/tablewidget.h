#pragma once
// The table on screen: paints the back buffer and passes the mouse on. A show repaints its
// rectangle at once, so what a caller shows is on the screen before the call returns, also for
// callers that then wait without handling events. In full-screen mode the table is shown scaled;
// every point it passes on is in the table's own coordinates.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include "rects.h"

class QPainter;
class TableBuffer;

class TableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TableWidget(TableBuffer& buffer, QWidget* parent = nullptr);

  // Installs itself as the buffer's screen.
  void Attach();
  void ShowRect(const Rect& r);
  QSize sizeHint() const override;

  // Screen pixels per table pixel; 1 outside full-screen mode. The widget's size is the
  // caller's to set (ScaledSize gives it).
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // The back buffer's size: the table's own coordinates.
  QSize TableSize() const;
  // The area the widget shows, in table coordinates.
  QSize ClientSize() const { return scale_ == 1.0 ? size() : TableSize(); }
  QSize ScaledSize() const;
  QPoint ToTable(QPointF widgetPoint) const;
  // The screen point that shows a point of the table.
  QPoint ToScreen(QPoint tablePoint) const;
  // The widget pixels that show a rectangle of the table.
  QRect ToWidget(const QRect& tableRect) const;

 signals:
  void mousePressed(QPoint point, Qt::MouseButton button);
  void mouseMoved(QPoint point);
  void mouseReleased(QPoint point, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Smooth() const;
  void DrawScaled(QPainter& painter, const QImage& image, const QRect& band) const;

  TableBuffer& buffer_;
  double scale_ = 1.0;
};
