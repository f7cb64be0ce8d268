#pragma once
// The layer's byte formats: frames on the wire (little-endian header and layer messages) and
// messages in memory (header and layer messages in this machine's order). The same encoders
// write both, so the two forms cannot drift apart. Every decoder checks each length against
// the bytes present before it reads or allocates.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nsptypes.h"
#include "playermirror.h"

namespace reviva::netsprocket {

constexpr uint32_t kWireVersion = 1;
constexpr uint32_t kFrameLengthSize = 4;

enum class ByteOrder { Little, Native };

class ByteWriter {
 public:
  explicit ByteWriter(ByteOrder order) : order_(order) {}
  void U32(uint32_t value);
  void I32(int32_t value) { U32(uint32_t(value)); }
  void Bytes(const void* data, size_t size);
  // A length byte and the text cut to size - 1 bytes, zero-padded to size.
  void Slot(std::string_view text, size_t size);
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  ByteOrder order_;
  std::vector<uint8_t> bytes_;
};

// Every read answers false once the bytes run out and leaves the reader failed.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size, ByteOrder order) : data_(data), size_(size), order_(order) {}
  bool U32(uint32_t* value);
  bool I32(int32_t* value);
  bool Bytes(size_t count, const uint8_t** start);
  // A slot whose length byte exceeds size - 1 is malformed.
  bool Slot(size_t size, std::string* text);
  size_t remaining() const { return size_ - offset_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
  ByteOrder order_;
};

// A message in memory, as NSpMessage_Get hands it out: header in this machine's order.
struct HeldMessage {
  std::unique_ptr<uint8_t[]> bytes;
  uint32_t size = 0;

  NSpMessageHeader* header() const { return reinterpret_cast<NSpMessageHeader*>(bytes.get()); }
};

using Frame = std::vector<uint8_t>;  // header and body, without the length prefix

// Whole frames: header fields little-endian, then the body as given.
Frame EncodeFrame(const NSpMessageHeader& header, const uint8_t* body, size_t bodySize);
// The header of a frame; false when the frame is shorter than a header, its version is not
// ours or messageLen differs from the frame's size.
bool DecodeFrameHeader(const uint8_t* frame, size_t size, NSpMessageHeader* header);
// Sets the sender of an encoded frame.
void SetFrameSender(Frame& frame, NSpPlayerID from);

HeldMessage MakeHeldMessage(const NSpMessageHeader& header, const uint8_t* body, size_t bodySize);

// The layer's own bodies. Names and passwords are the slot's bytes.
struct JoinRequestBody {
  uint32_t gameCode = 0;
  uint32_t playerType = kNSpMemberPlayer;
  std::string name;
  std::string password;
  std::vector<uint8_t> joinData;
};

struct JoinApprovedBody {
  NSpPlayerID joinerId = 0;
  std::vector<PlayerRecord> players;
  std::vector<GroupRecord> groups;
};

struct PlayerEventBody {
  uint32_t playerCount = 0;
  NSpPlayerID id = 0;
  std::string name;
  uint32_t type = kNSpMemberPlayer;
};

struct GroupEventBody {
  NSpGroupID group = 0;
  NSpPlayerID player = 0;
};

std::vector<uint8_t> EncodeJoinRequest(const JoinRequestBody& body, ByteOrder order);
std::vector<uint8_t> EncodeJoinApproved(const JoinApprovedBody& body, ByteOrder order);
std::vector<uint8_t> EncodeJoinDenied(std::string_view reason, ByteOrder order);
std::vector<uint8_t> EncodePlayerEvent(const PlayerEventBody& body, ByteOrder order);
std::vector<uint8_t> EncodeGroupEvent(const GroupEventBody& body, ByteOrder order);
std::vector<uint8_t> EncodeError(int32_t code, ByteOrder order);

// Each decoder takes the whole body and answers false unless it is exactly well formed.
bool DecodeJoinRequest(const uint8_t* body, size_t size, ByteOrder order, JoinRequestBody* out);
bool DecodeJoinApproved(const uint8_t* body, size_t size, ByteOrder order, JoinApprovedBody* out);
bool DecodeJoinDenied(const uint8_t* body, size_t size, ByteOrder order, std::string* reason);
bool DecodePlayerEvent(const uint8_t* body, size_t size, ByteOrder order, PlayerEventBody* out);
bool DecodeGroupEvent(const uint8_t* body, size_t size, ByteOrder order, GroupEventBody* out);
bool DecodeError(const uint8_t* body, size_t size, ByteOrder order, int32_t* code);

// A length-prefixed text (the form names take in the game's calls) as bytes, cut to fit a slot.
std::string FromPascal(const unsigned char* text, size_t slotSize);
void ToPascal(std::string_view text, unsigned char* slot, size_t slotSize);

}  // namespace reviva::netsprocket
