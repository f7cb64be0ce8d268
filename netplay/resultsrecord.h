#pragma once
// The record of a network game's four seats that the online service gets at the start and at
// the end of a game at a table from its lobby: one row per seat, seat 1 first, with the player's
// name, the result the caller fills in and whether a person played the seat. Laid out as the
// service reads it (204 bytes); the sender converts it for the wire in place.
#include <cstddef>
#include <cstdint>
#include <memory>

constexpr size_t kResultNameSize = 32;  // with its terminating zero
constexpr uint32_t kResultRowCount = 4;

#pragma pack(push, 1)
struct ResultRow {
  char name[kResultNameSize];
  uint32_t result;
  uint8_t human;  // 1 a person, 0 a computer player
  uint8_t reserved;
  uint32_t trailing[3];
};

struct ResultsRecord {
  uint32_t count;
  ResultRow rows[kResultRowCount];  // seats 1 to 4
};
#pragma pack(pop)

static_assert(sizeof(ResultRow) == 50);
static_assert(sizeof(ResultsRecord) == 204);
static_assert(offsetof(ResultRow, result) == 32 && offsetof(ResultRow, human) == 36 &&
              offsetof(ResultRow, reserved) == 37 && offsetof(ResultRow, trailing) == 38);
static_assert(offsetof(ResultsRecord, rows) == 4);

// A new record of the table's seats as they stand, every result 0; none when there is no memory
// for it. Seats are read through the network player table, so a name longer than its slot is
// cut to 31 characters.
std::unique_ptr<ResultsRecord> BuildResultsRecord();
