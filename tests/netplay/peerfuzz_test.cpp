// A seeded random driver over the frame reader and the parsers, run under the sanitizers in
// CI: valid inputs, then each one bent at random (bytes changed, lengths moved, cut short,
// stretched) many times over. The seed is fixed, so a finding repeats.
#include "peerfuzz.h"

#include <gtest/gtest.h>

#include <random>

#include "peerbuilders.h"
#include "wireformat.h"

namespace reviva::netplay {
namespace {

using Bytes = std::vector<uint8_t>;

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  Bytes Bend(Bytes input) {
    const int changes = 1 + int(Below(4));
    for (int i = 0; i < changes; ++i) {
      switch (Below(6)) {
        case 0:  // a byte anywhere
          if (!input.empty()) input[Below(input.size())] = uint8_t(Below(256));
          break;
        case 1:  // a boundary value where a length or count might sit
          if (input.size() >= 4) {
            const uint8_t values[] = {0, 1, 0x7F, 0x80, 0xFF, 0x20, 0x1F, 0x0C, 0x0D};
            input[Below(input.size())] = values[Below(sizeof values)];
          }
          break;
        case 2:  // cut short
          if (!input.empty()) input.resize(Below(input.size()));
          break;
        case 3:  // stretched
          for (size_t n = Below(40); n > 0; --n) input.push_back(uint8_t(Below(256)));
          break;
        case 4:  // one bit
          if (!input.empty()) input[Below(input.size())] ^= uint8_t(1u << Below(8));
          break;
        default:  // a run copied from elsewhere in the input
          if (input.size() > 8) {
            const size_t from = Below(input.size() - 4), to = Below(input.size() - 4);
            std::copy_n(input.begin() + long(from), 4, input.begin() + long(to));
          }
          break;
      }
    }
    return input;
  }

  Bytes Noise(size_t most) {
    Bytes bytes(Below(most + 1));
    for (uint8_t& b : bytes) b = uint8_t(Below(256));
    return bytes;
  }

  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

Bytes Selected(uint8_t selector, uint8_t typeIndex, uint8_t sender, uint8_t flags, const PeerMessageBuffer& message) {
  Bytes input = {selector, typeIndex, sender, flags};
  const Bytes body = message.Body();
  input.insert(input.end(), body.begin(), body.end());
  return input;
}

// Valid inputs of every kind: the selector byte picks the target in fuzz::AnyInput.
std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  // Frame streams.
  Bytes stream = {0};
  for (int i = 0; i < 3; ++i) {
    NSpMessageHeader header;
    header.version = netsprocket::kWireVersion;
    header.what = 133;
    header.messageLen = 34;
    const uint8_t body[6] = {0, 0, 0, 2, 0, uint8_t(i)};
    const auto frame = netsprocket::EncodeFrame(header, body, sizeof body);
    const uint8_t length[4] = {34, 0, 0, 0};
    stream.insert(stream.end(), length, length + 4);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  seeds.push_back(stream);
  // Layer bodies.
  using netsprocket::ByteOrder;
  const auto layer = [&](Bytes body) {
    body.insert(body.begin(), 1);
    seeds.push_back(body);
  };
  layer(netsprocket::EncodeJoinRequest({0x48565452, 1, "Ann", "pw", {'Q', 'O', 'R', '!'}}, ByteOrder::Little));
  layer(netsprocket::EncodeJoinApproved({3, {{1, 0, "H"}, {2, 0, "A"}, {3, 1, "B"}}, {{-10, {2, 3}}, {-26, {}}}},
                                        ByteOrder::Little));
  layer(netsprocket::EncodePlayerEvent({2, 3, "Bob", 0}, ByteOrder::Little));
  layer(netsprocket::EncodeJoinDenied("Game is Full", ByteOrder::Little));
  // Peer messages; the type index is the place of the type in the fuzz table.
  DealBody deal;
  deal.ids = {1, 2, 3, -4};
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 13; ++k) deal.hands[s][k] = uint8_t(s * 13 + k);
  }
  deal.firstLeader = 2;
  PlayerListBody list;
  list.count = 2;
  list.players[0] = {"Hostess", "H", "Rix", 1, 0, 0, 10, 1, 1, {1, 2, 3}};
  list.players[1] = {"Tov", "T", "Tov", -3, 2, 2, 0, 1, 2, {0, 0, 0}};
  const Bytes jpeg(64, 0xD8);
  const std::pair<uint8_t, PeerMessageBuffer> messages[] = {
      {1, BuildPassCardsMessage(1, {{1, 2, 3, 255}, 2, 3})},
      {2, BuildPassedCardsMessage(2, {4, 5, 6, 255})},
      {4, BuildPlayBeginMessage(0, {3, 1, 2})},
      {5, BuildPlayCardMessage(0, 2, 7)},
      {6, BuildDealMessage(0, deal)},
      {7, BuildChatMessage(0, "Well played, Tov's turn :)")},
      {8, BuildHandInfoMessage(0, {deal.ids, deal.hands})},
      {9, BuildRulesMessage(0, RulesRecord{})},
      {10, BuildLocationMessage(0, "Lunaford", 3)},
      {11, BuildShootMoonChoiceMessage(0, 1, 2)},
      {12, BuildPlayerListMessage(0, list)},
      {13, BuildPlayerProfileMessage(1, {2, "AB", "Rix", 0, 1, true, 1, 2, {5, 6, 7}})},
      {15, BuildPlayerRemoveMessage(3)},
      {16, BuildPlayerAddComputerMessage({-2, 3, 1, "Deep"})},
      {17, BuildRatingPointsMessage(0, 1500)},
      {18, BuildNetPhotoMessage(0, &jpeg)},
      {19, BuildWantHFPuppetMessage(1, {5, 1, 4, 0})},
      {20, BuildHFPuppetMessage(2, {2, 5, 1, 4, 5202, 2000, 0, Bytes(1536, 7)})},
  };
  for (const auto& [index, message] : messages) {
    seeds.push_back(Selected(2, index, 2, 1, message));
    seeds.push_back(Selected(2, index, 1, 0, message));
  }
  return seeds;
}

TEST(PeerFuzz, BentInputsNeverBreakTheReadersRules) {
  Mutator mutator(0x5EED2024);
  const std::vector<Bytes> seeds = Seeds();
  for (const Bytes& seed : seeds) {
    const std::string problem = fuzz::AnyInput(seed.data(), seed.size());
    ASSERT_TRUE(problem.empty()) << "seed: " << problem;
  }
  constexpr int kRounds = 4000;
  for (int round = 0; round < kRounds; ++round) {
    for (const Bytes& seed : seeds) {
      Bytes input = mutator.Bend(seed);
      if (!input.empty()) input[0] = seed[0];  // keep the target most of the time
      const std::string problem = fuzz::AnyInput(input.data(), input.size());
      ASSERT_TRUE(problem.empty()) << "round " << round << ": " << problem;
    }
    const Bytes noise = mutator.Noise(600);
    ASSERT_TRUE(fuzz::AnyInput(noise.data(), noise.size()).empty()) << "round " << round;
  }
}

}  // namespace
}  // namespace reviva::netplay
