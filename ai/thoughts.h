#pragma once
// The reason each computer seat gives for its last decision, and the thought or idle remark a
// click on a character shows with telepathy. Phrases come from the program's tables 200-205.
#include <cstdint>
#include <string>

#include "stringlookup.h"

constexpr int32_t kRemarkTable = 200;
constexpr int32_t kReasonTable = 201;

extern uint8_t gThoughtSet[5];     // seat 2-4 recorded a reason since the last reset
extern int16_t gThoughtReason[5];  // the last reason of seat 2-4, 0 none yet
extern std::string gThoughtText;   // the phrase last looked up

// Seats 2-4 only; seat 1 records nothing.
void SetThought(uint16_t reason, int32_t seat);
// Clears the set flags; the reasons stay.
void ResetThoughts();
// Flags and reasons back to program start.
void ResetThoughtRecords();

// The seat's thought or remark, or nullptr for a seat other than 2-4. Asking never changes the
// game: the computer players' state and the random sequence are as they were afterwards.
const char* ThoughtForSeat(int32_t seat);

// Where the phrases are read: the shell hands in the program's own tables, tests script them;
// until then every thought is empty.
void SetThoughtPhrases(reviva::StringLookup strings);
