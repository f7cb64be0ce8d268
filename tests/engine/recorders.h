/*
 * Lets tests watch what the engine asks of its screen, sound and prompts without the real ones.
 * The table, sequencer, sound and prompt fakes write to one shared log, so a test can check the
 * order of calls across them. Answers the engine needs come from public fields that a test can set
 * beforehand. EngineTest owns the log and the fakes and plugs them into the engine's seams until
 * the test ends.
 */
#pragma once
// Recording fakes of the engine's views, and a fixture that installs them on fresh state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters.h"
#include "computerplayers.h"
#include "gameflow.h"
#include "gamestate.h"
#include "networkseat.h"
#include "pacing.h"
#include "random.h"
#include "reactions.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "scriptedseatone.h"
#include "sequencer.h"
#include "shellprompts.h"
#include "soundeffects.h"
#include "tableview.h"
#include "trickplay.h"

using CallLog = std::vector<std::string>;

using reviva::PressOnArrow;
using reviva::PressOnNothing;
using reviva::PressOnPlace;
using reviva::PressOnSlot;

// Logs a drawing request as its name and numbers, for example "ShowTrickCard 2 26" for card 26 at
// seat 2. GetPassArrowState and the two press methods leave no line.
class RecordingTable : public reviva::ScriptedTable {
 public:
  explicit RecordingTable(CallLog& log) : log_(log) {}
  void EraseHandSlot(int16_t slot) override { Log("EraseHandSlot " + std::to_string(slot)); }
  void ShowHandSlot(Card card, int16_t slot) override {
    Log("ShowHandSlot " + std::to_string(card) + " " + std::to_string(slot));
  }
  void OutlineHandSlot(int16_t slot) override { Log("OutlineHandSlot " + std::to_string(slot)); }
  void RemoveHandSlotOutline(int16_t slot) override { Log("RemoveHandSlotOutline " + std::to_string(slot)); }
  void ShowTrickCard(Seat seat, Card card) override {
    Log("ShowTrickCard " + std::to_string(seat) + " " + std::to_string(card));
  }
  void EraseTrickCards() override { Log("EraseTrickCards"); }
  void ShowPassedCard(int16_t place, Card card) override {
    Log("ShowPassedCard " + std::to_string(place) + " " + std::to_string(card));
  }
  void DealPassedCards(const PassSet cards, int16_t count) override {
    std::string text = "DealPassedCards";
    for (int i = 0; i < count; ++i) text += " " + std::to_string(cards[i]);
    Log(text);
  }
  // The state is kept as well as logged because GetPassArrowState must return what was last shown.
  void ShowPassArrow(uint8_t state, uint8_t direction) override {
    arrowState = state;
    Log("ShowPassArrow " + std::to_string(state) + " " + std::to_string(direction));
  }
  void HidePassArrow() override {
    arrowState = 0;
    Log("HidePassArrow");
  }
  uint8_t GetPassArrowState() override { return arrowState; }
  // A view that follows the button holds the arrow until the release; one that cannot answers
  // for the release at once.
  bool TrackPassArrowPress() override {
    if (!followsButton) return releasedOnArrow;
    held = true;
    return false;
  }
  // True once per hold: the exchange returns the old value and clears it, so a second call gives
  // false.
  bool EndPassArrowHold() override { return std::exchange(held, false); }
  void UpdateStatusText(const std::string& text) override { Log("Status " + text); }
  void ShowTableMessage(const std::string& text) override {
    lastMessage = text;
    Log("Message " + text);
  }
  void SetWaitCursor(bool waiting) override {
    waitCursor = waiting;
    Log(waiting ? "WaitCursor on" : "WaitCursor off");
  }

  uint8_t arrowState = 0;
  bool releasedOnArrow = true;
  bool followsButton = false;
  bool held = false;
  bool waitCursor = false;
  std::string lastMessage;

 private:
  void Log(const std::string& text) { log_.push_back(text); }
  CallLog& log_;
};

// Runs no sequence, but remembers which were started; can be told to stay busy.
class RecordingSequencer : public Sequencer {
 public:
  explicit RecordingSequencer(CallLog& log) : log_(log) {}
  // Both queries read the one busy flag, so they cannot contradict each other. The Start methods
  // do not set it; a test does.
  bool SequencesIdle() override { return !busy; }
  bool IsAnimating() override { return busy; }
  void StartDealAnimation(bool withShuffle) override { log_.push_back(withShuffle ? "Deal shuffle" : "Deal"); }
  void StartScoreTally(const int16_t*, const int16_t*) override { log_.push_back("ScoreTally"); }
  void StartMascotPopup(int32_t ticks) override { log_.push_back("Mascot " + std::to_string(ticks)); }
  void StartGameOver(bool won, int16_t best) override {
    log_.push_back("GameOver " + std::to_string(won) + " " + std::to_string(best));
  }
  void ShowPreviousTrick(const Trick trick) override {
    std::string text = "PreviousTrick";
    for (Seat seat = 1; seat <= 4; ++seat) text += " " + std::to_string(trick[seat]);
    log_.push_back(text);
  }
  bool busy = false;

