#pragma once
// The game keeps its texts as Windows-1252 bytes; the settings files hold them as UTF-8. The
// Qt face of the one codec in codepage1252.h.
#include <QString>
#include <string>
#include <string_view>

namespace reviva {

// Every byte maps to one character (the five bytes 1252 leaves open map to the C1 controls of
// the same number), so the round trip is exact.
QString FromWindows1252(std::string_view text);
// Characters outside Windows-1252 become '?' (a surrogate pair counts as one).
std::string ToWindows1252(const QString& text);

}  // namespace reviva
