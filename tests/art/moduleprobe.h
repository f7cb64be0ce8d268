#pragma once
// Helpers for looking into built resource modules the way the table code does.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resourcemodule.h"

namespace reviva::arttest {

// A suite whose tests share one module, opened once from kPath.
template <const char* kPath>
class ModuleSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    module_ = res::ResourceModule::Open(kPath, &error).release();
    ASSERT_NE(module_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete module_;
    module_ = nullptr;
  }
  static inline res::ResourceModule* module_ = nullptr;
};

struct Rect {
  int top = 0, left = 0, bottom = 0, right = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A layout string of exactly four comma-separated decimal integers (top, left, bottom, right).
std::optional<Rect> ParseLayout(const std::string& text);

// Rectangles [l, r) x [t, b) that share at least one pixel.
bool Overlap(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2);

struct WaveInfo {
  int channels = 0, rate = 0, bits = 0;
  double seconds = 0;
  int peak = 0;  // largest sample distance from silence, in the sample's own scale
};
// Reads a RIFF PCM WAVE; nullopt when it is not one.
std::optional<WaveInfo> ReadWave(const std::vector<uint8_t>& bytes);

// True when every palette entry i of an 8-bit image is (i, i, i).
bool HasGreyPalette(const res::Dib& dib);

// Blends the source rectangle of a 24-bit sprite with its 8-bit mask onto an image, as the
// table's blitter does in blend mode.
void Blend(std::vector<uint32_t>& dst, int dstWidth, int dx, int dy, const res::Dib& sprite, const res::Dib& mask,
           const Rect& src);

}  // namespace reviva::arttest
