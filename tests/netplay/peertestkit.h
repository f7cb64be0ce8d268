#pragma once
// A stand-in network player table and small helpers for the peer message tests.
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "peerbody.h"
#include "peerparser.h"

namespace reviva::netplay::testing {

class FakeTable : public PeerTableView {
 public:
  FakeTable(std::set<NSpPlayerID> ids = {1, 2, 3, -4}) : ids_(std::move(ids)) {}
  bool HasPlayer(NSpPlayerID id) const override { return ids_.count(id) > 0; }
  int PlayerCount() const override { return int(ids_.size()); }
  bool SlotHoldsCard(NSpPlayerID player, int slot) const override {
    auto it = played_.find(player);
    return it == played_.end() || it->second.count(slot) == 0;
  }
  void Play(NSpPlayerID player, int slot) { played_[player].insert(slot); }

 private:
  std::set<NSpPlayerID> ids_;
  std::map<NSpPlayerID, std::set<int>> played_;
};

// The message as the receiver's NSpMessage_Get would hand it out from that sender.
inline std::vector<uint8_t> Received(const PeerMessageBuffer& built, NSpPlayerID from) {
  std::vector<uint8_t> bytes = built.bytes();
  reinterpret_cast<NSpMessageHeader*>(bytes.data())->from = from;
  return bytes;
}

inline PeerParseResult Parse(const std::vector<uint8_t>& message, const PeerParseContext& context) {
  return ParsePeerMessage(*reinterpret_cast<const NSpMessageHeader*>(message.data()), context);
}

// A message of that type from that sender with the body as given.
inline std::vector<uint8_t> Raw(int32_t what, NSpPlayerID from, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> bytes(kNSpHeaderSize + body.size());
  NSpMessageHeader header;
  header.what = what;
  header.from = from;
  header.messageLen = uint32_t(bytes.size());
  std::memcpy(bytes.data(), &header, sizeof header);
  std::copy(body.begin(), body.end(), bytes.begin() + kNSpHeaderSize);
  return bytes;
}

inline std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& message) {
  return std::vector<uint8_t>(message.begin() + kNSpHeaderSize, message.end());
}

}  // namespace reviva::netplay::testing
