#pragma once
// Run-length encoded DIB bits (BI_RLE8, BI_RLE4) expanded to palette indices.
#include <cstdint>
#include <string>
#include <vector>

#include "byteview.h"

namespace reviva::res {

// `indices` holds width*height entries, top row first; pixels the stream skips stay 0. Rows in
// the stream run bottom-up. Runs past the right edge are clipped. False and *error set when the
// stream ends inside an escape. Without indices the stream is only checked.
bool DecodeRle(ByteView bits, int width, int height, bool fourBit, std::vector<uint8_t>* indices, std::string* error);

}  // namespace reviva::res
