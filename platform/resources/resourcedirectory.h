#pragma once
// The three-level resource tree of a PE image (type, name, language) flattened into a list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bytesource.h"
#include "peimage.h"

namespace reviva::res {

// A type or a name: a number, or a string when `name` is not empty.
struct ResourceKey {
  uint16_t id = 0;
  std::u16string name;
  bool IsNamed() const { return !name.empty(); }
};

struct ResourceEntry {
  ResourceKey type;
  ResourceKey name;
  uint16_t language = 0;
  size_t offset = 0;  // of the data in the file, checked to lie inside it
  size_t size = 0;
};

// Walks the tree; false and *error set when any part of it is damaged. Every directory may be
// reached only once, which stops loops and keeps the work within the size of the file.
bool ReadResourceDirectory(SourceView file, const PeImage& image, std::vector<ResourceEntry>* entries,
                           std::string* error);

}  // namespace reviva::res
