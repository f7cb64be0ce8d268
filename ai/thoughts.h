#pragma once
// The reason each computer seat gives for its last decision, and the phrases that say it: the
// program's tables 200 (idle remarks) and 201-205 (reasons).
#include <cstdint>
#include <string>

#include "stringlookup.h"

constexpr int32_t kRemarkTable = 200;
constexpr int32_t kReasonTable = 201;

// The reasons recorded, at their start values.
struct ThoughtRecords {
  uint8_t gThoughtSet[5] = {};     // seat 2-4 recorded a reason since the last reset
  int16_t gThoughtReason[5] = {};  // the last reason of seat 2-4, 0 none yet

  friend bool operator==(const ThoughtRecords&, const ThoughtRecords&) = default;
};
extern ThoughtRecords gThoughtRecords;
inline uint8_t (&gThoughtSet)[5] = gThoughtRecords.gThoughtSet;
inline int16_t (&gThoughtReason)[5] = gThoughtRecords.gThoughtReason;

extern std::string gThoughtText;  // the phrase last looked up

// Seats 2-4 only; seat 1 records nothing.
void SetThought(uint16_t reason, int32_t seat);
// Clears the set flags; the reasons stay.
void ResetThoughts();
// Flags and reasons back to program start.
void ResetThoughtRecords();

// Where the phrases are read: the shell hands in the program's own tables, tests script them;
// until then every phrase is empty.
void SetThoughtPhrases(reviva::StringLookup strings);
// The phrase of the key in the table into gThoughtText, at most 255 bytes; empty when no table
// holds the key.
void LookUpThoughtPhrase(int32_t table, int32_t key);
