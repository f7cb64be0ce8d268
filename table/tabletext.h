#pragma once
// The game's Windows-1252 texts on the Qt side.
#include <QString>
#include <string_view>

#include "codepage1252.h"

inline QString FromWindows1252(std::string_view text) {
  return QString::fromStdU16String(reviva::res::Windows1252ToUtf16(text));
}
