/*
 * Flattens the resource tree into a list, depth first. ReadResourceDirectory finds the tree's
 * bytes through the image and starts Walk at offset 0; Walk recurses through type, name and
 * language, filling one shared path, and ReadData copies that path for each resource. Offsets
 * within the tree count from its start, but the data itself is given by RVA and goes back through
 * the image's sections. The first failure stops the walk and empties the list.
 */
#include "resourcedirectory.h"

#include <unordered_set>

namespace reviva::res {
namespace {

constexpr uint32_t kHighBit = 0x80000000u;
constexpr size_t kDirectoryHeaderSize = 16;
constexpr size_t kDirectoryEntrySize = 8;
constexpr size_t kDataEntrySize = 16;
constexpr int kLanguageLevel = 2;
constexpr size_t kMaxNameLength = 256;
constexpr size_t kMaxEntries = 65536;

// Holds the state of a single walk. It refers to the caller's image and list, which must outlive
// it, and visited_ is not cleared, so a second walk needs a new reader.
class TreeReader {
 public:
  TreeReader(SourceView file, const PeImage& image, SourceView tree, std::vector<ResourceEntry>* out)
      : file_(file), image_(image), tree_(tree), out_(out) {}

  bool Walk(uint32_t offset, int level, ResourceEntry* path) {
    // Offsets stay in the set after a directory is finished, so one shared by two parents fails
    // just like a true loop.
    if (!visited_.insert(offset).second) return Fail("a resource directory is reached twice (a loop)");
    uint16_t named = 0, numbered = 0;
    if (!tree_.U16(size_t{offset} + 12, &named) || !tree_.U16(size_t{offset} + 14, &numbered))
      return Fail("a resource directory lies outside the resource section");
    const size_t count = size_t{named} + numbered;
    const size_t first = size_t{offset} + kDirectoryHeaderSize;
    // This covers the whole entry table, so the reads in the loop need no check.
    if (!tree_.Has(first, count * kDirectoryEntrySize))
      return Fail("a resource directory's entries run past the resource section");
    for (size_t i = 0; i < count; ++i) {
      uint32_t nameField = 0, dataField = 0;
      tree_.U32(first + i * kDirectoryEntrySize, &nameField);
      tree_.U32(first + i * kDirectoryEntrySize + 4, &dataField);
      ResourceKey key;
      if (!ReadKey(nameField, &key)) return false;
      if (level == 0) {
        // Each level replaces its own field for the next sibling. The levels above are already set
        // when a resource is reached, so nothing has to be restored on return.
        path->type = key;
      } else if (level == 1) {
        path->name = key;
      } else {
        if (key.IsNamed()) return Fail("a resource language is named instead of numbered");
        path->language = key.id;
      }
      if (dataField & kHighBit) {
        // The high bit marks a subdirectory. Refusing one at level 2 limits the recursion to three
        // nested calls, whatever the data says.
        if (level >= kLanguageLevel) return Fail("the resource tree is deeper than three levels");
        if (!Walk(dataField & ~kHighBit, level + 1, path)) return false;
      } else {
        if (level != kLanguageLevel) return Fail("a resource lacks its name or language level");
        if (!ReadData(dataField, *path)) return false;
      }
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(const char* why) {
    error_ = why;
    return false;
  }

  bool ReadKey(uint32_t field, ResourceKey* key) {
    if (!(field & kHighBit)) {
      if (field > 0xFFFF) return Fail("a resource id is out of range");
      key->id = static_cast<uint16_t>(field);
      return true;
    }
    const size_t at = field & ~kHighBit;
    uint16_t length = 0;
    if (!tree_.U16(at, &length) || !tree_.Has(at + 2, size_t{length} * 2))
      return Fail("a resource name lies outside the resource section");
    // An empty name must be refused: IsNamed tests for emptiness, so the key would pass for number
    // 0.
    if (length == 0 || length > kMaxNameLength) return Fail("a resource name has a bad length");
    key->name.resize(length);
    for (uint16_t i = 0; i < length; ++i) {
      uint16_t c = 0;
      tree_.U16(at + 2 + 2 * size_t{i}, &c);
      key->name[i] = static_cast<char16_t>(c);
    }
    return true;
  }

  bool ReadData(uint32_t offset, const ResourceEntry& path) {
    uint32_t rva = 0, size = 0;
    if (!tree_.Has(offset, kDataEntrySize) || !tree_.U32(offset, &rva) || !tree_.U32(offset + 4, &size))
      return Fail("a resource data entry lies outside the resource section");
    ResourceEntry entry = path;
    // The data may lie in another section than the tree, so it is checked against the image and
    // the file, not against tree_.
    if (!image_.Map(rva, size, &entry.offset) || !file_.Has(entry.offset, size))
      return Fail("a resource's data lies outside the file");
    entry.size = size;
    if (out_->size() >= kMaxEntries) return Fail("too many resources");
    out_->push_back(std::move(entry));
    return true;
  }

  SourceView file_;
  const PeImage& image_;
  SourceView tree_;
  std::vector<ResourceEntry>* out_;
  std::unordered_set<uint32_t> visited_;
  std::string error_;
};

}  // namespace

bool ReadResourceDirectory(SourceView file, const PeImage& image, std::vector<ResourceEntry>* entries,
                           std::string* error) {
  entries->clear();
  if (image.ResourceRva() == 0 && image.ResourceSize() == 0) return true;
  size_t offset = 0, available = 0;
  if (!image.MapOpenEnded(image.ResourceRva(), &offset, &available)) {
    if (error) *error = "the resource directory lies outside the file";
    return false;
  }
  // The tree is bounded by what is left of its section, not by ResourceSize.
  TreeReader reader(file, image, file.Sub(offset, available), entries);
  ResourceEntry path;
  if (!reader.Walk(0, 0, &path)) {
    // Drops the entries found before the damage, so a caller is not left with half a tree.
    entries->clear();
    if (error) *error = reader.error();
    return false;
  }
  return true;
}

}  // namespace reviva::res
