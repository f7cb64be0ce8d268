#pragma once
// Writes the program module's pictures and effects (the files program_art.rc names).
#include <QString>

namespace reviva::art::program {

bool WriteProgramArt(const QString& dir);

}  // namespace reviva::art::program
