#pragma once
// What the information tip says about a network player: who sits there, human or computer,
// his points in the hand being played, and what he said last. At most 255 characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reviva {

constexpr size_t kInfoTextMax = 255;

struct NetworkPlayerDescription {
  std::string name;
  std::string shortName;
  bool computer = false;
  uint8_t gameState = 0;
  int32_t handPoints = 0;
  std::vector<std::string> speech;  // the seat's texts, newest first
};

// No hand is being played in these states, so no points are told.
bool IsHandBeingPlayed(uint8_t gameState);

std::string NetworkPlayerInfoText(const NetworkPlayerDescription& player);

}  // namespace reviva
