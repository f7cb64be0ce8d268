#pragma once
// What a character's record reads for one position (off 0 Left, 2 Across, 4 Right), the same
// for a plug-in and for a picture character: the layers' pictures from wherever the character
// keeps them, their places and flags from the module that holds its layout (the plug-in, or the
// program's own table for a picture character).
#include <functional>

#include "puppetrecord.h"
#include "resourcemodule.h"

// The picture of id with its mask (id + 1).
using PuppetSpriteSource = std::function<PuppetSprite(uint32_t id)>;

// Body, poses, mouth, eyes and gestures with their places and flags; the bubble's area and
// anchor.
void ReadPuppetLayers(PuppetRecord& record, const reviva::res::ResourceModule& layout, int off,
                      const PuppetSpriteSource& sprite);
// No speech, every layer at rest.
void ResetPuppetState(PuppetRecord& record);
// Rect 6600 + off, or the 70 x 82 frame at the position's default place.
void ReadPuppetPhotoPlace(PuppetRecord& record, const reviva::res::ResourceModule& layout, int off);
