#pragma once
// Where a module's bytes come from: memory that outlives the reader, or a file read where it is
// asked for and never held whole. A file's reads are checked against the size it had when it
// was opened; a file cut short since then reads as missing data, never as a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "byteview.h"

namespace reviva::res {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  size_t size() const { return size_; }
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }

  // Copies [offset, offset + count) to out; false when it lies outside or cannot be read whole.
  // Safe to call from several threads at once.
  virtual bool Read(size_t offset, size_t count, uint8_t* out) const = 0;
  // The range where it already lies in memory; nullptr for a file.
  virtual const uint8_t* Direct(size_t offset, size_t count) const = 0;

 protected:
  explicit ByteSource(size_t size) : size_(size) {}

 private:
  size_t size_;
};

// Bytes of a resource: a view straight into memory, or a copy read for this one use.
class ResourceBytes {
 public:
  // False when the range lies outside the source or cannot be read whole.
  bool Fetch(const ByteSource& source, size_t offset, size_t count);
  ByteView View() const { return view_; }

 private:
  std::unique_ptr<uint8_t[]> copy_;
  ByteView view_;
};

// Memory the caller keeps alive for as long as the source lives (the embedded module).
std::unique_ptr<ByteSource> MemorySource(const uint8_t* data, size_t size);
std::unique_ptr<ByteSource> OwnedMemorySource(std::vector<uint8_t> bytes);
// nullptr and *error set when the path is no regular file, cannot be opened, or is larger than
// maxSize (checked before anything of it is read).
std::unique_ptr<ByteSource> FileSource(const std::string& path, uint64_t maxSize, std::string* error);

// Small reads at scattered places, as the headers and the resource tree need: a file's pages are
// kept while the reader lives, memory is read in place.
class PagedReader {
 public:
  explicit PagedReader(const ByteSource& source) : source_(source) {}

  size_t size() const { return source_.size(); }
  bool Read(size_t offset, size_t count, uint8_t* out);

 private:
  static constexpr size_t kPageSize = 4096;
  // A damaged tree may jump all over a file; past this many pages the kept ones are dropped.
  static constexpr size_t kMaxPages = 64;

  struct Page {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
  };
  const Page* Fetch(size_t index);

  const ByteSource& source_;
  std::unordered_map<size_t, Page> pages_;
};

// A window of a PagedReader with ByteView's checked little-endian reads.
class SourceView {
 public:
  SourceView() = default;
  explicit SourceView(PagedReader& reader) : reader_(&reader), size_(reader.size()) {}

  size_t size() const { return size_; }
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  bool Has64(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
  bool U16(size_t offset, uint16_t* out) const;
  bool U32(size_t offset, uint32_t* out) const;
  // [offset, offset + count) when it lies inside; empty otherwise.
  SourceView Sub(size_t offset, size_t count) const;

 private:
  SourceView(PagedReader* reader, size_t base, size_t size) : reader_(reader), base_(base), size_(size) {}

  PagedReader* reader_ = nullptr;
  size_t base_ = 0;
  size_t size_ = 0;
};

}  // namespace reviva::res
