/*
 * Writes the course of a hand to standard output as single lines of text that another program can
 * read. Each listener method builds its line and passes it to Line, the card events by way of
 * CardLine, which adds the time.
 */
#include "testtablehooks.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

template <typename T>
std::string BySeat(const T values[5]) {
  std::string text;
  // Slot 0 is skipped because seats count from 1: {0, 3, 4, 0, 6} gives "3,4,0,6".
  for (Seat seat = 1; seat <= 4; ++seat) text += (seat > 1 ? "," : "") + std::to_string(values[seat]);
  return text;
}

void Line(const std::string& text) {
  std::printf("%s\n", text.c_str());
  // Output to a pipe or file is normally held back in a buffer; flushing lets a reader see each
  // line at once.
  std::fflush(stdout);
}

void CardLine(const char* kind, uint32_t hand, Seat seat, Card card) {
  // Taken before the text is built, so formatting and printing do not delay the recorded moment.
  const int64_t now = MonotonicNanoseconds();
  Line(std::string(kind) + ": hand=" + std::to_string(hand) + " seat=" + std::to_string(seat) +
       " card=" + std::to_string(card) + " ns=" + std::to_string(now));
}

}  // namespace

void TestTableReport::HandDealt(uint32_t hand, uint8_t passDirection) {
  Line("deal: hand=" + std::to_string(hand) + " pass=" + std::to_string(passDirection));
}

void TestTableReport::CardSent(uint32_t hand, Seat seat, Card card) { CardLine("sent", hand, seat, card); }

void TestTableReport::CardShown(uint32_t hand, Seat seat, Card card) { CardLine("shown", hand, seat, card); }

void TestTableReport::HandEnded(uint32_t hand, const uint16_t tricks[5], const int16_t points[5],
                                const int16_t before[5], const int16_t after[5]) {
  Line("hand: " + std::to_string(hand) + " tricks=" + BySeat(tricks) + " points=" + BySeat(points) +
       " before=" + BySeat(before) + " after=" + BySeat(after));
}
