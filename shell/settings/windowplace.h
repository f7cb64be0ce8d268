#pragma once
// Window places kept in the settings as decimal numbers separated by commas, and the rule that
// a window put back there can still be grabbed: its title bar must lie on a screen.
#include <optional>
#include <string_view>
#include <vector>

#include "screenmode.h"

namespace reviva {

struct WindowPlace {
  int top = 0;
  int left = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The title bar's height that must lie on a screen, and how much of its width.
constexpr int kTitleBarHeight = 30;
constexpr int kTitleBarMinVisible = 100;

// Exactly count decimal integers separated by commas ("%d,%d"), blanks allowed before each
// number; nothing when one is missing, malformed or out of range. Text after the last number
// is ignored.
std::optional<std::vector<int>> ParseNumberList(std::string_view text, size_t count);

// True when the top kTitleBarHeight pixels of a window at that place lie on one screen over at
// least kTitleBarMinVisible pixels of its width (its whole width when narrower).
bool TitleBarOnScreen(WindowPlace place, int windowWidth, const std::vector<ScreenRect>& screens);

// The place centred on the first (primary) screen, halves rounded towards zero.
WindowPlace CentredPlace(int windowWidth, int windowHeight, const std::vector<ScreenRect>& screens);

// The stored "top,left" when it parses and keeps the title bar on a screen; centred otherwise.
WindowPlace MainWindowPlaceFrom(std::optional<std::string_view> stored, int windowWidth, int windowHeight,
                                const std::vector<ScreenRect>& screens);

}  // namespace reviva
