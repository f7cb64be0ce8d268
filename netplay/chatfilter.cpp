/*
 * Replaces a fixed list of words in chat text, in place and at equal length, so a buffer's size
 * and closing zero stay as they were; the Mac Roman conversions run the same pass after
 * converting.
 */
#include "chatfilter.h"

#include <cstring>

#include "macroman.h"

namespace {

struct FilteredWord {
  std::string_view word;
  std::string_view replacement;
};

constexpr FilteredWord kFilteredWords[] = {
    {"fuck", "fish"},   {"bitch", "bream"},     {"cunt", "carp"},
    {"pussy", "perch"}, {"asshole", "axolotl"}, {"shit", "sole"},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

void Filter(char* text, size_t length) {
  const std::string_view view(text, length);
  for (const FilteredWord& row : kFilteredWords) {
    // Copies as many bytes as the word has, so a replacement shorter than its word would be read
    // past its end. Each row searches the text as the earlier rows left it.
    if (const auto at = FindNoCase(view, row.word)) std::memcpy(text + *at, row.replacement.data(), row.word.size());
  }
}

}  // namespace

std::optional<size_t> FindNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return std::nullopt;
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < word.size() && Lower(text[at + i]) == Lower(word[i])) ++i;
    if (i == word.size()) return at;
  }
  return std::nullopt;
}

void FilterChatWords(char* text) {
  if (text != nullptr) Filter(text, std::strlen(text));
}

void FilterChatWords(std::string& text) { Filter(text.data(), text.size()); }

void ToMacText(char* text) {
  WindowsToMacRoman(text);
  FilterChatWords(text);
}

void FromMacText(char* text) {
  MacRomanToWindows(text);
  FilterChatWords(text);
}
