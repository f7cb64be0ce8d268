#pragma once
// Whether another seat seems to be shooting the moon, and the card that tries to stop it.
#include <cstdint>

#include "cards.h"

// The suspected seat 1-4, or -1. seat is the one deciding.
int32_t FindShooter(int seat);
int16_t StopShooterPlay(const Hand hand, int seat, int32_t shooter);
