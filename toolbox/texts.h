#pragma once
// Copying and joining zero-terminated texts within their buffers, and converting between them and
// length-prefixed strings (a length byte followed by that many bytes).
#include <cstddef>
#include <string_view>

namespace reviva {
// Equal when they differ only in the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
}  // namespace reviva

// Copies at most capacity - 1 bytes and always terminates; nothing when either is missing or
// capacity is 0.
void CopyString(const char* source, char* destination, size_t capacity);
// Appends as much of source as fits in a destination buffer of capacity bytes, always
// terminated; nothing when either is missing or destination is not terminated within capacity.
void AppendString(char* destination, const char* source, size_t capacity);

// Length byte L, then L bytes -> the L bytes, then a zero, in the same buffer.
void LengthPrefixedToText(unsigned char* text);
// Zero-terminated text -> length byte and the bytes, in the same buffer, no terminator.
// A text longer than 255 bytes keeps its first 255.
void TextToLengthPrefixed(unsigned char* text);
