#pragma once
// The Preferences dialog's two track bars (positions 0 to 4) and the values they stand for:
// the game speed, "Slowest" at the left, and the bubble display time in ticks.
#include <cstdint>

namespace reviva {

constexpr int kSliderMin = 0;
constexpr int kSliderMax = 4;

// Delay level 0 (fastest) shows at the right.
int DelaySliderPosition(int32_t gameDelay);
int32_t GameDelayOfSlider(int position);

// 170, 220, 270, 320 and 470 ticks show at 0 to 4. A stored time off that list shows at the
// position of the fifty ticks it falls in (from 370 on at the longest), and one beyond either
// end at that end.
int BubbleSliderPosition(int32_t bubbleDuration);
// 170, 220, 270, 320 and 470 ticks: the longest is 470, not 370.
int32_t BubbleDurationOfSlider(int position);

}  // namespace reviva
