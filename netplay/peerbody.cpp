/*
 * Packs and unpacks peer messages byte by byte, so the result does not depend on the machine's
 * byte order. Every Put method goes through At, which turns a body offset into a place behind the
 * header or refuses it, and a refused write changes nothing. The reader checks with Has instead
 * and answers zero or an empty text.
 */
#include "peerbody.h"

#include <algorithm>
#include <cstring>

#include "macroman.h"

namespace reviva::netplay {

PeerMessageBuffer::PeerMessageBuffer(int32_t what, NSpPlayerID to, size_t bodySize)
    : bytes_(kNSpHeaderSize + bodySize, 0) {
  NSpMessageHeader h;
  h.what = what;
  h.to = to;
  h.messageLen = uint32_t(bytes_.size());
  std::memcpy(bytes_.data(), &h, sizeof h);
}

uint8_t* PeerMessageBuffer::At(size_t offset, size_t size) {
  const size_t bodySize = bytes_.size() - kNSpHeaderSize;
  // The size is compared with what remains after the offset, so no sum can wrap. In a body of 10
  // bytes, offset 8 with size 3 is refused because 3 > 2.
  if (offset > bodySize || size > bodySize - offset) return nullptr;
  return bytes_.data() + kNSpHeaderSize + offset;
}

void PeerMessageBuffer::PutU8(size_t offset, uint8_t value) {
  if (uint8_t* p = At(offset, 1)) *p = value;
}

void PeerMessageBuffer::PutU16(size_t offset, uint16_t value) {
  if (uint8_t* p = At(offset, 2)) {
    p[0] = uint8_t(value >> 8);
    p[1] = uint8_t(value);
  }
}

void PeerMessageBuffer::PutU32(size_t offset, uint32_t value) {
  if (uint8_t* p = At(offset, 4)) {
    p[0] = uint8_t(value >> 24);
    p[1] = uint8_t(value >> 16);
    p[2] = uint8_t(value >> 8);
    p[3] = uint8_t(value);
  }
}

void PeerMessageBuffer::PutBytes(size_t offset, const void* data, size_t size) {
  if (size == 0) return;
  if (uint8_t* p = At(offset, size)) std::memcpy(p, data, size);
}

void PeerMessageBuffer::PutSlot(size_t offset, size_t size, std::string_view windowsText) {
  uint8_t* p = At(offset, size);
  if (p == nullptr || size == 0) return;
  // One byte of the slot is kept for the length, so a slot of 16 takes at most 15 characters.
  const std::string_view cut = windowsText.substr(0, std::min(windowsText.size(), size - 1));
  const std::string mac = ToMacRoman(cut.substr(0, cut.find('\0')));
  p[0] = uint8_t(mac.size());
  std::memcpy(p + 1, mac.data(), mac.size());
}

std::vector<uint8_t> PeerMessageBuffer::Body() const {
  return std::vector<uint8_t>(bytes_.begin() + kNSpHeaderSize, bytes_.end());
}

uint8_t PeerBodyReader::U8(size_t offset) const { return Has(offset, 1) ? body_[offset] : 0; }

uint16_t PeerBodyReader::U16(size_t offset) const {
  if (!Has(offset, 2)) return 0;
  return uint16_t(body_[offset] << 8 | body_[offset + 1]);
}

uint32_t PeerBodyReader::U32(size_t offset) const {
  if (!Has(offset, 4)) return 0;
  return uint32_t(body_[offset]) << 24 | uint32_t(body_[offset + 1]) << 16 | uint32_t(body_[offset + 2]) << 8 |
         uint32_t(body_[offset + 3]);
}

std::string PeerBodyReader::Slot(size_t offset, size_t size) const {
  if (size == 0 || !Has(offset, 1)) return {};
  // The bytes present after the length byte. A slot of 16 with only 10 bytes left gives 9, so a
  // length byte of 12 is cut to 9.
  const size_t present = std::min(size, size_ - offset) - 1;
  const size_t length = std::min<size_t>({body_[offset], size - 1, present});
  std::string_view mac(reinterpret_cast<const char*>(body_ + offset + 1), length);
  // A zero inside the slot ends the text, as it would for the game's zero-terminated copy.
  mac = mac.substr(0, mac.find('\0'));
  return FromMacRoman(mac);
}

}  // namespace reviva::netplay
