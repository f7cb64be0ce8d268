#include "appmessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

uint32_t VirtualKeyOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return uint32_t(qtKey);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Semicolon:
      return 186;
    default:
      return 0;
  }
}

AppMessageFilter::AppMessageFilter(QWidget& mainWindow, AppMessageTarget& target, QObject* parent)
    : QObject(parent), main_(mainWindow), target_(target) {
  qApp->installEventFilter(this);
}

AppMessageFilter::~AppMessageFilter() {
  if (qApp) qApp->removeEventFilter(this);
}

bool AppMessageFilter::BelongsToMainWindow(QObject* watched) const {
  if (watched == nullptr) return false;
  if (watched == main_.windowHandle()) return true;
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == &main_;
  return false;
}

QPoint AppMessageFilter::Pointer() {
  if (!pointer_) pointer_ = QCursor::pos();
  return *pointer_;
}

void AppMessageFilter::TrackPointer(QObject* watched, QEvent* event) {
  if (watched == nullptr || watched != main_.windowHandle()) return;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      break;
    case QEvent::Leave:
      // Outside, the window hears of the pointer no more: where it left is asked once.
      pointer_ = QCursor::pos();
      break;
    default:
      break;
  }
}

// A window manager hands the activation back to the window under a closed dialog; without one
// the table stayed inert, ticks and all, until it was clicked once more.
void AppMessageFilter::ReturnActivation(QObject* watched) {
  auto* dialog = qobject_cast<QWidget*>(watched);
  if (dialog == nullptr || dialog == &main_ || !dialog->isWindow() || !dialog->isModal()) return;
  if (dialog->parentWidget() == nullptr || dialog->parentWidget()->window() != &main_) return;
  // Someone else's window took the activation meanwhile: it stays theirs.
  if (!dialog->isActiveWindow() && QApplication::activeWindow() != nullptr) return;
  QTimer::singleShot(0, &main_, [main = &main_] {
    const QWidget* active = QApplication::activeWindow();
    if (main->isVisible() && !main->isMinimized() && QApplication::activeModalWidget() == nullptr &&
        (active == nullptr || !active->isVisible()))
      main->activateWindow();
  });
}

bool AppMessageFilter::eventFilter(QObject* watched, QEvent* event) {
  TrackPointer(watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::Hide) ReturnActivation(watched);
  if (type != QEvent::ShortcutOverride) lastOverride_ = nullptr;
  // Mouse and plain keys are taken where the system delivers them, at the native window, so
  // each is seen once; Ctrl keys at their shortcut override, before a menu shortcut fires.
  const bool atWindow = watched != nullptr && watched == main_.windowHandle();
  HookMessage message;
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      if (!atWindow) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const bool press = type != QEvent::MouseButtonRelease && type != QEvent::MouseMove;
      if (type == QEvent::MouseMove)
        message.code = kWmMouseMove;
      else if (mouse->button() == Qt::LeftButton)
        message.code = press ? kWmLButtonDown : kWmLButtonUp;
      else if (press)
        message.code = kWmRButtonDown;
      else
        return false;
      const QPoint global = mouse->globalPosition().toPoint();
      message.globalX = global.x();
      message.globalY = global.y();
      message.time = uint32_t(mouse->timestamp());
      message.ctrl = mouse->modifiers() & Qt::ControlModifier;
      message.shift = mouse->modifiers() & Qt::ShiftModifier;
      break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool ctrl = key->modifiers() & Qt::ControlModifier;
      if (type == QEvent::ShortcutOverride) {
        // The override travels up the parents as one event; it is one message.
        if (!ctrl || !BelongsToMainWindow(watched) || event == lastOverride_) return false;
        lastOverride_ = event;
        pendingCtrlKey_ = key->key();
      } else {
        if (!atWindow) return false;
        if (ctrl && pendingCtrlKey_ == key->key()) {
          pendingCtrlKey_ = 0;
          return false;
        }
      }
      message.code = kWmKeyDown;
      message.key = VirtualKeyOf(key->key());
      message.time = uint32_t(key->timestamp());
      message.ctrl = ctrl;
      message.shift = key->modifiers() & Qt::ShiftModifier;
      const QPoint global = Pointer();
      message.globalX = global.x();
      message.globalY = global.y();
      // The override only asks; the shortcut (or the key press) goes its usual way.
      if (type == QEvent::ShortcutOverride) {
        target_.AppMessage(message);
        return false;
      }
      break;
    }
    default:
      return false;
  }
  return target_.AppMessage(message);
}
