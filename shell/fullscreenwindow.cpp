#include "fullscreenwindow.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "chatpanel.h"
#include "preferences.h"
#include "screenmode.h"
#include "tablewidget.h"

FullScreenWindow::FullScreenWindow(QMainWindow& window, QWidget& central, TableWidget& table, QWidget& chatPanel,
                                   std::function<void()> restoreNormalLayout)
    : window_(window),
      central_(central),
      table_(table),
      chatPanel_(chatPanel),
      restoreNormalLayout_(std::move(restoreNormalLayout)) {
  backdrop_ = new QWidget(&central_);
  backdrop_->setAutoFillBackground(true);
  QPalette black = backdrop_->palette();
  black.setColor(QPalette::Window, Qt::black);
  backdrop_->setPalette(black);
  backdrop_->hide();
  central_.installEventFilter(this);
  window_.installEventFilter(this);
  reviva::SetFullScreenHandler([this](bool fullScreen) { SetFullScreen(fullScreen); });
}

FullScreenWindow::~FullScreenWindow() {
  reviva::SetFullScreenHandler(nullptr);
  central_.removeEventFilter(this);
  window_.removeEventFilter(this);
}

void FullScreenWindow::SetFullScreen(bool fullScreen) {
  if (fullScreen == shown_) return;
  shown_ = fullScreen;
  if (fullScreen) {
    if (minimised_) {
      // Restored: the window is full screen still (or again, should its system have let go).
      minimised_ = false;
      if (!window_.isFullScreen()) ShowFullScreen();
      LayOut();
      return;
    }
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    central_.setMinimumSize(0, 0);
    central_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    table_.setMinimumSize(0, 0);
    table_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    backdrop_->show();
    backdrop_->lower();
    normalPlace_ = window_.geometry().topLeft();
    frameExtraWidth_ = window_.frameGeometry().width() - window_.width();
    // Minimised, the window stays so until it is restored.
    if (window_.isMinimized()) {
      window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    } else {
      ShowFullScreen();
    }
    LayOut();
    return;
  }
  if (window_.isMinimized() && !closing_) {
    // Only minimised: nothing of the window changes, so that the restore finds it as it was.
    minimised_ = true;
    return;
  }
  minimised_ = false;
  backdrop_->hide();
  table_.SetScale(1.0);
  table_.move(0, 0);
  chatPanel_.move(0, kTableHeight);
  if (window_.isMinimized())
    window_.setWindowState((window_.windowState() & ~Qt::WindowFullScreen) | Qt::WindowMinimized);
  else
    window_.showNormal();
  if (restoreNormalLayout_) restoreNormalLayout_();
  PlaceNormally(normalPlace_);
}

void FullScreenWindow::ShowFullScreen() {
  window_.showFullScreen();
  // Without a window manager nobody else makes it fill the screen.
  if (QScreen* shown = window_.screen()) window_.setGeometry(shown->geometry());
}

QPoint FullScreenWindow::NormalPlace() const { return InMode() ? normalPlace_ : window_.geometry().topLeft(); }

void FullScreenWindow::MoveNormalPlace(QPoint place) {
  if (InMode())
    normalPlace_ = place;
  else
    PlaceNormally(place);
}

void FullScreenWindow::PlaceNormally(QPoint place) { window_.setGeometry(QRect(place, window_.size())); }

bool FullScreenWindow::OnTable(QPoint inCentral) const { return !shown_ || table_.geometry().contains(inCentral); }

// The table scaled as an 800 x 600 screen would be on this one, centred; the chat panel, when
// shown, right under it.
void FullScreenWindow::LayOut() {
  if (!shown_) return;
  const QSize area = central_.size();
  backdrop_->setGeometry(QRect(QPoint(0, 0), area));
  const QSize table = table_.TableSize();
  const int chat = chatPanel_.height();
  double scale = std::min(window_.width() / double(reviva::kFullScreenSize.width),
                          window_.height() / double(reviva::kFullScreenSize.height));
  scale = std::min({scale, area.width() / double(table.width()), (area.height() - chat) / double(table.height())});
  if (!(scale > 0.1)) scale = 0.1;
  table_.SetScale(scale);
  const QSize shown = table_.ScaledSize();
  const int top = std::max(0, (area.height() - shown.height() - chat) / 2);
  table_.setGeometry(QRect(QPoint((area.width() - shown.width()) / 2, top), shown));
  chatPanel_.move((area.width() - chatPanel_.width()) / 2, top + shown.height());
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &central_ && event->type() == QEvent::Resize) {
    LayOut();
  } else if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
    WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized);
  }
  return QObject::eventFilter(watched, event);
}

// Minimised, the desktop has its own size back; restored, the game's 800 x 600 again.
void FullScreenWindow::WindowStateChanged(bool wasMinimized) {
  if (!gFullScreen || closing_) return;
  if (wasMinimized == window_.isMinimized()) return;
  // After the change is done, so that the mode's own state change does not nest in it.
  const bool minimized = window_.isMinimized();
  QTimer::singleShot(0, this, [this, minimized] {
    if (closing_ || !gFullScreen || window_.isMinimized() != minimized) return;
    const reviva::DisplaySize size = minimized ? reviva::RecordedDesktopSize() : reviva::kFullScreenSize;
    int width = size.width;
    int height = size.height;
    reviva::SetScreenResolution(width, height);
  });
}
