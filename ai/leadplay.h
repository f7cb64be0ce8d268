#pragma once
// The card a seat plays when nobody seems to shoot and it does not plan to: its lead, or its
// follow (followplay.h).
#include <cstdint>

#include "cards.h"

int16_t NormalPlay(const Hand hand, int seat);
int16_t LeadPlay(const Hand hand, int seat);
