/*
 * Follows the headers of a Windows module from one to the next: DOS header, PE signature, file
 * header, optional header, section table. Parse keeps the section ranges and the resource
 * directory's address, and the two Map methods search those ranges to turn an RVA into a file
 * offset, so they find nothing until Parse has run. Parse itself ends with such a search, to
 * refuse a directory that no section covers.
 */
#include "peimage.h"

#include <algorithm>

namespace reviva::res {
namespace {

constexpr uint16_t kMagicPe32 = 0x10b;
constexpr uint16_t kMagicPe32Plus = 0x20b;
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint16_t kMaxSections = 96;  // the loader's own limit
constexpr size_t kSectionHeaderSize = 40;

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool PeImage::Parse(SourceView file, std::string* error) {
  sections_.clear();
  resourceRva_ = resourceSize_ = 0;
  uint16_t mz = 0;
  if (!file.U16(0, &mz) || mz != 0x5A4D) return Fail(error, "not a Windows module (no MZ header)");
  uint32_t peOffset = 0;
  if (!file.U32(0x3C, &peOffset)) return Fail(error, "truncated DOS header");
  uint32_t signature = 0;
  if (!file.U32(peOffset, &signature) || signature != 0x00004550)
    return Fail(error, "no PE signature where the DOS header points");
  const size_t coff = size_t{peOffset} + 4;
  uint16_t sectionCount = 0, optionalSize = 0;
  if (!file.U16(coff + 2, &sectionCount) || !file.U16(coff + 16, &optionalSize))
    return Fail(error, "truncated file header");
  const size_t optional = coff + 20;
  if (!file.Has(optional, optionalSize)) return Fail(error, "truncated optional header");
  // Reading through a view of this header alone keeps a short one from taking section table bytes
  // for its own fields.
  const SourceView opt = file.Sub(optional, optionalSize);
  uint16_t magic = 0;
  if (!opt.U16(0, &magic)) return Fail(error, "optional header too small");
  size_t countOffset = 0, directories = 0;
  if (magic == kMagicPe32) {
    pe32Plus_ = false;
    countOffset = 92;
    directories = 96;
  } else if (magic == kMagicPe32Plus) {
    // PE32+ has wider fields before the directories, which moves their count and the entries 16
    // bytes further on.
    pe32Plus_ = true;
    countOffset = 108;
    directories = 112;
  } else {
    return Fail(error, "unknown optional header kind");
  }

  uint32_t directoryCount = 0;
  // A header that ends before the count, or lists too few directories, means a module without
  // resources and is no error.
  if (opt.U32(countOffset, &directoryCount) && directoryCount > kResourceDirectoryIndex) {
    // Entries are 8 bytes, RVA then size, so in PE32 this is 96 + 16 = 112.
    const size_t entry = directories + 8 * kResourceDirectoryIndex;
    if (!opt.U32(entry, &resourceRva_) || !opt.U32(entry + 4, &resourceSize_))
      return Fail(error, "optional header too small for its data directories");
  }

  if (sectionCount > kMaxSections) return Fail(error, "too many sections");
  const size_t table = optional + optionalSize;
  if (!file.Has(table, kSectionHeaderSize * sectionCount)) return Fail(error, "truncated section table");
  for (uint16_t i = 0; i < sectionCount; ++i) {
    const size_t at = table + kSectionHeaderSize * i;
    uint32_t virtualSize = 0, rva = 0, rawSize = 0, rawOffset = 0;
    file.U32(at + 8, &virtualSize);
    file.U32(at + 12, &rva);
    file.U32(at + 16, &rawSize);
    file.U32(at + 20, &rawOffset);
    // A section without file data may carry any offset, so it is exempt.
    if (rawSize != 0 && !file.Has64(rawOffset, rawSize))
      return Fail(error, "a section extends past the end of the file");
    Section s;
    s.rva = rva;
    // File data is padded, and memory may extend beyond it as zeros; the smaller size is real
    // content. Virtual 0x1234 with raw 0x1400 gives 0x1234.
    s.extent = virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
    s.fileOffset = rawOffset;
    sections_.push_back(s);
  }
  if ((resourceRva_ != 0 || resourceSize_ != 0)) {
    size_t offset = 0, available = 0;
    if (!MapOpenEnded(resourceRva_, &offset, &available))
      return Fail(error, "the resource directory lies outside the file");
  }
  return true;
}

bool PeImage::Map(uint32_t rva, uint32_t size, size_t* offset) const {
  size_t start = 0, available = 0;
  if (!MapOpenEnded(rva, &start, &available) || size > available) return false;
  *offset = start;
  return true;
}

bool PeImage::MapOpenEnded(uint32_t rva, size_t* offset, size_t* available) const {
  for (const Section& s : sections_) {
    // The order matters, as the subtraction would wrap for a lower rva. The end is exclusive, and
    // the first matching section wins.
    if (rva >= s.rva && uint64_t{rva} - s.rva < s.extent) {
      const uint32_t into = rva - s.rva;
      *offset = size_t{s.fileOffset} + into;
      *available = s.extent - into;
      return true;
    }
  }
  return false;
}

}  // namespace reviva::res
