/*
 * Turns headers and layer messages into bytes and back. Each encoder appends fields through a
 * ByteWriter and its decoder takes them in the same sequence through a ByteReader, so a change to
 * one needs the same change in the other. The decoders fill a local value and hand it over only
 * after the last check, so a refused body leaves the caller's output as it was.
 */
#include "wireformat.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace reviva::netsprocket {

namespace {

// Swaps only for Little on a big-endian machine; otherwise the value passes unchanged. The swap is
// its own inverse, so writer and reader share this function.
uint32_t ToOrder(uint32_t value, ByteOrder order) {
  if (order == ByteOrder::Little && std::endian::native == std::endian::big) return __builtin_bswap32(value);
  return value;
}

// Exact size of one encoded player: id, type and name slot. DecodeJoinApproved divides by it, so
// it must follow any change to the entry's fields.
constexpr size_t kPlayerEntrySize = 4 + 4 + kNSpNameSlot;
constexpr size_t kJoinRequestFixedSize = 4 + 4 + kNSpNameSlot + kNSpNameSlot + 4;

}  // namespace

void ByteWriter::U32(uint32_t value) {
  const uint32_t ordered = ToOrder(value, order_);
  Bytes(&ordered, sizeof ordered);
}

void ByteWriter::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

// size must be 1 to 256: below that size - 1 wraps, above it the length may not fit its byte. With
// size 8, "Ann" gives the byte 3, the three letters and four zeros.
void ByteWriter::Slot(std::string_view text, size_t size) {
  const size_t length = std::min(text.size(), size - 1);
  bytes_.push_back(uint8_t(length));
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + length);
  bytes_.insert(bytes_.end(), size - 1 - length, uint8_t(0));
}

bool ByteReader::U32(uint32_t* value) {
  const uint8_t* p = nullptr;
  if (!Bytes(4, &p)) return false;
  uint32_t raw;
  std::memcpy(&raw, p, 4);
  *value = ToOrder(raw, order_);
  return true;
}

bool ByteReader::I32(int32_t* value) {
  uint32_t raw = 0;
  if (!U32(&raw)) return false;
  *value = int32_t(raw);
  return true;
}

// A failed read moves to the end, so remaining() then gives 0. That is why the decoders test the
// results of their reads before they compare remaining() with 0.
bool ByteReader::Bytes(size_t count, const uint8_t** start) {
  if (count > remaining()) {
    offset_ = size_;
    return false;
  }
  *start = data_ + offset_;
  offset_ += count;
  return true;
}

bool ByteReader::Slot(size_t size, std::string* text) {
  const uint8_t* p = nullptr;
  if (!Bytes(size, &p)) return false;
  // The length is compared, not cut as in FromPascal: in a slot of 8, a length byte of 7 passes
  // and 8 is refused.
  if (p[0] > size - 1) return false;
  text->assign(reinterpret_cast<const char*>(p + 1), p[0]);
  return true;
}

// messageLen is written as given, not worked out here. The caller must set it to the header plus
// bodySize, or DecodeFrameHeader refuses the frame: the seven 4-byte fields take 28 bytes, so an
// 8-byte body needs 36.
Frame EncodeFrame(const NSpMessageHeader& header, const uint8_t* body, size_t bodySize) {
  ByteWriter w(ByteOrder::Little);
  w.bytes().reserve(kNSpHeaderSize + bodySize);
  w.U32(header.version);
  w.I32(header.what);
  w.I32(header.from);
  w.I32(header.to);
  w.U32(header.id);
  w.U32(header.when);
  w.U32(header.messageLen);
  if (bodySize > 0) w.Bytes(body, bodySize);
  return std::move(w.bytes());
}

bool DecodeFrameHeader(const uint8_t* frame, size_t size, NSpMessageHeader* header) {
  ByteReader r(frame, size, ByteOrder::Little);
  NSpMessageHeader h;
  if (!r.U32(&h.version) || !r.I32(&h.what) || !r.I32(&h.from) || !r.I32(&h.to) || !r.U32(&h.id) || !r.U32(&h.when) ||
      !r.U32(&h.messageLen)) {
    return false;
  }
  if (h.version != kWireVersion || h.messageLen != size) return false;
  *header = h;
  return true;
}

