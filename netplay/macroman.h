#pragma once
// Texts on the wire are Mac OS Roman; texts in the game are Windows-1252. The two conversions
// are exact inverses over all 256 byte values, so a text survives any number of round trips.
#include <cstdint>
#include <string>
#include <string_view>

// Zero-terminated texts, changed in place; nothing for a missing text.
void WindowsToMacRoman(char* text);
void MacRomanToWindows(char* text);

namespace reviva::netplay {

uint8_t WindowsToMacRomanByte(uint8_t byte);
uint8_t MacRomanToWindowsByte(uint8_t byte);
std::string ToMacRoman(std::string_view windowsText);
std::string FromMacRoman(std::string_view macText);

}  // namespace reviva::netplay
