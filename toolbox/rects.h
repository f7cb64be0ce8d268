#pragma once
// Rectangles of the table and the pictures, and fitting one into another.
#include <cstdint>

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// FitRect flags.
constexpr uint32_t kFitDontShrink = 1;
constexpr uint32_t kFitDontEnlarge = 2;

void MakeRect(Rect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
// All four edges count as inside.
bool InRect(int32_t x, int32_t y, const Rect& rect);
// Some pixels inside: right beyond left and bottom below top.
bool HasArea(const Rect& rect);
// The smallest rectangle holding both; one without area adds nothing.
Rect UnionRect(const Rect& a, const Rect& b);

// Ceiling when the fraction (with the sign of the value) is above 0.5, else floor:
// 2.5 -> 2, 2.6 -> 3, -1.2 -> -2, -1.7 -> -2.
int32_t RoundHalfDown(float value);

// Scales width and height by factor, keeping left and top; nothing when rect is missing.
void ScaleRectSize(Rect* rect, float factor);

// Source scaled to fit target (unless a flag forbids it) and centred in it.
Rect FitRect(const Rect& source, const Rect& target, uint32_t flags);

// (0, 0, width, height) of a picture; all zero without one.
Rect GetPictureRect(int32_t width, int32_t height);
