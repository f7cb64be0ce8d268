#pragma once
// The screen's brightness for the intro's fades, as the percent of the display's own gamma that
// it shows: 100 as it is, 0 black. The game never changes the display itself (OverlayGamma).
#include <cstdint>

class ScreenGamma {
 public:
  virtual ~ScreenGamma() = default;
  // True when fades can be shown; asked once at start-up.
  virtual bool SaveDesktopGamma() = 0;
  // The whole screen at that percent (0 to 100); false when it could not be set.
  virtual bool SetGammaAll(int16_t percent) = 0;
  virtual void FreeGammaList() = 0;
};
