#include "mainnetcharacters.h"

#include <algorithm>

#include "formbubble.h"
#include "gamestate.h"
#include "location.h"
#include "netplayers.h"
#include "players.h"
#include "plugins.h"
#include "plugnames.h"
#include "preferences.h"
#include "soundeffects.h"
#include "tickcount.h"

namespace {

constexpr int32_t kSoundBubble = 9136;
constexpr uint8_t kSpeechBubble = 1;

TfrmBubble* SpeechBubble(Seat seat) {
  switch (seat) {
    case 2:
      return bubLeft;
    case 3:
      return bubCenter;
    case 4:
      return bubRight;
    default:
      return nullptr;
  }
}

}  // namespace

void MainNetCharacters::BeginPlugInUpdate() { plugIns_.BeginPlugInUpdate(); }

void MainNetCharacters::EndPlugInUpdate() { plugIns_.EndPlugInUpdate(); }

bool MainNetCharacters::ChangePuppetPlugInByNetPlayer(Seat seat, int index, bool* pictureCharacter) {
  return plugIns_.ChangePuppetPlugInByNetPlayer(seat, index, pictureCharacter);
}

bool MainNetCharacters::IsHFPuppet(const std::string& name) { return ::IsHFPuppet(name); }

std::string MainNetCharacters::GetPlugInDisplayName(const std::string& file) {
  return ::GetPlugInDisplayName(folder_, file);
}

std::string MainNetCharacters::GetPlugInShortName(const std::string& file) {
  std::string name;
  ::GetPlugInShortName(folder_, file, name);
  return name;
}

std::string MainNetCharacters::ResolvePuppetPlugIn(const std::string& name, bool* found) {
  std::string file = name;
  *found = plugIns_.ResolvePuppetPlugIn(file);
  return file;
}

uint8_t MainNetCharacters::GetPuppetGenderByFile(const std::string& file) {
  return ::GetPuppetGenderByFile(folder_, file);
}

uint8_t MainNetCharacters::GetPuppetGenderByName(const std::string& file) {
  return ::GetPuppetGenderByName(folder_, file);
}

std::string MainNetCharacters::AddPlayerPlugIn(int position) {
  const auto& files = plugIns_.PlaFile();
  return position >= 0 && size_t(position) < files.size() ? files[size_t(position)] : std::string();
}

std::string MainNetCharacters::CurrentLocationName() { return location_.GetLocationDisplayName(); }

void MainNetCharacters::ChangeLocationPlugInByName(const std::string& name) {
  plugIns_.ChangeLocationPlugInByName(name);
}

void MainNetCharacters::ShowSpeech(Seat seat, const std::string& text) {
  if (seat < 2 || seat > 4 || !players_.IsSeatActive(seat)) return;
  if (gBubbleSounds) GetSoundEffects().PlaySoundEffect(kSoundBubble);
  const uint32_t now = TickCount();
  const std::string shown = players_.RecordSpeech(seat, text, now, uint32_t(std::max(0, gBubbleDuration)));
  TfrmBubble* bubble = SpeechBubble(seat);
  if (bubble == nullptr || shown.empty()) return;
  bubble->hide();
  const QPoint anchor = players_.GetSpeechAnchor(seat);
  ShowBubble(bubble, anchor.x(), anchor.y(), shown, now, kSpeechBubble);
}

void MainNetCharacters::PlayPuppetVoice(Seat seat, uint16_t category) {
  expressions_[seat < 5 ? seat : 0] = {Expression::Kind::Voice, category, 0, 0};
}

bool MainNetCharacters::SeatShowsNetPhoto(Seat seat) { return players_.SeatShowsNetPhoto(seat); }

void MainNetCharacters::OpponentSay(Seat seat, uint16_t category, int16_t expression) {
  if (seat >= 2 && seat <= 4) expressions_[seat] = {Expression::Kind::Say, category, expression, 0};
}

void MainNetCharacters::StartOpponentGesture(Seat seat, uint16_t category, int16_t expression) {
  if (seat >= 2 && seat <= 4) expressions_[seat] = {Expression::Kind::Gesture, category, expression, 0};
}

void MainNetCharacters::ShowPose(Seat seat, int16_t pose, int32_t ticks) {
  if (seat < 2 || seat > 4) return;
  expressions_[seat] = {Expression::Kind::Pose, 0, pose, ticks};
  players_.SetPose(seat, pose);
}
