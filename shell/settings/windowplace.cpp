/*
 * Turns a stored "top,left" text into a window position that can be used on the present screens.
 * MainWindowPlaceFrom parses the text, tests the title bar against each screen, and falls back to
 * the centred place when either step fails.
 */
#include "windowplace.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace reviva {

std::optional<std::vector<int>> ParseNumberList(std::string_view text, size_t count) {
  std::vector<int> numbers;
  size_t at = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != ',') return std::nullopt;
      ++at;
    }
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over here.
    if (at < text.size() && text[at] == '+') ++at;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<size_t>(end - text.data());
    numbers.push_back(value);
  }
  return numbers;
}

bool TitleBarOnScreen(WindowPlace place, int windowWidth, const std::vector<ScreenRect>& screens) {
  // An 800 pixel wide window needs 100 visible pixels and a 60 pixel one needs 60; a width of 0 or
  // less still needs 1.
  const int needed = std::max(1, std::min(windowWidth, kTitleBarMinVisible));
  // Stored numbers can lie near the ends of int, so the edges are computed in long long, where
  // adding the width cannot overflow.
  const long long left = place.left;
  const long long right = left + std::max(windowWidth, 1);
  for (const ScreenRect& screen : screens) {
    const long long screenTop = screen.top;
    const long long screenBottom = screenTop + screen.height;
    if (place.top < screenTop || place.top + static_cast<long long>(kTitleBarHeight) > screenBottom) continue;
    const long long overlap = std::min(right, static_cast<long long>(screen.left) + screen.width) -
                              std::max(left, static_cast<long long>(screen.left));
    // The overlap is negative when the window lies beside the screen. Each screen is judged alone:
    // 60 pixels on one and 60 on its neighbour do not add up to 100.
    if (overlap >= needed) return true;
  }
  return false;
}

WindowPlace CentredPlace(int windowWidth, int windowHeight, const std::vector<ScreenRect>& screens) {
  const ScreenRect screen =
      screens.empty() ? ScreenRect{0, 0, kFullScreenSize.width, kFullScreenSize.height} : screens.front();
  return {screen.top + screen.height / 2 - windowHeight / 2, screen.left + screen.width / 2 - windowWidth / 2};
}

WindowPlace MainWindowPlaceFrom(std::optional<std::string_view> stored, int windowWidth, int windowHeight,
                                const std::vector<ScreenRect>& screens) {
  if (stored) {
    if (const auto numbers = ParseNumberList(*stored, 2)) {
      const WindowPlace place{(*numbers)[0], (*numbers)[1]};
      if (TitleBarOnScreen(place, windowWidth, screens)) return place;
    }
  }
  return CentredPlace(windowWidth, windowHeight, screens);
}

}  // namespace reviva
