// The characters' voices and phrases: a random one of a category from the seat's plug-in, the
// speech bubble that shows the texts, and the history of the last ten.
#include <filesystem>
#include <optional>
#include <vector>

#include "playerfiles.h"
#include "players.h"
#include "pluginstrings.h"
#include "random.h"
#include "tickcount.h"

namespace {

constexpr int32_t kVoiceBase = 5000;
// Phrase 55000 + category + r is plug-in string 5000 + category + r.
constexpr int32_t kPhraseBase = 5000;
constexpr int kVoiceDraws = 9;
constexpr int kRepeatDraws = 5;
constexpr int kPhraseDraws = 5;
constexpr uint16_t kNoVoice = 0xFFFF;

// Two texts join in a bubble only while they fit the original's buffer with their line break.
constexpr size_t kMergedTextMax = 255;
constexpr int32_t kDefaultBubbleTicks = 270;
constexpr int32_t kSoundBubble = 9136;

int PanOf(Seat seat) { return seat == 2 ? 1 : seat == 4 ? 2 : 3; }

}  // namespace

std::shared_ptr<const reviva::res::ResourceModule> TfrmPlayers::OwnVoiceLibrary() {
  const std::string file = speech_.ownVoiceFile ? speech_.ownVoiceFile() : std::string();
  if (file != ownVoiceFile_) {
    ownVoiceFile_ = file;
    ownVoiceLibrary_.reset();
    const std::string listed = file.empty() ? file : reviva::FindListedName(reviva::ListPlayerFiles(folder_), file);
    if (!listed.empty())
      ownVoiceLibrary_ = reviva::res::ResourceModule::Open((std::filesystem::path(folder_) / listed).string(), nullptr);
  }
  return ownVoiceLibrary_;
}

int32_t TfrmPlayers::PlayPuppetVoice(Seat seat, int16_t category) {
  if ((seat != 0 && !IsOpponent(seat)) || !voices_.play) return -1;
  // Seat 0 speaks with the local player's own character, which keeps no last voice.
  uint16_t ownLast = kNoVoice;
  uint16_t& lastVoiceId = seat == 0 ? ownLast : GetPuppet(seat).lastVoiceId;
  const std::shared_ptr<const reviva::res::ResourceModule> held =
      seat == 0 ? OwnVoiceLibrary() : GetPuppet(seat).voiceLibrary;
  if (!held) return -1;
  const reviva::res::ResourceModule& library = *held;
  const int32_t base = kVoiceBase + category;
  std::optional<std::vector<uint8_t>> wave;
  int32_t id = 0;
  const auto tryDraw = [&](bool allowLast) {
    id = base + RandomRange(0, 9);
    if (!allowLast && uint16_t(id) == lastVoiceId) return false;
    wave = library.Wave(uint32_t(id));
    return wave.has_value();
  };
  bool taken = false;
  for (int i = 0; i < kVoiceDraws && !taken; ++i) taken = tryDraw(false);
  // The last voice may come again only when its category has nothing else to say.
  if (!taken && lastVoiceId >= base && lastVoiceId <= base + 9) {
    for (int i = 0; i < kRepeatDraws && !taken; ++i) taken = tryDraw(true);
  }
  if (!taken) {
    id = base;
    wave = library.Wave(uint32_t(id));
    taken = wave.has_value();
  }
  if (!taken) return -1;
  lastVoiceId = uint16_t(id);
  const int32_t slot = voices_.play(*wave, PanOf(seat));
  return slot >= 0 ? slot : -1;
}

void TfrmPlayers::SayRandomPhrase(Seat seat, int16_t category) {
  if (!IsOpponent(seat)) return;
  const reviva::res::ResourceModule* library = GetPuppet(seat).library.get();
  std::string text;
  for (int i = 0; i < kPhraseDraws && text.empty(); ++i)
    GetPluginString(library, kPhraseBase + category + RandomRange(0, 9), text);
  if (text.empty()) GetPluginString(library, kPhraseBase + category, text);
  if (!text.empty()) ShowSpeech(seat, text);
}

void TfrmPlayers::ShowSpeech(Seat seat, const std::string& text) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  if (speech_.bubbleSounds && speech_.bubbleSounds() && speech_.playEffect) speech_.playEffect(kSoundBubble);
  const uint32_t now = TickCount();
  const int32_t duration = speech_.bubbleDuration ? speech_.bubbleDuration() : kDefaultBubbleTicks;
  const bool stillShown = record.speechActive && int64_t(uint32_t(now - record.speechTime)) < int64_t(duration);
  if (!record.speechText.empty() && stillShown && text.size() + record.speechText.size() + 1 <= kMergedTextMax) {
    record.speechText += "\n" + text;
  } else {
    record.speechText = text;
  }
  record.speechActive = 1;
  record.speechTime = now;
  for (size_t i = record.speechHistory.size() - 1; i > 0; --i)
    record.speechHistory[i] = std::move(record.speechHistory[i - 1]);
  record.speechHistory[0] = text;
  if (speech_.mainWindowActive && !speech_.mainWindowActive()) return;
  HideSpeechBubble(seat);
  if (!record.speechText.empty() && speech_.showBubble)
    speech_.showBubble(seat, GetSpeechAnchor(seat), record.speechText, record.speechTime);
}

void TfrmPlayers::HideSpeechBubble(Seat seat) {
  if (IsOpponent(seat) && speech_.hideBubble) speech_.hideBubble(seat);
}

QColor TfrmPlayers::GetChatColor(Seat seat) {
  if (seat == 3) return QColor(255, 0, 0);
  if (seat == 4) return QColor(0, 128, 0);
  return QColor(0, 0, 0);
}

bool TfrmPlayers::SaySomething(Seat seat, int16_t category, int32_t low, int32_t high) {
  if (!IsOpponent(seat)) return false;
  if (int32_t(TickCount() - GetPuppet(seat).voiceDeadline) < 0) return false;
  const int32_t slot = PlayPuppetVoice(seat, category);
  const uint32_t serial = slot >= 0 && voices_.serial ? voices_.serial(slot) : 0;
  // A voice that does not play (no device, a sound the device refused) is over at once, and one
  // whose slot has gone on to another sound is over too.
  const auto playing = [&] {
    return slot >= 0 && voices_.playing && voices_.playing(slot) && (!voices_.serial || voices_.serial(slot) == serial);
  };
  if (playing()) {
    StartTalking(seat);
    while (playing()) {
      AnimateTalking(seat);
      if (voices_.pause) voices_.pause();
    }
    StopTalking(seat);
  }
  ArmVoiceTimer(seat, low, high);
  return true;
}
