// The characters' voices and phrases: a random one of a category from the seat's plug-in.
#include <optional>
#include <vector>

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

int PanOf(Seat seat) { return seat == 2 ? 1 : seat == 4 ? 2 : 3; }

}  // namespace

// Returns the slot reported by play, or -1 when nothing was played. Draws run in three stages: up
// to nine that skip the last voice, up to five that may repeat it, then the category's base id.
int32_t TfrmPlayers::PlayPuppetVoice(Seat seat, int16_t category) {
  if (!IsOpponent(seat) || !voices_.play) return -1;
  PuppetRecord& record = GetPuppet(seat);
  if (!record.voiceLibrary) return -1;
  const reviva::res::ResourceModule& library = *record.voiceLibrary;
  const int32_t base = kVoiceBase + category;
  std::optional<std::vector<uint8_t>> wave;
  int32_t id = 0;
  const auto tryDraw = [&](bool allowLast) {
    // Category 60 draws from ids 5060 to 5069. An id without a wave only costs one attempt, so a
    // category need not fill its range.
    id = base + RandomRange(0, 9);
    if (!allowLast && uint16_t(id) == record.lastVoiceId) return false;
    wave = library.Wave(uint32_t(id));
    return wave.has_value();
  };
  bool taken = false;
  for (int i = 0; i < kVoiceDraws && !taken; ++i) taken = tryDraw(false);
  // The last voice may come again only when its category has nothing else to say.
  if (!taken && record.lastVoiceId >= base && record.lastVoiceId <= base + 9) {
    for (int i = 0; i < kRepeatDraws && !taken; ++i) taken = tryDraw(true);
  }
  if (!taken) {
    // The base id is tried without regard to lastVoiceId, so a category with a single wave there
    // can still speak, even twice running.
    id = base;
    wave = library.Wave(uint32_t(id));
    taken = wave.has_value();
  }
  if (!taken) return -1;
  record.lastVoiceId = uint16_t(id);
  const int32_t slot = voices_.play(*wave, PanOf(seat));
  return slot >= 0 ? slot : -1;
}

void TfrmPlayers::SayRandomPhrase(Seat seat, int16_t category) {
  if (!IsOpponent(seat)) return;
  const reviva::res::ResourceModule* library = GetPuppet(seat).library.get();
  std::string text;
  // Drawing stops at the first text that is not empty. When the base string is empty too,
  // ShowSpeech is not called and the seat's present speech stays as it is.
  for (int i = 0; i < kPhraseDraws && text.empty(); ++i)
    GetPluginString(library, kPhraseBase + category + RandomRange(0, 9), text);
  if (text.empty()) GetPluginString(library, kPhraseBase + category, text);
  if (!text.empty()) ShowSpeech(seat, text);
}

void TfrmPlayers::ShowSpeech(Seat seat, const std::string& text) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  PuppetRecord& record = GetPuppet(seat);
  record.speechText = text;
  record.speechActive = 1;
  record.speechTime = TickCount();
  // Runs from the oldest entry down, so each text is copied before its place is overwritten; the
  // tenth drops out.
  for (size_t i = record.speechHistory.size() - 1; i > 0; --i) record.speechHistory[i] = record.speechHistory[i - 1];
  record.speechHistory[0] = text;
}

bool TfrmPlayers::SaySomething(Seat seat, int16_t category, int32_t low, int32_t high) {
  if (!IsOpponent(seat)) return false;
  // The signed difference keeps this test right when the tick count wraps.
  if (int32_t(TickCount() - GetPuppet(seat).voiceDeadline) < 0) return false;
  const int32_t slot = PlayPuppetVoice(seat, category);
  // A voice that does not play (no device, a sound the device refused) is over at once.
  const auto playing = [&] { return slot >= 0 && voices_.playing && voices_.playing(slot); };
  if (playing()) {
    StartTalking(seat);
    // Holds the caller here until the voice ends, animating between calls to pause.
    while (playing()) {
      AnimateTalking(seat);
      if (voices_.pause) voices_.pause();
    }
    StopTalking(seat);
  }
  // Runs after a silent attempt too; true means that an attempt was made, not that a voice was
  // heard.
  ArmVoiceTimer(seat, low, high);
  return true;
}
