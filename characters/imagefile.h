#pragma once
// Pictures read from files by their extension: ".jpg" and ".jpeg" through the JPEG layer, ".bmp"
// through Qt, each held to the limits before its pixels are decoded.
#include <QImage>
#include <string>

#include "jpegcodec.h"

// Format_RGB32, or a null image: for another extension or a missing file silently; for a file
// that cannot be read, with "An error occurred opening the file %s" shown, or with the reason
// in error when one is given (and nothing shown).
QImage LoadImageFile(const std::string& path, const reviva::jpeg::Limits& limits = reviva::jpeg::kCharacterLimits,
                     std::string* error = nullptr);

// The extension after the last "." is ".jpg", ".jpeg" or ".bmp", in any case.
bool HasImageFileExtension(const std::string& path);

// A grey picture as an 8-bit mask with a grey palette: each value its own index.
QImage GreyToMask(const QImage& picture);
