/*
 * Keeps the last reason given for seats 2-4 and the phrase last looked up. SetThought overwrites
 * the seat's earlier reason, and LookUpThoughtPhrase turns a table and key into gThoughtText
 * through the lookup set by SetThoughtPhrases.
 */
#include "thoughts.h"

#include "phrases.h"
#include "resetfortests.h"

constinit ThoughtRecords gThoughtRecords;
std::string gThoughtText;

namespace {

// Built at its first use, so it does not depend on the order in which globals are initialised.
reviva::StringLookup& PhraseStrings() {
  static reviva::StringLookup strings;
  return strings;
}

const reviva::RegisterResetForTests kReset([] {
  ResetThoughtRecords();
  gThoughtText = std::string();
  PhraseStrings() = reviva::StringLookup();
});

}  // namespace

void SetThought(uint16_t reason, int32_t seat) {
  if (seat < 2 || seat > 4) return;
  gThoughtReason[seat] = static_cast<int16_t>(reason);
  gThoughtSet[seat] = 1;
}

void ResetThoughts() {
  for (int seat = 2; seat <= 4; ++seat) gThoughtSet[seat] = 0;
}

void ResetThoughtRecords() { gThoughtRecords = ThoughtRecords(); }

void SetThoughtPhrases(reviva::StringLookup strings) { PhraseStrings() = std::move(strings); }

void LookUpThoughtPhrase(int32_t table, int32_t key) {
  // A key no table holds shows nothing rather than another seat's earlier phrase.
  gThoughtText.clear();
  GetIndexedPhrase(gThoughtText, table, key, PhraseStrings());
  if (gThoughtText.size() > 255) gThoughtText.resize(255);
}
