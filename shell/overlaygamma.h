#pragma once
// The intro's fades as a black window over the whole screen whose opacity steps with the fade.
// The display's gamma ramp is never touched, so a crash mid-fade cannot leave the screen dark:
// the window goes with the program. Where windows cannot be translucent (no compositor) the
// steps between 0 and 100 show as plain black.
#include <QWidget>
#include <memory>

#include "screengamma.h"

class OverlayGamma : public ScreenGamma {
 public:
  OverlayGamma();
  ~OverlayGamma() override;

  bool SaveDesktopGamma() override;
  bool SetGammaAll(int16_t percent) override;
  void FreeGammaList() override;

  // The black window, while fades can be shown.
  QWidget* Overlay() const { return overlay_.get(); }

 private:
  std::unique_ptr<QWidget> overlay_;
};
