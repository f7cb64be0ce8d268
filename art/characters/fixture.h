#pragma once
// The picture-character fixture: a folder "HF Sam" of JPEG pictures, one per picture id, laid
// out as the program's own layout table for picture characters places them.
#include <QString>

namespace reviva::chars {

// Writes <folder>/<id>.jpg for every picture of the three positions and the portrait.
bool WritePictureCharacter(const QString& folder, QString* error);

}  // namespace reviva::chars
