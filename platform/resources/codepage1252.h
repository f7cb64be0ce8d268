#pragma once
// Windows-1252 text, the code page of the game's char buffers, to and from UTF-16.
#include <string>
#include <string_view>

namespace reviva::res {

// Characters that Windows-1252 lacks (a surrogate pair counts as one) become '?'. The five bytes
// that the code page leaves open stand for the C1 controls of the same number.
std::string Utf16ToWindows1252(std::u16string_view text);
std::u16string Windows1252ToUtf16(std::string_view text);

}  // namespace reviva::res