void SetFrameSender(Frame& frame, NSpPlayerID from) {
  const uint32_t ordered = ToOrder(uint32_t(from), ByteOrder::Little);
  // The sender begins at byte 8, after version and what at 4 bytes each. The frame must already
  // hold its header.
  std::memcpy(frame.data() + 8, &ordered, 4);
}

HeldMessage MakeHeldMessage(const NSpMessageHeader& header, const uint8_t* body, size_t bodySize) {
  HeldMessage held;
  held.size = uint32_t(kNSpHeaderSize + bodySize);
  held.bytes = std::make_unique<uint8_t[]>(held.size);
  NSpMessageHeader h = header;
  // The caller's messageLen is replaced, so the length in the header matches the buffer.
  h.messageLen = held.size;
  std::memcpy(held.bytes.get(), &h, sizeof h);
  if (bodySize > 0) std::memcpy(held.bytes.get() + kNSpHeaderSize, body, bodySize);
  return held;
}

std::vector<uint8_t> EncodeJoinRequest(const JoinRequestBody& body, ByteOrder order) {
  ByteWriter w(order);
  // The cut is made once, before the count is written, so count and bytes agree and the decoder's
  // limit holds.
  const size_t dataSize = std::min<size_t>(body.joinData.size(), kNSpMaxJoinData);
  w.U32(body.gameCode);
  w.U32(body.playerType);
  w.Slot(body.name, kNSpNameSlot);
  w.Slot(body.password, kNSpNameSlot);
  w.U32(uint32_t(dataSize));
  w.Bytes(body.joinData.data(), dataSize);
  return std::move(w.bytes());
}

bool DecodeJoinRequest(const uint8_t* body, size_t size, ByteOrder order, JoinRequestBody* out) {
  ByteReader r(body, size, order);
  JoinRequestBody b;
  uint32_t dataSize = 0;
  const uint8_t* data = nullptr;
  if (!r.U32(&b.gameCode) || !r.U32(&b.playerType) || !r.Slot(kNSpNameSlot, &b.name) ||
      !r.Slot(kNSpNameSlot, &b.password) || !r.U32(&dataSize)) {
    return false;
  }
  // dataSize must account for exactly the rest of the body, so both a cut-off body and extra bytes
  // at the end are refused.
  if (dataSize > kNSpMaxJoinData || r.remaining() != dataSize || !r.Bytes(dataSize, &data)) return false;
  b.joinData.assign(data, data + dataSize);
  *out = std::move(b);
  return true;
}

std::vector<uint8_t> EncodeJoinApproved(const JoinApprovedBody& body, ByteOrder order) {
  ByteWriter w(order);
  w.I32(body.joinerId);
  w.U32(uint32_t(body.players.size()));
  for (const PlayerRecord& p : body.players) {
    w.I32(p.id);
    w.U32(p.type);
    w.Slot(p.name, kNSpNameSlot);
  }
  w.U32(uint32_t(body.groups.size()));
  for (const GroupRecord& g : body.groups) {
    w.I32(g.id);
    w.U32(uint32_t(g.members.size()));
    for (NSpPlayerID member : g.members) w.I32(member);
  }
  return std::move(w.bytes());
}

