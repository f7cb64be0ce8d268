/*
 * Shows decoded movie frames on a frameless, topmost black window. ShowFrame keeps the newest
 * frame and asks for a repaint, and paintEvent later draws it over black, or black alone before
 * the first frame.
 */
#include "moviebackground.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

MovieBackground::MovieBackground() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QString());
  // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setCursor(Qt::BlankCursor);
}

MovieBackground::~MovieBackground() = default;

void MovieBackground::ShowFullScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) setGeometry(screen->geometry());
  showFullScreen();
  // Without a window manager nobody else makes it fill the screen.
  if (screen) setGeometry(screen->geometry());
  raise();
  activateWindow();
}

void MovieBackground::ShowFrame(reviva::MovieFrame frame) {
  frame_ = std::move(frame);
  // QImage does not copy this buffer, so the frame must already sit in frame_, and both change
  // together.
  picture_ = QImage(reinterpret_cast<const uchar*>(frame_.pixels.data()), frame_.width, frame_.height, frame_.width * 4,
                    QImage::Format_RGB32);
  update();
}

QPoint MovieBackground::FramePlace(QSize box) const {
  return QPoint(width() / 2 - box.width() / 2, height() / 2 - box.height() / 2);
}

void MovieBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!picture_.isNull()) painter.drawImage(FramePlace(picture_.size()), picture_);
}
