#pragma once
// The input a game step is handed: a left press or release at a point, a key, or nothing (a
// timer tick). The point is in the table's client coordinates; on a tick it is where the pointer
// is.
#include <cstdint>

struct GameInput {
  enum class Kind : uint8_t { None, LeftPress, LeftRelease, Key };

  Kind kind = Kind::None;
  int32_t x = -1;
  int32_t y = -1;
  uint8_t key = 0;  // the key code's low byte: 13 Enter, 'P', 'G', 'T' ...

  static GameInput Tick() { return {}; }
  static GameInput Tick(int32_t px, int32_t py) { return {Kind::None, px, py, 0}; }
  static GameInput LeftPress(int32_t px, int32_t py) { return {Kind::LeftPress, px, py, 0}; }
  static GameInput LeftRelease(int32_t px, int32_t py) { return {Kind::LeftRelease, px, py, 0}; }
  static GameInput Key(uint8_t code) { return {Kind::Key, -1, -1, code}; }

  bool IsLeftPress() const { return kind == Kind::LeftPress; }
  bool IsLeftRelease() const { return kind == Kind::LeftRelease; }
  bool IsKey() const { return kind == Kind::Key; }
};
