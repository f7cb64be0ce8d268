/*
 * Converts between Windows-1252 bytes and QString by way of UTF-16, leaving the character mapping
 * to the res functions.
 */
#include "windows1252.h"

#include "codepage1252.h"

namespace reviva {

QString FromWindows1252(std::string_view text) { return QString::fromStdU16String(res::Windows1252ToUtf16(text)); }

std::string ToWindows1252(const QString& text) {
  const QStringView view(text);
  return res::Utf16ToWindows1252(std::u16string_view(view.utf16(), static_cast<size_t>(view.size())));
}

}  // namespace reviva
