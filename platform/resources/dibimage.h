#pragma once
// Bitmaps of the resource reader as pictures of the table.
#include <QImage>
#include <optional>

#include "resourcemodule.h"

// Format_RGB32; a null image for no bitmap.
QImage DibToPicture(const std::optional<reviva::res::Dib>& dib);
// Format_Indexed8 with the bitmap's palette; a bitmap of more than 8 bits becomes its grey
// values with a grey palette. A null image for no bitmap.
QImage DibToMask(const std::optional<reviva::res::Dib>& dib);
