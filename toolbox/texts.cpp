/*
 * Compares, copies and joins texts and converts them in place to and from length-prefixed form.
 * AppendString finds the end of the text and leaves the rest to CopyString. The bytes are moved
 * with memmove, as source and destination may overlap.
 */
#include "texts.h"

#include <cstring>

namespace reviva {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Works on ASCII alone, whatever the locale; bytes from 128 up must match exactly.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace reviva

void CopyString(const char* source, char* destination, size_t capacity) {
  if (source == nullptr || destination == nullptr || capacity == 0) return;
  const size_t length = strnlen(source, capacity - 1);
  std::memmove(destination, source, length);
  destination[length] = '\0';
}

void AppendString(char* destination, const char* source, size_t capacity) {
  if (source == nullptr || destination == nullptr || capacity == 0) return;
  const size_t used = strnlen(destination, capacity);
  if (used == capacity) return;
  // With capacity 8 and "abcde" in place, 3 bytes remain: two more characters and the terminator.
  CopyString(source, destination + used, capacity - used);
}

void LengthPrefixedToText(unsigned char* text) {
  if (text == nullptr) return;
  const size_t length = text[0];
  // The length had to be read first, since this move overwrites its byte.
  std::memmove(text, text + 1, length);
  text[length] = 0;
}

void TextToLengthPrefixed(unsigned char* text) {
  if (text == nullptr) return;
  size_t length = std::strlen(reinterpret_cast<const char*>(text));
  if (length > 255) length = 255;
  std::memmove(text + 1, text, length);
  // Written last: until the move is done, this byte is still the first character.
  text[0] = static_cast<unsigned char>(length);
}
