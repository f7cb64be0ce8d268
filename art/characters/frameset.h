#pragma once
// The frames a character plug-in carries for each position, and how each is posed.
#include <QString>

#include "figure.h"

namespace reviva::chars {

enum class Slot { Body, Closed, Attention, Mouth1, Mouth2, Pose1, Pose2, Gesture1, Gesture2 };
constexpr Slot kSlots[] = {Slot::Body,  Slot::Closed, Slot::Attention, Slot::Mouth1, Slot::Mouth2,
                           Slot::Pose1, Slot::Pose2,  Slot::Gesture1,  Slot::Gesture2};

FrameSpec SpecFor(Slot slot, View view);
QString SlotName(Slot slot);

}  // namespace reviva::chars
