#pragma once
// A minimal resource-only PE32 or PE32+ image written from scratch, with the offsets of its
// parts so that tests can damage them one at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reviva::res::testing {

struct TestResource {
  uint16_t type = 0;
  std::u16string typeName;  // a named type when not empty
  uint16_t id = 0;
  uint16_t language = 0x409;
  std::vector<uint8_t> data;
};

struct BuiltImage {
  std::vector<uint8_t> bytes;
  size_t optionalHeader = 0;  // file offsets
  size_t sectionHeader = 0;
  size_t resourceSection = 0;       // also the root directory
  std::vector<size_t> directories;  // root, the type directories, then the name directories
  std::vector<size_t> dataEntries;  // one per resource, in the order given
  std::vector<size_t> typeNames;    // the name strings of named types
  uint32_t sectionRva = 0;
};

BuiltImage BuildPeImage(const std::vector<TestResource>& resources, bool pe32Plus);

// One string-table block: 16 entries, the missing ones empty.
std::vector<uint8_t> StringBlock(const std::vector<std::u16string>& strings);

void Poke16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void Poke32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);
uint32_t Peek32(const std::vector<uint8_t>& bytes, size_t offset);

}  // namespace reviva::res::testing
