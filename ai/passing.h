#pragma once
// The three cards a computer seat passes: four routines, by expert tactics and moon plan.
#include "cards.h"

void NormalPass(Hand hand, PassSet passSet, int seat);
void ShootPass(Hand hand, PassSet passSet, int seat);
void ExpertPass(Hand hand, PassSet passSet, int seat);
void ExpertShootPass(Hand hand, PassSet passSet, int seat);
