#pragma once
// What a click on a character shows with telepathy: its last reason, the reason it would give now,
// or an idle remark before play.
#include <cstdint>

// The seat's thought or remark, or nullptr for a seat other than 2-4. Asking never changes the
// game: the computer players' state and the random sequence are as they were afterwards.
const char* ThoughtForSeat(int32_t seat);
