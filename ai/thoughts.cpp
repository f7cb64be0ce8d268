#include "thoughts.h"

#include <algorithm>

#include "phrases.h"

uint8_t gThoughtSet[5] = {};
int16_t gThoughtReason[5] = {};
std::string gThoughtText;

namespace {

reviva::StringLookup& PhraseStrings() {
  static reviva::StringLookup strings;
  return strings;
}

}  // namespace

void SetThought(uint16_t reason, int32_t seat) {
  if (seat < 2 || seat > 4) return;
  gThoughtReason[seat] = static_cast<int16_t>(reason);
  gThoughtSet[seat] = 1;
}

void ResetThoughts() {
  for (int seat = 2; seat <= 4; ++seat) gThoughtSet[seat] = 0;
}

void ResetThoughtRecords() {
  std::fill(std::begin(gThoughtSet), std::end(gThoughtSet), uint8_t{0});
  std::fill(std::begin(gThoughtReason), std::end(gThoughtReason), int16_t{0});
}

void SetThoughtPhrases(reviva::StringLookup strings) { PhraseStrings() = std::move(strings); }

void LookUpThoughtPhrase(int32_t table, int32_t key) {
  // A key no table holds shows nothing rather than another seat's earlier phrase.
  gThoughtText.clear();
  GetIndexedPhrase(gThoughtText, table, key, PhraseStrings());
  if (gThoughtText.size() > 255) gThoughtText.resize(255);
}
