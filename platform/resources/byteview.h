#pragma once
// Little-endian reads from a byte range in which every access is checked first.
#include <cstddef>
#include <cstdint>

namespace reviva::res {

class ByteView {
 public:
  ByteView() = default;
  ByteView(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

  // True when [offset, offset + count) lies inside; never overflows.
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  bool Has64(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
  bool U8(size_t offset, uint8_t* out) const {
    if (!Has(offset, 1)) return false;
    *out = data_[offset];
    return true;
  }
  bool U16(size_t offset, uint16_t* out) const {
    if (!Has(offset, 2)) return false;
    *out = static_cast<uint16_t>(data_[offset] | (data_[offset + 1] << 8));
    return true;
  }
  bool U32(size_t offset, uint32_t* out) const {
    if (!Has(offset, 4)) return false;
    *out = static_cast<uint32_t>(data_[offset]) | (static_cast<uint32_t>(data_[offset + 1]) << 8) |
           (static_cast<uint32_t>(data_[offset + 2]) << 16) | (static_cast<uint32_t>(data_[offset + 3]) << 24);
    return true;
  }
  bool I32(size_t offset, int32_t* out) const {
    uint32_t v;
    if (!U32(offset, &v)) return false;
    *out = static_cast<int32_t>(v);
    return true;
  }
  // The part from offset to the end; empty when offset is past the end.
  ByteView From(size_t offset) const { return offset <= size_ ? ByteView(data_ + offset, size_ - offset) : ByteView(); }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace reviva::res
