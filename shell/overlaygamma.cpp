/*
 * Fades the screen by changing the opacity of a black window. SaveDesktopGamma has to come first,
 * as it creates the window; SetGammaAll then sets the brightness in percent, and FreeGammaList
 * destroys the window.
 */
#include "overlaygamma.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

OverlayGamma::OverlayGamma() = default;
OverlayGamma::~OverlayGamma() = default;

bool OverlayGamma::SaveDesktopGamma() {
  if (overlay_) return true;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  // Above everything, the window manager's panels included, and never focused: it only darkens.
  overlay_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                    Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
  overlay_->setAttribute(Qt::WA_ShowWithoutActivating);
  overlay_->setAutoFillBackground(true);
  QPalette black = overlay_->palette();
  black.setColor(QPalette::Window, Qt::black);
  overlay_->setPalette(black);
  overlay_->setCursor(Qt::BlankCursor);
  // The virtual geometry spans the whole virtual desktop, not just the primary screen.
  overlay_->setGeometry(screen->virtualGeometry());
  return true;
}

bool OverlayGamma::SetGammaAll(int16_t percent) {
  // With no window there is nothing to fade, and the call still reports success.
  if (!overlay_) return true;
  const int shown = std::clamp<int>(percent, 0, 100);
  if (shown == 100) {
    overlay_->hide();
    return true;
  }
  // Opacity is the inverse of brightness: 25 percent gives 0.75, and 0 gives solid black.
  overlay_->setWindowOpacity((100 - shown) / 100.0);
  overlay_->show();
  overlay_->raise();
  return true;
}

void OverlayGamma::FreeGammaList() { overlay_.reset(); }
