#pragma once
// Whether a seat plans to take every heart and the queen of spades, and how it plays for it.
#include <cstdint>

#include "cards.h"

// The expert evaluation, on the first trick only: sets or clears gMoonFlags[seat].
void ShouldShoot(const Hand hand, int seat, int32_t threshold);
// The other evaluation, on the first four tricks: may set the plan, never clears one it set.
void OldShouldShoot(const Hand hand, int seat, int32_t threshold);
// The hand's score as ShouldShoot weighs it (the plan is score > threshold).
int32_t ShootScore(const Hand hand);
// The score OldShouldShoot weighs, or nothing (INT32_MIN) when its second test fails.
int32_t OldShootScore(const Hand hand);

int16_t DoShooting(const Hand hand, int seat);
int16_t DoAlternateShooting(const Hand hand, int seat);
