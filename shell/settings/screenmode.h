#pragma once
// The display as the game sees it. Full-screen mode never changes the display mode: the main
// window goes full screen and scales the 800 x 600 table, and everything that asks for the
// screen size meanwhile is told 800 x 600.
#include <functional>
#include <vector>

namespace reviva {

struct DisplaySize {
  int width = 0;
  int height = 0;
  friend bool operator==(const DisplaySize&, const DisplaySize&) = default;
};

// A screen's usable area in desktop coordinates.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

constexpr DisplaySize kFullScreenSize{800, 600};

// The real desktop: the primary screen's size, and every screen's usable area, primary first.
using DesktopSource = std::function<DisplaySize()>;
using ScreensSource = std::function<std::vector<ScreenRect>()>;
// Tests script the desktop; an empty function puts the primary screen back.
void SetDesktopSource(DesktopSource source);
void SetScreensSource(ScreensSource source);
DisplaySize RealDesktopSize();
std::vector<ScreenRect> AvailableScreens();

// What the main window does when full-screen mode starts (true) or ends (false).
using FullScreenHandler = std::function<void(bool fullScreen)>;
void SetFullScreenHandler(FullScreenHandler handler);

// The display size the game is told: 800 x 600 while full-screen mode is shown.
DisplaySize ScreenSize();
bool IsFullScreenShown();

// When both are above 0 and differ from the present size: the desktop size leaves full-screen
// mode, any other size enters it. Returns whether the change was made (true when nothing was
// to be changed); width and height become the size in force before the call, so 0 x 0 only
// asks.
bool SetScreenResolution(int& width, int& height);

// The desktop size before any full-screen switch, kept at start-up to return to.
void RecordDesktopSize();
DisplaySize RecordedDesktopSize();

// Sources, handler, recorded size and mode back to their start.
void ResetScreenMode();

}  // namespace reviva
