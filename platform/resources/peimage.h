#pragma once
// The headers of a PE32 or PE32+ image read as data: where its sections lie in the file and
// where the resource directory starts. Addresses are only translated, never mapped.
#include <cstdint>
#include <string>
#include <vector>

#include "bytesource.h"

namespace reviva::res {

class PeImage {
 public:
  // False and *error set when the headers are damaged or a section lies outside the file.
  bool Parse(SourceView file, std::string* error);

  bool IsPe32Plus() const { return pe32Plus_; }
  // RVA and size of the resource directory as the headers give it; 0 and 0 when there is none.
  uint32_t ResourceRva() const { return resourceRva_; }
  uint32_t ResourceSize() const { return resourceSize_; }

  // File offset of [rva, rva + size) when the whole range lies in the file data of one section.
  bool Map(uint32_t rva, uint32_t size, size_t* offset) const;
  // File offset of rva and how many bytes of its section follow it in the file.
  bool MapOpenEnded(uint32_t rva, size_t* offset, size_t* available) const;

 private:
  struct Section {
    uint32_t rva = 0;
    uint32_t extent = 0;  // bytes present in the file
    uint32_t fileOffset = 0;
  };
  std::vector<Section> sections_;
  bool pe32Plus_ = false;
  uint32_t resourceRva_ = 0;
  uint32_t resourceSize_ = 0;
};

}  // namespace reviva::res
