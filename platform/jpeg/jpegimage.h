#pragma once
// JPEG files as the Qt pictures the game draws (Format_RGB32), through the checked codec.
#include <QImage>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jpegcodec.h"

namespace reviva::jpeg {

// A null image, with the reason, when the bytes are refused.
QImage JpegToImage(std::span<const uint8_t> bytes, const Limits& limits, std::string* error);
// The file read with its length held to the limits first.
QImage LoadJpegFile(const std::string& path, const Limits& limits, std::string* error);
// The picture as a JPEG file (its alpha is dropped); quality 75 is the library's default.
std::optional<std::vector<uint8_t>> ImageToJpeg(const QImage& image, int quality, std::string* error);

}  // namespace reviva::jpeg