bool DecodeJoinApproved(const uint8_t* body, size_t size, ByteOrder order, JoinApprovedBody* out) {
  ByteReader r(body, size, order);
  JoinApprovedBody b;
  uint32_t playerCount = 0;
  if (!r.I32(&b.joinerId) || !r.U32(&playerCount)) return false;
  // Dividing the bytes left avoids the overflow a multiplication could bring, and it bounds the
  // resize by what really arrived: a count of 4294967295 in a short body stops here.
  if (playerCount > r.remaining() / kPlayerEntrySize) return false;
  b.players.resize(playerCount);
  for (PlayerRecord& p : b.players) {
    if (!r.I32(&p.id) || !r.U32(&p.type) || !r.Slot(kNSpNameSlot, &p.name)) return false;
  }
  uint32_t groupCount = 0;
  if (!r.U32(&groupCount)) return false;
  // A group takes at least 8 bytes, its id and its member count, even with no members. With 20
  // bytes left, at most 2 groups pass.
  if (groupCount > r.remaining() / 8) return false;
  b.groups.resize(groupCount);
  for (GroupRecord& g : b.groups) {
    uint32_t memberCount = 0;
    if (!r.I32(&g.id) || !r.U32(&memberCount)) return false;
    if (memberCount > r.remaining() / 4) return false;
    g.members.resize(memberCount);
    for (NSpPlayerID& member : g.members) {
      if (!r.I32(&member)) return false;
    }
  }
  if (r.remaining() != 0) return false;
  *out = std::move(b);
  return true;
}

std::vector<uint8_t> EncodeJoinDenied(std::string_view reason, ByteOrder order) {
  ByteWriter w(order);
  w.Slot(reason, kNSpReasonSlot);
  return std::move(w.bytes());
}

bool DecodeJoinDenied(const uint8_t* body, size_t size, ByteOrder order, std::string* reason) {
  ByteReader r(body, size, order);
  std::string text;
  if (!r.Slot(kNSpReasonSlot, &text) || r.remaining() != 0) return false;
  *reason = std::move(text);
  return true;
}

std::vector<uint8_t> EncodePlayerEvent(const PlayerEventBody& body, ByteOrder order) {
  ByteWriter w(order);
  w.U32(body.playerCount);
  w.I32(body.id);
  w.Slot(body.name, kNSpNameSlot);
  // Here the type follows the name, while a player entry in EncodeJoinApproved has it before the
  // name.
  w.U32(body.type);
  return std::move(w.bytes());
}

bool DecodePlayerEvent(const uint8_t* body, size_t size, ByteOrder order, PlayerEventBody* out) {
  ByteReader r(body, size, order);
  PlayerEventBody b;
  if (!r.U32(&b.playerCount) || !r.I32(&b.id) || !r.Slot(kNSpNameSlot, &b.name) || !r.U32(&b.type) ||
      r.remaining() != 0) {
    return false;
  }
  *out = std::move(b);
  return true;
}

std::vector<uint8_t> EncodeGroupEvent(const GroupEventBody& body, ByteOrder order) {
  ByteWriter w(order);
  w.I32(body.group);
  w.I32(body.player);
  return std::move(w.bytes());
}

bool DecodeGroupEvent(const uint8_t* body, size_t size, ByteOrder order, GroupEventBody* out) {
  ByteReader r(body, size, order);
  GroupEventBody b;
  if (!r.I32(&b.group) || !r.I32(&b.player) || r.remaining() != 0) return false;
  *out = b;
  return true;
}

std::vector<uint8_t> EncodeError(int32_t code, ByteOrder order) {
  ByteWriter w(order);
  w.I32(code);
  return std::move(w.bytes());
}

bool DecodeError(const uint8_t* body, size_t size, ByteOrder order, int32_t* code) {
  ByteReader r(body, size, order);
  int32_t c = 0;
  if (!r.I32(&c) || r.remaining() != 0) return false;
  *code = c;
  return true;
}

std::string FromPascal(const unsigned char* text, size_t slotSize) {
  if (text == nullptr) return {};
  // A length byte beyond the slot is cut: with slotSize 32, a byte of 200 yields 31 characters.
  const size_t length = std::min<size_t>(text[0], slotSize - 1);
  return std::string(reinterpret_cast<const char*>(text + 1), length);
}

void ToPascal(std::string_view text, unsigned char* slot, size_t slotSize) {
  std::memset(slot, 0, slotSize);
  const size_t length = std::min(text.size(), slotSize - 1);
  slot[0] = uint8_t(length);
  // An empty text may have a null data pointer, which memcpy must not be given.
  if (length > 0) std::memcpy(slot + 1, text.data(), length);
}

}  // namespace reviva::netsprocket
