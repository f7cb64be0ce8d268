#pragma once
// The program's version: four bytes in string resource 52000, "0x01,0x00,0x80,0x00" (major,
// minor, a byte only passed on, suffix).
#include <array>
#include <cstdint>
#include <string>

#include "programstrings.h"

constexpr uint32_t kVersionStringId = 52000;

namespace reviva {
// The four bytes of a version string; missing or unreadable numbers are 0.
std::array<uint8_t, 4> ParseVersionBytes(const std::string& text);
}  // namespace reviva

// The four bytes as one value, the first byte lowest; 0 when the string is missing.
uint32_t GetAppVersion();
uint32_t GetAppVersion(const reviva::StringLookup& strings);

// "major.minor", or "major.minorcSuffix" when the suffix is not 0 ("1.0", "1.0c3").
std::string GetAppVersionString();
std::string GetAppVersionString(const reviva::StringLookup& strings);
