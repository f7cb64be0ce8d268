/*
 * Finds a phrase in two steps: the key selects one of five resources, then that resource's text is
 * scanned piece by piece until a key matches.
 */
#include "phrases.h"

#include <string_view>

#include "texts.h"

namespace {

// The table is read into a buffer of this many characters, the terminator included.
constexpr size_t kTableBuffer = 9999;

}  // namespace

int32_t IndexedPhraseTableId(int32_t baseId, int32_t key) {
  if (key >= 21 && key <= 40) return baseId + 1;
  if (key >= 41 && key <= 60) return baseId + 2;
  if (key >= 61 && key <= 79) return baseId + 3;
  if (key >= 80 && key <= 100) return baseId + 4;
  return baseId;
}

void GetIndexedPhrase(std::string& out, int32_t baseId, int32_t key, const reviva::StringLookup& strings) {
  const int32_t id = IndexedPhraseTableId(baseId, key);
  // Tests id before the cast, which would turn a negative number into a large valid-looking one.
  std::optional<std::string> loaded = id >= 0 && strings ? strings(static_cast<uint32_t>(id)) : std::nullopt;
  if (!loaded || loaded->empty()) {
    out.clear();
    return;
  }
  std::string_view table(*loaded);
  if (table.size() > kTableBuffer - 1) table = table.substr(0, kTableBuffer - 1);

  const std::string wanted = std::to_string(key);
  size_t start = 0;
  // A table ending in "~" leaves one last empty piece, which has no caret and is skipped.
  while (start <= table.size()) {
    size_t end = table.find('~', start);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view piece = table.substr(start, end - start);
    const size_t caret = piece.find('^');
    // Compares the whole key, and the first match wins if a key occurs twice.
    if (caret != std::string_view::npos && reviva::EqualsIgnoringCase(piece.substr(0, caret), wanted)) {
      out.assign(piece.substr(caret + 1));
      return;
    }
    start = end + 1;
  }
}
