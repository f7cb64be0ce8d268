#pragma once
// The word filter of the service's chat, and the texts it goes through on their way to and from
// the wire. Table chat is not filtered.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The first place where word occurs in text, letters compared without regard to case (ASCII);
// an empty word is found at 0.
std::optional<size_t> FindNoCase(std::string_view text, std::string_view word);
// For each filtered word in the table's order, its first occurrence becomes a harmless word of
// the same length; later occurrences stay. The text is changed in place; nothing for none.
void FilterChatWords(char* text);
void FilterChatWords(std::string& text);
// WindowsToMacRoman then FilterChatWords, and MacRomanToWindows then FilterChatWords.
void ToMacText(char* text);
void FromMacText(char* text);
