#pragma once
// The tutor's suggestion and the auto-finish, as the trick play uses them.
#include <cstdint>

// While seat 1 chooses: the turn prompt, and with the tutor on the suggested slot outlined.
void ShowTutorHint();
// Game > Tutor: switched on it stops an auto-finish, switched off it removes the outline.
void SwitchTutor();
// The computer plays seat 1 at full speed until the twelfth trick is taken.
void StartAutoFinish();
// Ends an auto-finish in progress and puts back the delay level it set aside; nothing otherwise.
void StopAutoFinish();
// Removes the tutor's outline.
void ClearSuggestedSlot();

namespace reviva {

// The slot the computer player of seat 1 would play now, always one the rules allow; -1 when
// seat 1 holds no card.
int16_t Seat1ComputerSlot();

}  // namespace reviva
