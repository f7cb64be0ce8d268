/*
 * Shows the credits picture in place of the table until the left button is let go.
 * PeekCreditsPicture sets the shared flag, composes the background, stops the timer and filters
 * the whole application's events; End undoes this on the release, or on events that suggest the
 * release was missed.
 */
#include "creditspeek.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "gameflow.h"
#include "gamestate.h"
#include "location.h"
#include "shellwindows.h"

CreditsPeek::CreditsPeek(TfrmLocation& location, QWidget& window, QTimer& timer, ShellWindows& windows)
    : location_(location), window_(window), timer_(timer), windows_(windows) {}

CreditsPeek::~CreditsPeek() {
  if (shown_) QCoreApplication::instance()->removeEventFilter(this);
  if (shown_) gCreditsPictureShown = 0;
}

bool CreditsPeek::PeekCreditsPicture(int32_t x, int32_t y) {
  // Both coordinates must be below 5: (4, 4) opens the picture, (4, 5) does not.
  if (shown_ || x >= 5 || y >= 5 || gGameMode != kModeSolo) return false;
  shown_ = true;
  gCreditsPictureShown = 1;
  location_.ComposeTableBackground();
  timer_.stop();
  location_.Buffer().ShowAll();
  windows_.BeginModal();
  QCoreApplication::instance()->installEventFilter(this);
  return true;
}

void CreditsPeek::End() {
  if (!shown_) return;
  // Cleared first, so that events raised by the steps below cannot run them a second time.
  shown_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  gCreditsPictureShown = 0;
  location_.ComposeTableBackground();
  RedrawTable();
  windows_.EndModal();
  timer_.start();
}

bool CreditsPeek::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) End();
      break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The release went elsewhere (the grab was lost): the button is seen up with the next move.
      if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) End();
      break;
    case QEvent::UngrabMouse:
    case QEvent::ApplicationDeactivate:
      End();
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
      // The filter sees the events of every object, so a hide or close elsewhere, such as a
      // tooltip's, must not end the peek.
      if (watched == &window_ || watched == static_cast<QObject*>(window_.windowHandle())) End();
      break;
    default:
      break;
  }
  return false;
}
