#pragma once
// A character's pictures on the table's back buffer: the body with at most one layer over it (a
// gesture, a pose, a mouth frame or an eyes picture), the places they take, and whether a layer
// replaces the body under it. A layer replaces the body only when its covers-body flag is set
// and the character really has its picture: one that is missing, damaged or cut outside its
// sheet never erases the body.
#include "puppetrecord.h"
#include "rects.h"

class TableBuffer;

// Where each picture lands, in table coordinates (its place's left and top, its own size).
Rect PuppetBodyRect(const PuppetRecord& record);
Rect PuppetGestureRect(const PuppetRecord& record);
// Pose 0 is the body.
Rect PuppetPoseRect(const PuppetRecord& record, int pose);
// Frame 2 may be cut larger than frame 1: the area holds both.
Rect PuppetMouthRect(const PuppetRecord& record);
// 1 closed; any other value the eyes at their open place (the attention picture's size).
Rect PuppetEyesRect(const PuppetRecord& record, int value);
// Everything the character may cover: body, poses and gestures.
Rect PuppetExtent(const PuppetRecord& record);
// What the layer that shows takes over the body: its own place, and the body's when it replaces
// the body; nothing for the body alone.
Rect PuppetLayerArea(const PuppetRecord& record);

bool GestureCoversBody(const PuppetRecord& record, int gesture);
bool PoseCoversBody(const PuppetRecord& record, int pose);
bool MouthCoversBody(const PuppetRecord& record, int frame);
bool EyesCoverBody(const PuppetRecord& record, int value);

// One picture each, inside the buffer's clip; pose 0, mouth 0 and eyes 0 are the body, and a
// value the character has no picture for draws nothing.
void DrawPuppetBodyOn(TableBuffer& buffer, const PuppetRecord& record);
void DrawPuppetGestureOn(TableBuffer& buffer, const PuppetRecord& record, int gesture);
void DrawPuppetPoseOn(TableBuffer& buffer, const PuppetRecord& record, int pose);
void DrawPuppetMouthOn(TableBuffer& buffer, const PuppetRecord& record, int frame);
void DrawPuppetEyesOn(TableBuffer& buffer, const PuppetRecord& record, int value);

// The character as its layers stand: a gesture before a pose, before a mouth frame, before the
// eyes, each over the body unless it covers it.
void DrawPuppetLayersOn(TableBuffer& buffer, const PuppetRecord& record);
