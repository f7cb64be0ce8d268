#include "playerinfotext.h"

#include "gamestate.h"

namespace reviva {

namespace {

constexpr const char* kChatHeading = "\r\rPrevious chat:\r";
constexpr size_t kChatHeadingLength = 17;
constexpr const char* kCut = ". . .";
// The latest text is cut to this much less the description, so that with the heading and the
// mark it fills the 255 characters exactly.
constexpr size_t kLatestRoom = 233;

}  // namespace

bool IsHandBeingPlayed(uint8_t gameState) {
  switch (gameState) {
    case kStateIdle:
    case kStateNetWaiting:
    case kStateDeal:
    case kStatePassing:
    case kStateNetGameOver:
      return false;
    default:
      return true;
  }
}

std::string NetworkPlayerInfoText(const NetworkPlayerDescription& player) {
  const std::string who = player.name + " (aka " + player.shortName + ")";
  const std::string kind = player.computer ? "Computer" : "Human";
  std::string text = who + ", " + kind;
  if (IsHandBeingPlayed(player.gameState)) text += ", " + std::to_string(player.handPoints) + " points";
  text += ".";
  // A long name alone may fill the whole tip.
  if (text.size() >= kInfoTextMax) return text.substr(0, kInfoTextMax);

  if (!player.speech.empty()) {
    std::string latest = player.speech.front();
    if (latest.size() + text.size() + kChatHeadingLength > kInfoTextMax) {
      latest = latest.substr(0, text.size() < kLatestRoom ? kLatestRoom - text.size() : 0) + kCut;
    }
    text += kChatHeading + latest;
    for (size_t n = 1; n < player.speech.size() && text.size() < kInfoTextMax; ++n) {
      if (text.size() + player.speech[n].size() + 1 >= kInfoTextMax) break;
      text += "\r" + player.speech[n];
    }
  }
  return text.substr(0, kInfoTextMax);
}

}  // namespace reviva
