#pragma once
// Review pictures: the contact sheet of every picture and frame, and mock tables composed from
// the written files by the game's own placement rules.
#include <QString>

#include "lunafordart.h"

namespace reviva::art {

bool WriteContactSheet(const lunaford::LocationArt& art, const QString& path);
// Composes from the .bmp files under artDir, so what is reviewed is what the build embeds.
bool WriteMockTables(const lunaford::Layout& layout, const QString& artDir);

}  // namespace reviva::art