 private:
  CallLog& log_;
};

class RecordingSound : public SoundEffects {
 public:
  explicit RecordingSound(CallLog& log) : log_(log) {}
  void PlaySoundEffect(int32_t id) override { log_.push_back("Sound " + std::to_string(id)); }
  void PlayLocationSound(int16_t index) override { log_.push_back("LocationSound " + std::to_string(index)); }

 private:
  CallLog& log_;
};

class RecordingPrompts : public ShellPrompts {
 public:
  explicit RecordingPrompts(CallLog& log) : log_(log) {}
  // Answers at once from moonAnswer, so a test sets the choice before the engine asks.
  int32_t AskShootMoonChoice() override {
    log_.push_back("MoonDialog");
    return moonAnswer;
  }
  int32_t ShowStatistics(const std::string& text) override {
    log_.push_back("Statistics " + text);
    return statisticsResult;
  }
  int32_t moonAnswer = 1;
  int32_t statisticsResult = 1;

 private:
  CallLog& log_;
};

class RecordingScorePad : public ScorePad {
 public:
  // Entry 0 is dropped: {0, 5, 13, 8, 0} is stored as {5, 13, 8, 0}. These lines stay out of the
  // shared log.
  void AddScoreLine(const int16_t values[5]) override { lines.push_back({values[1], values[2], values[3], values[4]}); }
  std::vector<std::vector<int16_t>> lines;
};

// A network table with settable ratings.
class FakeNetwork : public NetworkSeat {
 public:
  int32_t GetLocalRating() override { return mine; }
  std::vector<int32_t> GetOtherRatings() override { return others; }
  // Overwrites the field that GetLocalRating reads, so a test can preset a rating and later read
  // the new one there. EngineTest holds no FakeNetwork; a test that needs one supplies it.
  void SetLocalRating(int32_t points) override { mine = points; }
  int16_t CountHumanNetPlayers() override { return humans; }
  int32_t mine = 1600;
  std::vector<int32_t> others;
  int16_t humans = 2;
};

// Every module at its start values, the recorders installed for the test's life, a fixed seed.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { reviva::SeedRandomWith(12345); }
  // A solo hand without a pass, stepped until seat 1 is to choose a card.
  void StartHandAtSeatOne() {
    gRules.passing = 0;
    NewSoloGame();
    // The cap of 40 ticks turns a game that never reaches seat 1's choice into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 40 && !(gSeatToPlay == 1 && gMain.PlayStep == kPlayChoose); ++i) StepGame(GameInput::Tick());
    // A failed ASSERT returns from this helper only, so the calling test still continues after it.
    ASSERT_EQ(gGameState, kStateTrickPlay);
    ASSERT_EQ(gSeatToPlay, 1);
    ASSERT_EQ(gMain.PlayStep, kPlayChoose);
  }
  // Compares whole lines: "Sound 1" does not match "Sound 12".
  bool Logged(const std::string& entry) const {
    for (const auto& line : log) {
      if (line == entry) return true;
    }
    return false;
  }

  // Declaration order matters, as members are built from top to bottom and destroyed in reverse.
  // The log comes before the fakes that refer to it, and the fakes before their installs, so an
  // install ends while its fake still exists. The reset scope is built first and ends last.
  reviva::ResetForTestsScope fresh;
  CallLog log;
  RecordingTable table{log};
  RecordingSequencer sequencer{log};
  RecordingSound sound{log};
  RecordingPrompts prompts{log};
  RecordingScorePad pad;
  reviva::ScopedInstall<TableView> tableInstalled{TableViewSeam(), table};
  reviva::ScopedInstall<Sequencer> sequencerInstalled{SequencerSeam(), sequencer};
  reviva::ScopedInstall<SoundEffects> soundInstalled{SoundEffectsSeam(), sound};
  reviva::ScopedInstall<ShellPrompts> promptsInstalled{ShellPromptsSeam(), prompts};
  reviva::ScopedInstall<ScorePad> padInstalled{ScorePadSeam(), pad};
};

// Fills a hand from a list of cards (the rest empty), sorted.
inline void SetHand(Hand hand, std::initializer_list<int> cards) {
  // Clearing first removes old cards that a shorter list would not overwrite. The list must not be
  // longer than the hand. After the sort, a card's slot need not match its place in the list.
  ClearHand(hand);
  int slot = 0;
  for (int card : cards) hand[slot++] = uint8_t(card);
  SortHand(hand);
}
