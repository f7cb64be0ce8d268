/*
 * Keeps one process-wide record of the display as the game is told it. ScreenSize answers from the
 * shown size in full-screen mode and from the desktop source otherwise; SetScreenResolution flips
 * between the two and tells the handler. Without a scripted source the Qt screens answer, and
 * without a Qt application fixed values do.
 */
#include "screenmode.h"

#include <QGuiApplication>
#include <QScreen>

#include "resetfortests.h"

namespace reviva {
namespace {

struct ScreenModeState {
  DesktopSource desktop;
  ScreensSource screens;
  FullScreenHandler handler;
  bool fullScreen = false;
  DisplaySize shownSize;  // the size shown while full screen
  bool recorded = false;
  DisplaySize recordedDesktop;
};

// Built on first use, so code that runs during another file's static initialisation can already
// reach it.
ScreenModeState& State() {
  static ScreenModeState state;
  return state;
}

DisplaySize PrimaryScreenSize() {
  if (qGuiApp) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->size();
      return {size.width(), size.height()};
    }
  }
  return kFullScreenSize;
}

std::vector<ScreenRect> PrimaryFirstScreens() {
  std::vector<ScreenRect> rects;
  if (qGuiApp) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    auto add = [&rects](const QScreen* screen) {
      const QRect area = screen->availableGeometry();
      rects.push_back({area.left(), area.top(), area.width(), area.height()});
    };
    if (primary) add(primary);
    // The primary screen was added above and is skipped here, so it stands first and only once;
    // CentredPlace relies on the first entry.
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (screen != primary) add(screen);
    }
  }
  if (rects.empty()) {
    const DisplaySize size = RealDesktopSize();
    rects.push_back({0, 0, size.width, size.height});
  }
  return rects;
}

}  // namespace

void SetDesktopSource(DesktopSource source) { State().desktop = std::move(source); }
void SetScreensSource(ScreensSource source) { State().screens = std::move(source); }

DisplaySize RealDesktopSize() { return State().desktop ? State().desktop() : PrimaryScreenSize(); }

std::vector<ScreenRect> AvailableScreens() { return State().screens ? State().screens() : PrimaryFirstScreens(); }

void SetFullScreenHandler(FullScreenHandler handler) { State().handler = std::move(handler); }

DisplaySize ScreenSize() { return State().fullScreen ? State().shownSize : RealDesktopSize(); }

bool IsFullScreenShown() { return State().fullScreen; }

bool SetScreenResolution(int& width, int& height) {
  ScreenModeState& state = State();
  const DisplaySize before = ScreenSize();
  const DisplaySize wanted{width, height};
  width = before.width;
  height = before.height;
  if (wanted.width <= 0 || wanted.height <= 0 || wanted == before) return true;
  // The mode follows from comparing with the real desktop: on 1920 x 1080, asking for 800 x 600
  // turns full screen on and asking for 1920 x 1080 turns it off.
  const bool fullScreen = !(wanted == RealDesktopSize());
  const bool changed = fullScreen != state.fullScreen;
  state.fullScreen = fullScreen;
  state.shownSize = wanted;
  // The state is already updated, so a handler that calls ScreenSize gets the new size. Going from
  // one full-screen size to another does not call it.
  if (changed && state.handler) state.handler(fullScreen);
  return true;
}

void RecordDesktopSize() {
  State().recordedDesktop = RealDesktopSize();
  State().recorded = true;
}

DisplaySize RecordedDesktopSize() { return State().recorded ? State().recordedDesktop : RealDesktopSize(); }

void ResetScreenMode() { State() = ScreenModeState{}; }

namespace {
const RegisterResetForTests kReset(ResetScreenMode);
}  // namespace

}  // namespace reviva
