#pragma once
// RIFF WAVE bytes written chunk by chunk, so that a test can make them as damaged as it needs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RiffBuilder {
 public:
  RiffBuilder& Chunk(const std::string& id, const std::vector<uint8_t>& body, std::optional<uint32_t> size = {},
                     bool pad = true) {
    Append(id);
    Append32(size.value_or(static_cast<uint32_t>(body.size())));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) bytes_.push_back(0);
    return *this;
  }
  RiffBuilder& Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t size = 16,
                      std::optional<uint16_t> blockAlign = {}) {
    const uint16_t align = blockAlign.value_or(static_cast<uint16_t>(channels * (bits / 8)));
    std::vector<uint8_t> body;
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * align);
    Put16(body, align);
    Put16(body, bits);
    body.resize(size, 0);  // shorter cuts the format, longer adds a zero extra size
    return Chunk("fmt ", body);
  }
  // The RIFF header in front; riffSize overrides the true size.
  std::vector<uint8_t> Bytes(std::optional<uint32_t> riffSize = {}, const std::string& form = "WAVE") const {
    std::vector<uint8_t> out;
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, riffSize.value_or(static_cast<uint32_t>(bytes_.size() + 4)));
    for (char c : form) out.push_back(static_cast<uint8_t>(c));
    out.insert(out.end(), bytes_.begin(), bytes_.end());
    return out;
  }

  static void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
  }
  static void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  }

 private:
  void Append(const std::string& id) {
    for (char c : id) bytes_.push_back(static_cast<uint8_t>(c));
  }
  void Append32(uint32_t x) { Put32(bytes_, x); }

  std::vector<uint8_t> bytes_;
};

// A plain 8-bit mono PCM sound of frames samples, all of one value.
inline std::vector<uint8_t> PcmWave(size_t frames, uint8_t value = 0x90, uint32_t rate = 22050) {
  return RiffBuilder().Format(1, 1, rate, 8).Chunk("data", std::vector<uint8_t>(frames, value)).Bytes();
}
