#pragma once
// The synthesised effects, as float samples at 22,050 Hz (mono), before scaling to 16 bits.
#include <cstdint>
#include <vector>

namespace reviva::art::sounds {

constexpr int kRate = 22050;

std::vector<float> CardFlick(uint32_t seed = 1);
std::vector<float> Shuffle();
std::vector<float> PassWhoosh();
std::vector<float> Chime();
std::vector<float> PopUp();
std::vector<float> Fanfare();
std::vector<float> Groan();
std::vector<float> TallyTick(bool up);
std::vector<float> Thud();
std::vector<float> Farewell();
std::vector<float> Snap();
std::vector<float> Arrived();
// 36 ms of unsigned 8-bit near silence.
std::vector<uint8_t> KeepAlive();

}  // namespace reviva::art::sounds
