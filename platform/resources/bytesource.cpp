/*
 * Gives bounded reads from memory or from a file. Memory answers Direct with a pointer, while a
 * file answers nullptr and its bytes are copied through Read. ResourceBytes makes that choice for
 * one whole range; PagedReader makes it for many small reads and keeps file pages between them. A
 * SourceView reads through a PagedReader, so the source and the reader must both outlive it.
 */
#include "bytesource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace reviva::res {
namespace {

class MemoryBytes : public ByteSource {
 public:
  // A null pointer makes the source empty whatever size says, so a read of one or more bytes fails
  // the range check.
  MemoryBytes(const uint8_t* data, size_t size) : ByteSource(data ? size : 0), data_(data) {}

  bool Read(size_t offset, size_t count, uint8_t* out) const override {
    if (!Has(offset, count)) return false;
    if (count != 0) std::memcpy(out, data_ + offset, count);
    return true;
  }
  const uint8_t* Direct(size_t offset, size_t count) const override {
    return Has(offset, count) ? data_ + offset : nullptr;
  }

 private:
  const uint8_t* data_;
};

// The vector is a base, so that it has moved in before MemoryBytes takes its buffer.
struct HeldBytes {
  std::vector<uint8_t> held;
};

// C++ builds the bases in the order listed here, whatever the initialiser list says, so HeldBytes
// must stay first.
class OwnedBytes final : private HeldBytes, public MemoryBytes {
 public:
  explicit OwnedBytes(std::vector<uint8_t>&& bytes)
      : HeldBytes{std::move(bytes)}, MemoryBytes(held.data(), held.size()) {}
};

class FileBytes final : public ByteSource {
 public:
  FileBytes(int fd, size_t size) : ByteSource(size), fd_(fd) {}
  ~FileBytes() override { ::close(fd_); }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  bool Read(size_t offset, size_t count, uint8_t* out) const override {
    if (!Has(offset, count)) return false;
    while (count > 0) {
      // pread takes its own offset and leaves the descriptor's position alone, so parallel reads
      // do not disturb each other. It may return less than asked: if 4096 of 10000 bytes arrive,
      // the next round asks for 5904.
      const ssize_t n = ::pread(fd_, out, count, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;  // 0: the file is shorter than it was when it was opened
      out += n;
      offset += static_cast<size_t>(n);
      count -= static_cast<size_t>(n);
    }
    return true;
  }
  const uint8_t* Direct(size_t, size_t) const override { return nullptr; }

 private:
  int fd_;
};

std::string Mebibytes(uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

}  // namespace

bool ResourceBytes::Fetch(const ByteSource& source, size_t offset, size_t count) {
  // Cleared first, so a failed fetch leaves an empty view and not the previous resource.
  view_ = ByteView();
  if (!source.Has(offset, count)) return false;
  if (const uint8_t* direct = source.Direct(offset, count)) {
    view_ = ByteView(direct, count);
    return true;
  }
  // This frees the previous copy, so views taken from it end here.
  copy_ = std::make_unique_for_overwrite<uint8_t[]>(count);
  if (!source.Read(offset, count, copy_.get())) return false;
  view_ = ByteView(copy_.get(), count);
  return true;
}

std::unique_ptr<ByteSource> MemorySource(const uint8_t* data, size_t size) {
  return std::make_unique<MemoryBytes>(data, size);
}

std::unique_ptr<ByteSource> OwnedMemorySource(std::vector<uint8_t> bytes) {
  return std::make_unique<OwnedBytes>(std::move(bytes));
}

std::unique_ptr<ByteSource> FileSource(const std::string& path, uint64_t maxSize, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::unique_ptr<ByteSource> {
    if (error) *error = why;
    return nullptr;
  };
  // Non-blocking, so that a named pipe in the folder cannot hold the open up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fail("cannot read " + path + ": " + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail("cannot read " + path + ": not a file");
  }
  if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxSize) {
    ::close(fd);
    return fail(path + " is larger than the " + Mebibytes(maxSize) + " a resource module may have");
  }
  return std::make_unique<FileBytes>(fd, static_cast<size_t>(info.st_size));
}

const PagedReader::Page* PagedReader::Fetch(size_t index) {
  const auto found = pages_.find(index);
  if (found != pages_.end()) return &found->second;
  // This drops every page, so a pointer from an earlier Fetch holds only until the next call.
  if (pages_.size() >= kMaxPages) pages_.clear();
  const size_t start = index * kPageSize;
  Page page;
  // The last page may be short: in a source of 10000 bytes, page 2 starts at 8192 and holds 1808.
  page.size = std::min(kPageSize, source_.size() - start);
  page.bytes = std::make_unique_for_overwrite<uint8_t[]>(page.size);
  if (!source_.Read(start, page.size, page.bytes.get())) return nullptr;
  return &pages_.emplace(index, std::move(page)).first->second;
}

bool PagedReader::Read(size_t offset, size_t count, uint8_t* out) {
  if (!source_.Has(offset, count)) return false;
  if (const uint8_t* direct = source_.Direct(offset, count)) {
    if (count != 0) std::memcpy(out, direct, count);
    return true;
  }
  while (count > 0) {
    const Page* page = Fetch(offset / kPageSize);
    if (page == nullptr) return false;
    const size_t into = offset % kPageSize;
    // A read may cross pages: 10 bytes at offset 4090 take 6 from page 0 and 4 from page 1.
    const size_t n = std::min(count, page->size - into);
    std::memcpy(out, page->bytes.get() + into, n);
    out += n;
    offset += n;
    count -= n;
  }
  return true;
}

bool SourceView::U16(size_t offset, uint16_t* out) const {
  uint8_t b[2];
  // The window's own check comes first: the reader knows only the whole source, and a default view
  // has no reader but already fails here for its size of 0.
  if (!Has(offset, 2) || !reader_->Read(base_ + offset, 2, b)) return false;
  return ByteView(b, 2).U16(0, out);
}

bool SourceView::U32(size_t offset, uint32_t* out) const {
  uint8_t b[4];
  if (!Has(offset, 4) || !reader_->Read(base_ + offset, 4, b)) return false;
  return ByteView(b, 4).U32(0, out);
}

SourceView SourceView::Sub(size_t offset, size_t count) const {
  if (!Has(offset, count)) return SourceView();
  // base_ is added, so windows nest: offset 16 in a window at 512 starts at 528 in the source.
  return SourceView(reader_, base_ + offset, count);
}

}  // namespace reviva::res
