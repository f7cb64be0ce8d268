#pragma once
// The frames a character plug-in carries for each position, and how each is posed.
#include <QImage>
#include <QString>
#include <map>

#include "figure.h"

namespace reviva::chars {

enum class Slot { Body, Closed, Attention, Mouth1, Mouth2, Pose1, Pose2, Gesture1, Gesture2 };
constexpr Slot kSlots[] = {Slot::Body,  Slot::Closed, Slot::Attention, Slot::Mouth1,  Slot::Mouth2,
                           Slot::Pose1, Slot::Pose2,  Slot::Gesture1,  Slot::Gesture2};

FrameSpec SpecFor(Slot slot, View view);
QString SlotName(Slot slot);

// The view of a position (offset 0 Left, 2 Across, 4 Right): Across faces the player, Left and
// Right face the table.
View PositionView(int off);
// Every frame of a position; Right is Left's mirror.
std::map<Slot, QImage> RenderPosition(const Figure& figure, int off);

// Two frames of one sheet, the second under the first with a transparent row between.
QImage StackFrames(const QImage& top, const QImage& bottom);

}  // namespace reviva::chars
