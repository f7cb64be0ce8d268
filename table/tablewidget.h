#pragma once
// The table on screen: paints the back buffer and passes the mouse on. A show repaints its
// rectangle at once, so what a caller shows is on the screen before the call returns, also for
// callers that then wait without handling events.
#include <QPoint>
#include <QWidget>

#include "rects.h"

class TableBuffer;

class TableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TableWidget(TableBuffer& buffer, QWidget* parent = nullptr);

  // Installs itself as the buffer's screen.
  void Attach();
  void ShowRect(const Rect& r);
  QSize sizeHint() const override;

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
  TableBuffer& buffer_;
};
