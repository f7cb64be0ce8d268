#pragma once
// Reading and writing peer bodies at their fixed offsets: big-endian numbers, and texts in
// length-prefixed Mac Roman slots. A reader never reads past the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nsptypes.h"

namespace reviva::netplay {

// A whole message as NSpMessage_Send takes it: a cleared header with what, to and messageLen
// set, then a body of zero bytes.
class PeerMessageBuffer {
 public:
  PeerMessageBuffer(int32_t what, NSpPlayerID to, size_t bodySize);

  void PutU8(size_t offset, uint8_t value);
  void PutU16(size_t offset, uint16_t value);
  void PutU32(size_t offset, uint32_t value);
  void PutBytes(size_t offset, const void* data, size_t size);
  // Cut to size - 1 characters, then converted to Mac Roman and length-prefixed.
  void PutSlot(size_t offset, size_t size, std::string_view windowsText);

  NSpMessageHeader* header() { return reinterpret_cast<NSpMessageHeader*>(bytes_.data()); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Body() const;

 private:
  uint8_t* At(size_t offset, size_t size);
  std::vector<uint8_t> bytes_;
};

class PeerBodyReader {
 public:
  PeerBodyReader(const uint8_t* body, size_t size) : body_(body), size_(size) {}
  size_t size() const { return size_; }
  // True when [offset, offset + count) lies inside the body.
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  // Outside the body these answer 0 (callers check the length first).
  uint8_t U8(size_t offset) const;
  uint16_t U16(size_t offset) const;
  uint32_t U32(size_t offset) const;
  int32_t I32(size_t offset) const { return int32_t(U32(offset)); }
  // The slot's length byte is held to the slot and to the bytes present; Windows-1252 text.
  std::string Slot(size_t offset, size_t size) const;
  const uint8_t* data() const { return body_; }

 private:
  const uint8_t* body_;
  size_t size_;
};

}  // namespace reviva::netplay
