/*
 * Turns the version text into a number and into a string for display. The forms without arguments
 * supply the program's own strings; all then go through VersionBytes to ParseVersionBytes, so a
 * missing lookup or string ends as four zero bytes.
 */
#include "version.h"

#include <cstdio>
#include <cstdlib>

namespace reviva {

std::array<uint8_t, 4> ParseVersionBytes(const std::string& text) {
  std::array<uint8_t, 4> bytes{};
  size_t pos = 0;
  // Fields after the fourth are ignored. After the last field pos is one past the size, which ends
  // the loop: "0x01,0x02" leaves the last two bytes 0.
  for (size_t i = 0; i < bytes.size() && pos <= text.size(); ++i) {
    size_t end = text.find(',', pos);
    if (end == std::string::npos) end = text.size();
    std::string field = text.substr(pos, end - pos);
    // Hexadecimal with an optional 0x prefix; a field that is not a number stays 0.
    char* after = nullptr;
    const unsigned long value = std::strtoul(field.c_str(), &after, 16);
    if (after != field.c_str()) bytes[i] = static_cast<uint8_t>(value);
    pos = end + 1;
  }
  return bytes;
}

}  // namespace reviva

namespace {

std::array<uint8_t, 4> VersionBytes(const reviva::StringLookup& strings) {
  const auto text = strings ? strings(kVersionStringId) : std::nullopt;
  if (!text) return {};
  return reviva::ParseVersionBytes(*text);
}

}  // namespace

uint32_t GetAppVersion() { return GetAppVersion(reviva::ProgramStrings()); }

uint32_t GetAppVersion(const reviva::StringLookup& strings) {
  const auto b = VersionBytes(strings);
  // The bytes 1, 0, 0x80, 0 give 0x00800001.
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

std::string GetAppVersionString() { return GetAppVersionString(reviva::ProgramStrings()); }

std::string GetAppVersionString(const reviva::StringLookup& strings) {
  const auto b = VersionBytes(strings);
  char text[32];
  // The bytes print in decimal, so a suffix of 0x0A after 1 and 0 reads "1.0c10".
  if (b[3] != 0) {
    std::snprintf(text, sizeof text, "%d.%dc%d", b[0], b[1], b[3]);
  } else {
    std::snprintf(text, sizeof text, "%d.%d", b[0], b[1]);
  }
  return text;
}
