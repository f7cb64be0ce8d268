#pragma once
// What the fixture module holds: the pictures (written as .bmp files by the fixture generator and
// expected back from the built module) and the generated texts.
#include <cstdint>
#include <string>
#include <vector>

#include "peimagebuilder.h"
#include "resourcemodule.h"

namespace reviva::res::testing {

struct FixturePicture {
  uint16_t id = 0;
  std::string file;          // name of the .bmp file
  std::vector<uint8_t> dib;  // the packed DIB as it should come out of the module
  Dib expected;
};

std::vector<FixturePicture> FixturePictures();

// String 100 of the fixture, ~9000 characters, written into a generated script.
std::string LongFixtureText();
// The bytes of the fixture's WAVE 1 and RCDATA 5.
std::vector<uint8_t> FixtureWave();
std::vector<uint8_t> FixtureBlob();

// A small module of every kind, in this order: string block 1 ("one" at id 1), bitmap 7 (the
// first fixture picture), WAVE 3 (the fixture's), RCDATA 4 (9, 8, 7).
BuiltImage SampleImage();

}  // namespace reviva::res::testing
