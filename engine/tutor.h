#pragma once
// The tutor's suggestion and the auto-finish, as the trick play uses them.
#include <cstdint>

// While seat 1 chooses: the turn prompt, and with the tutor on the suggested slot outlined.
void ShowTutorHint();
void StartAutoFinish();
// Gives back the delay level the auto-finish put aside; nothing when none runs.
void StopAutoFinish();
// Removes the tutor's outline.
void ClearSuggestedSlot();
