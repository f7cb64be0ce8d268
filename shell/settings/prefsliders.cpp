#include "prefsliders.h"

#include <algorithm>

namespace reviva {

namespace {

int OnTrack(int position) { return std::clamp(position, kSliderMin, kSliderMax); }

}  // namespace

int DelaySliderPosition(int32_t gameDelay) { return OnTrack(4 - gameDelay); }

int32_t GameDelayOfSlider(int position) { return 4 - OnTrack(position); }

int BubbleSliderPosition(int32_t bubbleDuration) {
  // Integer division as the stored times were always read: towards zero.
  const int32_t step = std::min<int32_t>((bubbleDuration - 120) / 50, 5);
  return OnTrack(step - 1);
}

int32_t BubbleDurationOfSlider(int position) {
  const int32_t ticks = (OnTrack(position) + 1) * 50 + 120;
  return ticks >= 370 ? ticks + 100 : ticks;
}

}  // namespace reviva
