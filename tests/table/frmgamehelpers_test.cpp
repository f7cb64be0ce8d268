// The sequencer and the game's pacing on a scripted tick clock, with characters, sound slots and
// a table that only record what they are asked.
#include "frmgamehelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "characters.h"
#include "gameflow.h"
#include "gamestate.h"
#include "random.h"
#include "resetfortests.h"
#include "sequencecanvas.h"
#include "soundeffects.h"
#include "tableview.h"
#include "tickcount.h"
#include "ticks.h"

namespace {

using Log = std::vector<std::string>;

// Every slot holds a card and slot 0 holds card 1, so a deal of this hand begins with
// "ShowHandSlot 1 0".
constexpr Card kSortedHand[kHandSlots] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Writes seats 1 to 4 and skips index 0, which is no seat. A score of -32768 stands for a blanked
// field and prints as "_", so {0, 10, -32768, 30, 40} becomes "Scores 10 _ 30 40".
std::string Scores(const int16_t scores[5]) {
  std::string text = "Scores";
  for (int seat = 1; seat <= 4; ++seat)
    text += scores[seat] == -32768 ? std::string(" _") : " " + std::to_string(scores[seat]);
  return text;
}

// Turns each drawing call into one line of the log it shares with the other doubles, so a test can
// check the order of calls across all of them. The tests compare these texts literally: a changed
// word or space here breaks them.
struct RecordingCanvas : SequenceCanvas {
  explicit RecordingCanvas(Log& log) : log(log) {}
  void SetScoreBoardScores(const int16_t scores[5]) override { log.push_back(Scores(scores)); }
  void EraseTrickCard(Seat seat) override { log.push_back("EraseTrickCard " + std::to_string(seat)); }
  void ShowMascotFrame(int16_t frame) override { log.push_back("Mascot " + std::to_string(frame)); }
  void ShowGameOverFrame(int16_t frame) override { log.push_back("GameOver " + std::to_string(frame)); }
  Log& log;
};

struct RecordingView : TableView {
  explicit RecordingView(Log& log) : log(log) {}
  void RedrawTable() override { log.push_back("RedrawTable"); }
  void EraseHandSlot(int16_t slot) override { log.push_back("EraseHandSlot " + std::to_string(slot)); }
  void ShowHandSlot(Card card, int16_t slot) override {
    log.push_back("ShowHandSlot " + std::to_string(card) + " " + std::to_string(slot));
  }
  void ShowTrickCard(Seat seat, Card card) override {
    log.push_back("ShowTrickCard " + std::to_string(seat) + " " + std::to_string(card));
  }
  void HideScoreBoard() override { log.push_back("HideScoreBoard"); }
  void EraseStatusText() override { log.push_back("EraseStatusText"); }
  // No space is added after "Message": the game over text brings its own leading space, while the
  // previous trick's text has none and runs straight on.
  void ShowTableMessage(const std::string& text) override { log.push_back("Message" + text); }
  Log& log;
};

// The two ways to play a sound get different prefixes, so a test can tell which one was used for
// an id.
struct RecordingSound : SoundEffects {
  explicit RecordingSound(Log& log) : log(log) {}
  void PlaySoundEffect(int32_t id) override { log.push_back("Sound " + std::to_string(id)); }
  void PlaySoundEffectSlot0(int32_t id) override { log.push_back("Slot0 " + std::to_string(id)); }
  Log& log;
};

// Characters whose voices play in the slot the test gives; talking is their only state.
struct FakeCharacters : Characters {
  explicit FakeCharacters(Log& log) : log(log) {}
  // Gives back whatever slot the test chose. The default of -1 means that there is no voice to
  // play.
  int32_t PlayPuppetVoice(Seat seat, int16_t category) override {
    log.push_back("Voice " + std::to_string(seat) + " " + std::to_string(category));
    return voiceSlot;
  }
  void SayRandomPhrase(Seat seat, int16_t category) override {
    log.push_back("Phrase " + std::to_string(seat) + " " + std::to_string(category));
  }
  bool SaySomething(Seat seat, int16_t category, int32_t low, int32_t high) override {
    log.push_back("SaySomething " + std::to_string(seat) + " " + std::to_string(category) + " " + std::to_string(low) +
                  "-" + std::to_string(high));
    return saysSomething;
  }
  void StartTalking(Seat seat) override {
    talking.insert(seat);
    log.push_back("StartTalking " + std::to_string(seat));
  }
  void StopTalking(Seat seat) override {
    talking.erase(seat);
    log.push_back("StopTalking " + std::to_string(seat));
  }
  // Counted and not logged, because it comes at each step of a speech and would bury the entries
  // that tests look for at the end of the log.
  void AnimateTalking(Seat seat) override { ++animated[seat]; }
  bool IsSpeaking(Seat seat) const override { return talking.count(seat) != 0; }
  void SetGesture(Seat seat, int16_t gesture) override {
    log.push_back("Gesture " + std::to_string(seat) + " " + std::to_string(gesture));
  }
  void ShowPose(Seat seat, int16_t pose, int32_t ticks) override {
    poses[seat] = pose;
    log.push_back("ShowPose " + std::to_string(seat) + " " + std::to_string(pose) + " " + std::to_string(ticks));
  }
  // A seat that was never posed reads as pose 0, since the map creates a missing entry with zero.
  int16_t GetPose(Seat seat) override { return poses[seat]; }
  void SetPose(Seat seat, int16_t pose) override {
    poses[seat] = pose;
    log.push_back("SetPose " + std::to_string(seat) + " " + std::to_string(pose));
  }

  Log& log;
  int32_t voiceSlot = -1;
  bool saysSomething = false;
  std::set<Seat> talking;
  std::map<Seat, int> animated;
  std::map<Seat, int16_t> poses;
};

// Runs one TfrmGameHelpers on a scripted clock with recording doubles around it. The order of the
// members matters: the log comes before the doubles that refer to it, the doubles before the
// installs that point at them, and helpers after everything its host reads. Destruction runs the
// other way, so the installs are gone before the doubles are. Tests set tick, playing, serials and
// talkingOn to script the world, then read the log.
struct SequencerTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  Log log;
  RecordingCanvas canvas{log};
  RecordingView view{log};
  RecordingSound sound{log};
  FakeCharacters characters{log};
  reviva::ScopedInstall<TableView> viewInstalled{TableViewSeam(), view};
  reviva::ScopedInstall<SoundEffects> soundInstalled{SoundEffectsSeam(), sound};
  reviva::ScopedInstall<Characters> charactersInstalled{CharactersSeam(), characters};

  uint32_t tick = 100000;
  std::set<int32_t> playing;            // the sound slots that play
  std::map<int32_t, uint32_t> serials;  // what was last loaded into each
  bool talkingOn = true;
  TfrmGameHelpers helpers{canvas, Host()};

  // Called while helpers is being constructed. The callbacks capture the fixture itself, so later
  // changes to playing, serials or talkingOn are seen without building a new host.
  TfrmGameHelpers::Host Host() {
    TfrmGameHelpers::Host host;
    host.isSlotPlaying = [this](int32_t slot) { return playing.count(slot) != 0; };
    // A slot that no test has given a serial reads as 0.
    host.slotSerial = [this](int32_t slot) { return serials[slot]; };
    // Takes the slot out of playing as well as logging it, so a stopped voice also reads as silent
    // afterwards.
    host.stopSlot = [this](int32_t slot) {
      playing.erase(slot);
      log.push_back("StopSlot " + std::to_string(slot));
    };
    host.talkingCharacters = [this] { return talkingOn; };
    // A blocking wait lets a tick pass at each look at the clock.
    host.pause = [this] { ++tick; };
    return host;
  }

  void SetUp() override {
    // Rounds up so that turning the milliseconds back into ticks gives the same tick. Tick 1
    // becomes 1059 / 60 = 17 ms, which is still tick 1; rounded down, 16 ms would fall short of it
    // and read as tick 0.
    reviva::SetMillisecondClock([this] { return (uint64_t(tick) * 1000 + 59) / 60; });
    reviva::SeedRandomWith(4242);
  }

  // Steps once a tick until the sequence ends (or the ticks run out); the log entries of each
  // step carry the tick they came at, counted from the first step.
  std::vector<std::pair<uint32_t, std::string>> RunToEnd(int maxTicks = 2000) {
    std::vector<std::pair<uint32_t, std::string>> timed;
    const uint32_t start = tick;
    // The limit keeps a sequence that never ends from hanging the test. If none is running at the
    // start, the result is empty and endedAt keeps its old value.
    for (int i = 0; i < maxTicks && helpers.CurrentSequence() != kSequenceNone; ++i) {
      const size_t before = log.size();
      helpers.DoSequenceStep();
      for (size_t e = before; e < log.size(); ++e) timed.emplace_back(tick - start, log[e]);
      // Overwritten at each step before the tick moves on, so what remains is the offset of the
      // step that ended the sequence.
      endedAt = tick - start;
      ++tick;
    }
    return timed;
  }
  uint32_t endedAt = 0;  // the step at which the last RunToEnd's sequence ended
  Log Entries(const std::vector<std::pair<uint32_t, std::string>>& timed, const std::string& prefix) {
    Log out;
    for (const auto& [at, entry] : timed) {
      // True only where the entry starts with the prefix; a match further inside the text doesn't
      // count.
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    }
    return out;
  }
};

// ---- Pacing ----

TEST_F(SequencerTest, TimerElapsedArmsOnceAndKeepsItsFirstDeadline) {
  // The clock moves by advance first and the timer is asked after that, so {5, 0, 100, true} means
  // five ticks later.
  struct Call {
    uint32_t advance;
    int16_t slot;
    int32_t ticks;
    bool elapsed;
  };
  struct Case {
    const char* what;
    std::vector<Call> calls;
  };
  const Case cases[] = {
      {"no ticks: true at once, and the slot is free again", {{0, 0, 0, true}, {0, 0, 10, false}}},
      {"an armed slot ignores a new count", {{0, 0, 10, false}, {5, 0, 100, false}, {5, 0, 100, true}}},
      {"the deadline itself counts as come", {{0, 1, 30, false}, {29, 1, 30, false}, {1, 1, 30, true}}},
      {"the two slots are apart", {{0, 0, 20, false}, {0, 1, 5, false}, {5, 1, 5, true}, {0, 0, 5, false}}},
      {"a negative count is no wait", {{0, 0, -5, true}}},
      {"a slot that does not exist never waits", {{0, 2, 50, true}, {0, -1, 50, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Some cases end with a slot still armed, as the first does with 10 ticks, and that deadline
    // would spill over into the next case.
    helpers.ResetTimers();
    for (const auto& call : c.calls) {
      tick += call.advance;
      EXPECT_EQ(helpers.TimerElapsed(call.slot, call.ticks), call.elapsed);
    }
  }
}

TEST_F(SequencerTest, AResetTimerForgetsItsDeadline) {
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 10));
  helpers.ResetTimer(kTimerSlotFlow);
  // The forgotten deadline would come exactly now. Since the slot was reset, the next call arms it
  // again, and it elapses 20 ticks from here and not before.
  tick += 10;
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 20));  // armed anew: 20 from now
  tick += 19;
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 20));
  tick += 1;
  EXPECT_TRUE(helpers.TimerElapsed(kTimerSlotFlow, 20));
}

// Undo and a new game stop the step that armed the flow's slot; the next think delay is its own.
TEST_F(SequencerTest, AnAbandonedStepLeavesNoDelayArmed) {
  // With helpers installed as both the pacing and the sequencer, ResetPlayStep and NewSoloGame
  // reach the timers that this test looks at.
  reviva::ScopedInstall<Pacing> pacing(PacingSeam(), helpers);
  reviva::ScopedInstall<Sequencer> sequencer(SequencerSeam(), helpers);
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 60));  // a computer seat thinks
  ResetPlayStep();
  tick += 59;
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 6));  // not the old deadline, one tick away
  tick += 5;
  // With t as the start, the old deadline was t + 60 and the new one is 59 + 6 = t + 65. This
  // check is at t + 64, so it would be true if the old deadline had survived.
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 6));
  tick += 1;
  EXPECT_TRUE(helpers.TimerElapsed(kTimerSlotFlow, 6));

  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 60));
  NewSoloGame();
  EXPECT_FALSE(helpers.TimerElapsed(kTimerSlotFlow, 6));
  // Here the survivor would show the other way round: the old 60 ticks would still be running when
  // the 6 new ones are up.
  tick += 6;
  EXPECT_TRUE(helpers.TimerElapsed(kTimerSlotFlow, 6));
}

TEST_F(SequencerTest, TheThinkDelayStaysInItsLevelsRangeAndLevelZeroStillDraws) {
  struct Level {
    int16_t level;
    int16_t low;
    int16_t high;
  };
  // The bounds are inclusive. Level 0 has a single possible result, 4.
  const Level levels[] = {{0, 4, 4}, {1, 6, 15}, {2, 6, 30}, {3, 6, 48}, {4, 6, 70}};
  for (const auto& l : levels) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    gGameDelay = l.level;
    int draws = 0;
    std::minstd_rand engine(7);
    reviva::SetRandomSource([&] {
      ++draws;
      // The engine's values run from 1 to 2147483646, so the cast to int32_t never turns one
      // negative.
      return int32_t(engine());
    });
    std::set<int16_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const int16_t delay = helpers.RandomThinkDelay();
      ASSERT_GE(delay, l.low);
      ASSERT_LE(delay, l.high);
      seen.insert(delay);
    }
    // Level 0 uses up a random number though its result is fixed, so the random sequence moves on
    // equally at all levels.
    EXPECT_EQ(draws, 2000);  // one draw each, at every level
    // Both ends must really turn up in the 2000 draws, so a range that has become too narrow fails
    // as well as one that is too wide.
    EXPECT_EQ(*seen.begin(), l.low);
    EXPECT_EQ(*seen.rbegin(), l.high);
    // The source refers to draws and engine, which end with this turn of the loop, so it has to be
    // taken out first.
    reviva::SetRandomSource(nullptr);
  }
}

TEST_F(SequencerTest, WaitTicksWaitsItsTicksAndNoMore) {
  for (const int32_t ticks : {0, -3, 1, 10, 70}) {
    SCOPED_TRACE(ticks);
    const uint32_t start = tick;
    helpers.WaitTicks(ticks);
    // The clock moves by one tick at each pause and by nothing else here, so this also fixes the
    // number of pauses. Zero and negative counts must not pause at all.
    EXPECT_EQ(tick - start, uint32_t(ticks > 0 ? ticks : 0));
  }
}

// ---- The sequencer ----

TEST_F(SequencerTest, TheDealShowsTheFilledSlotsAndSoundsEveryOne) {
  gGameDelay = 2;
  // Nine slots are filled and four are empty. Card 0 is a real card, so an empty slot has to be
  // recognised by kNoCard and not by zero.
  const Card hand[kHandSlots] = {0, 5, kNoCard, 14, 20, kNoCard, 30, 33, kNoCard, 40, 45, kNoCard, 51};
  CopyHand(hand, gHands[1]);
  helpers.StartDealAnimation(true);
  EXPECT_FALSE(helpers.SequencesIdle());
  const auto timed = RunToEnd();
  EXPECT_EQ(Entries(timed, "Slot0 9128").size(), 1u);
  // The four empty slots sound too, which keeps the rhythm of the deal the same whatever the hand
  // holds.
  EXPECT_EQ(Entries(timed, "Slot0 9129").size(), 13u);
  const Log shown = Entries(timed, "ShowHandSlot");
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(shown.front(), "ShowHandSlot 0 0");
  EXPECT_EQ(shown.back(), "ShowHandSlot 51 12");
  // The shuffle, 60 ticks, then a card every gGameDelay + 5 ticks.
  std::vector<uint32_t> cardTicks;
  for (const auto& [at, entry] : timed) {
    if (entry == "Slot0 9129") cardTicks.push_back(at);
  }
  EXPECT_EQ(cardTicks.front(), 60u);
  // At delay 2 the step is 2 + 5 = 7 ticks, so the thirteen sounds come at 60, 67 and so on up to
  // 60 + 12 x 7 = 144.
  for (size_t i = 1; i < cardTicks.size(); ++i) EXPECT_EQ(cardTicks[i] - cardTicks[i - 1], 7u);
  EXPECT_TRUE(helpers.SequencesIdle());
}

TEST_F(SequencerTest, ADealWithoutTheShuffleStartsWithTheFirstCard) {
  CopyHand(kSortedHand, gHands[1]);
  helpers.StartDealAnimation(false);
  const auto timed = RunToEnd();
  EXPECT_TRUE(Entries(timed, "Slot0 9128").empty());
  ASSERT_FALSE(timed.empty());
  // The card is drawn before its sound is played, so the drawing is the first entry of the first
  // step.
  EXPECT_EQ(timed.front().second, "ShowHandSlot 1 0");
  EXPECT_EQ(timed.front().first, 0u);
}

TEST_F(SequencerTest, AStoppedDealTakesItsCardsOffAndItsWaitWithIt) {
  CopyHand(kSortedHand, gHands[1]);
  helpers.StartDealAnimation(true);
  helpers.DoSequenceStep();  // the shuffle: the first card would come 60 ticks later
  log.clear();
  helpers.StopSequence();
  // All thirteen slots are erased even though no card had been shown yet.
  EXPECT_EQ(log.size(), 14u);  // thirteen slots erased and the table redrawn
  EXPECT_EQ(log.back(), "RedrawTable");
  log.clear();
  helpers.StartDealAnimation(false);
  // The clock hasn't moved since the shuffle. If the stop had left its 60 tick wait behind, this
  // step would log nothing.
  helpers.DoSequenceStep();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "ShowHandSlot 1 0");  // at once, not when the old deal's card was due
}

TEST_F(SequencerTest, ANextStepTooFarAheadIsDroppedSoTheSequenceGoesOn) {
  CopyHand(kSortedHand, gHands[1]);
  helpers.StartDealAnimation(true);
  helpers.DoSequenceStep();  // the shuffle; the first card is due 60 ticks on
  tick -= 240;               // the clock went back: the card is 300 ticks ahead
  log.clear();
  // This step still waits for the distant moment and draws nothing. It is the SequencesIdle call
  // after it that gives up the wait, so that query changes state.
  helpers.DoSequenceStep();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(helpers.SequencesIdle());  // drops it
  helpers.DoSequenceStep();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "ShowHandSlot 1 0");

  // 240 ahead is still waited for.
  helpers.StartDealAnimation(true);
  helpers.DoSequenceStep();
  tick -= 180;
  // Called for its side effect, with the result ignored: it gets its chance to drop the wait and
  // must not take it, as 60 + 180 = 240 ticks ahead is still allowed.
  helpers.SequencesIdle();
  log.clear();
  helpers.DoSequenceStep();
  EXPECT_TRUE(log.empty());
}

// One tally from old totals to new ones. Index 0 of both arrays is no seat. The drawings and
// sounds are the full expected log entries of their kind, in order.
struct TallyCase {
  const char* what;
  int16_t from[5];
  int16_t to[5];
  bool flashing;
  std::vector<std::string> drawings;
  std::vector<std::string> sounds;
};

TEST_F(SequencerTest, TheTallyBlinksEachChangedSeatInTurn) {
  // A changed seat takes four drawings: old total, blank, old total, blank. Its new total first
  // appears in the drawing that opens the next changed seat or closes the tally, so two changed
  // seats give 2 x 4 + 1 = 9 drawings and one gives 5. In these cases a seat that rises sounds
  // 9134 and one that falls 9135.
  const TallyCase cases[] = {
      {"seats 2 and 4 changed",
       {0, 10, 20, 30, 40},
       {0, 10, 26, 30, 49},
       true,
       {"Scores 10 20 30 40", "Scores 10 _ 30 40", "Scores 10 20 30 40", "Scores 10 _ 30 40", "Scores 10 26 30 40",
        "Scores 10 26 30 _", "Scores 10 26 30 40", "Scores 10 26 30 _", "Scores 10 26 30 49"},
       {"Sound 9134", "Sound 9134"}},
      {"flashing off: the new totals at once",
       {0, 10, 20, 30, 40},
       {0, 10, 26, 30, 49},
       false,
       {"Scores 10 26 30 49"},
       {}},
      {"a total that went down",
       {0, 30, 20, 26, 40},
       {0, 30, 20, 0, 40},
       true,
       {"Scores 30 20 26 40", "Scores 30 20 _ 40", "Scores 30 20 26 40", "Scores 30 20 _ 40", "Scores 30 20 0 40"},
       {"Sound 9135"}},
      {"nothing changed", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, true, {"Scores 1 2 3 4"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    gFlashScores = c.flashing ? 1 : 0;
    helpers.StartScoreTally(c.from, c.to);
    const auto timed = RunToEnd();
    EXPECT_EQ(Entries(timed, "Scores"), c.drawings);
    EXPECT_EQ(Entries(timed, "Sound"), c.sounds);
    // The drawings come 12 ticks apart; the last one stays 52 ticks.
    uint32_t last = 0;
    for (const auto& [at, entry] : timed) {
      if (entry.rfind("Scores", 0) != 0) continue;
      // The first drawing comes at tick 0 and has no earlier one to measure from.
      if (at > 0) {
        EXPECT_EQ(at - last, 12u) << entry;
      }
      last = at;
    }
    // For two changed seats the last drawing is at 8 x 12 = 96, so the tally ends at 148. With a
    // single drawing it ends at 52.
    EXPECT_EQ(endedAt - last, 52u);
  }
}

TEST_F(SequencerTest, TheTallyHoldsItsLastPictureBeforeItEnds) {
  gFlashScores = 0;
  const int16_t from[5] = {0, 1, 2, 3, 4};
  const int16_t to[5] = {0, 1, 2, 3, 5};
  helpers.StartScoreTally(from, to);
  helpers.DoSequenceStep();
  // One tick short of the hold: the step after this must leave the tally running, and the step one
  // tick later must end it.
  tick += 51;
  helpers.DoSequenceStep();
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceTally);
  tick += 1;
  helpers.DoSequenceStep();
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceNone);
  // A tally stopped on its way hides the board.
  helpers.StartScoreTally(from, to);
  log.clear();
  // The whole log is compared, so a stopped tally must neither draw the new totals nor redraw the
  // table.
  helpers.StopSequence();
  EXPECT_EQ(log, Log{"HideScoreBoard"});
}

TEST_F(SequencerTest, TheMascotBouncesThroughItsFramesUntilItsTimeIsUp) {
  gGameDelay = 0;
  helpers.StartMascotPopup(kMascotPopupTicks);
  // The sound comes from the start call itself, before any step has run.
  EXPECT_EQ(log, Log{"Sound 9139"});
  // At delay 0 a frame comes every 5 ticks, at 0, 5 and so on up to 180, which makes 180 / 5 + 1 =
  // 37 frames.
  const auto timed = RunToEnd();
  const Log frames = Entries(timed, "Mascot");
  // The frames run up and back down with both end frames shown twice, so the cycle is ten frames
  // long and the eleventh is 1050 again.
  const Log expected = {"Mascot 1050", "Mascot 1051", "Mascot 1052", "Mascot 1053", "Mascot 1054", "Mascot 1054",
                        "Mascot 1053", "Mascot 1052", "Mascot 1051", "Mascot 1050", "Mascot 1050", "Mascot 1051"};
  ASSERT_GE(frames.size(), expected.size());
  EXPECT_EQ(Log(frames.begin(), frames.begin() + long(expected.size())), expected);
  // A frame every gGameDelay + 5 ticks from the start, for the 180 ticks.
  EXPECT_EQ(frames.size(), 37u);
  // The popup ends one tick after its last frame at 180 and clears itself by redrawing the table.
  EXPECT_EQ(timed.back().second, "RedrawTable");
  EXPECT_EQ(timed.back().first, 181u);
}

TEST_F(SequencerTest, AClickDuringThePreviousTrickBringsTheCurrentTrickBack) {
  gTrickNumber = 3;
  // Seats 2 and 3 haven't played to this trick. Bringing it back must erase their places, or cards
  // of the previous trick would stay on the table there.
  const Trick current = {0, 12, kNoCard, kNoCard, 40};
  CopyTrick(current, gTricks[3]);
  const Trick previous = {0, 1, 2, 3, 4};
  helpers.ShowPreviousTrick(previous);
  EXPECT_EQ(log, (Log{"ShowTrickCard 1 1", "ShowTrickCard 2 2", "ShowTrickCard 3 3", "ShowTrickCard 4 4",
                      "Message" + std::string("Previous Trick, Click to Continue...")}));
  // The picture holds up the game as well as counting as an animation, unlike the game over show,
  // which does only the second.
  EXPECT_FALSE(helpers.SequencesIdle());
  EXPECT_TRUE(helpers.IsAnimating());

  log.clear();
  EXPECT_FALSE(helpers.ClickToContinue(GameInput::Key(13)));  // only a click ends it
  EXPECT_FALSE(helpers.ClickToContinue(GameInput::Tick(5, 5)));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(helpers.ClickToContinue(GameInput::LeftPress(5, 5)));
  EXPECT_EQ(log, (Log{"ShowTrickCard 1 12", "EraseTrickCard 2", "EraseTrickCard 3", "ShowTrickCard 4 40"}));
  EXPECT_TRUE(helpers.SequencesIdle());
  // With the show gone the click isn't consumed here, which leaves it free for the game.
  EXPECT_FALSE(helpers.ClickToContinue(GameInput::LeftPress(5, 5)));  // the next click is the game's
}

TEST_F(SequencerTest, TheGameOverShowLetsTheGameGoOnOnceTheCharactersAreSilentButHoldsUntilAClick) {
  gGameDelay = 2;
  gTotalScores[1] = 101;
  gTotalScores[2] = 30;
  gTotalScores[3] = 40;
  gTotalScores[4] = 50;
  helpers.StartGameOver(true, 1);
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceGameOver);
  EXPECT_NE(std::find(log.begin(), log.end(), "Slot0 9500"), log.end());
  // The final totals stay readable beside the text.
  EXPECT_NE(std::find(log.begin(), log.end(), "Scores 101 30 40 50"), log.end());
  EXPECT_EQ(log.back(), "Message GAME OVER! You won! Click to Continue...");
  // The two queries part here: nothing holds the game back, yet a show is still on the table. One
  // talking seat is enough to make SequencesIdle false again.
  EXPECT_TRUE(helpers.SequencesIdle());
  EXPECT_TRUE(helpers.IsAnimating());
  characters.talking.insert(3);
  EXPECT_FALSE(helpers.SequencesIdle());
  characters.talking.clear();

  talkingOn = false;
  const auto timed = [&] {
    std::vector<std::pair<uint32_t, std::string>> out;
    const uint32_t start = tick;
    // A fixed number of steps, because the show doesn't end by itself.
    for (int i = 0; i < 300; ++i) {
      const size_t before = log.size();
      helpers.DoSequenceStep();
      for (size_t e = before; e < log.size(); ++e) out.emplace_back(tick - start, log[e]);
      ++tick;
    }
    return out;
  }();
  const Log frames = Entries(timed, "GameOver");
  ASSERT_GE(frames.size(), 8u);
  // Four frames up and four down, with frame 303 shown twice at the turn.
  EXPECT_EQ(Log(frames.begin(), frames.begin() + 8),
            (Log{"GameOver 300", "GameOver 301", "GameOver 302", "GameOver 303", "GameOver 303", "GameOver 302",
                 "GameOver 301", "GameOver 300"}));
  // The first picture comes one and a half think delays (at most 30 ticks at level 2) on.
  EXPECT_LE(timed.front().first, uint32_t(HandEndTicks(30)) + 1);

  // Written straight into the map so that it leaves no log entry. The click must then put this
  // seat back to pose 0.
  characters.poses[2] = 1;
  log.clear();
  EXPECT_TRUE(helpers.ClickToContinue(GameInput::LeftPress(100, 100)));
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceNone);
  EXPECT_EQ(log.front(), "EraseStatusText");
  EXPECT_NE(std::find(log.begin(), log.end(), "SetPose 2 0"), log.end());
  EXPECT_FALSE(helpers.IsAnimating());
  EXPECT_FALSE(helpers.ClickToContinue(GameInput::LeftPress(100, 100)));
}

TEST_F(SequencerTest, TheGameOverShowLetsItsSpeakersTakeTurns) {
  gGameMode = kModeSolo;
  helpers.StartGameOver(false, 3);
  EXPECT_EQ(log.back(), "Message GAME OVER! You lost. Click to Continue...");
  // Each attempt now reports that something was said.
  characters.saysSomething = true;
  log.clear();
  for (int i = 0; i < 40; ++i) {
    helpers.DoSequenceStep();
    ++tick;
  }
  const Log spoken = [&] {
    Log out;
    for (const auto& entry : log) {
      if (entry.rfind("SaySomething", 0) == 0) out.push_back(entry);
    }
    return out;
  }();
  // One request a step: 40 steps give exactly 40, so two seats never ask in the same step.
  ASSERT_EQ(spoken.size(), 40u);
  for (const auto& entry : spoken) {
    // The winner speaks its own category; everyone asks to speak again 180 to 300 ticks on.
    const bool winner = entry.rfind("SaySomething 3 ", 0) == 0;
    EXPECT_NE(entry.find(winner ? " 40 180-300" : " 50 180-300"), std::string::npos) << entry;
  }
}

TEST_F(SequencerTest, SpeechMovesTheLipsWhileTheVoicePlaysThenTakesItsPose) {
  characters.voiceSlot = 2;
  playing.insert(2);
  helpers.OpponentSay(3, 60, 2);
  // The speech sequences here are numbered seat - 1: 2 for seat 3 and, in a later test, 3 for seat
  // 4.
  EXPECT_EQ(helpers.CurrentSequence(), 2);  // seat 3's speech
  EXPECT_TRUE(characters.IsSpeaking(3));
  EXPECT_TRUE(helpers.OpponentBusy(3));
  EXPECT_FALSE(helpers.OpponentBusy(2));
  // The clock stands still during these steps, so the lips move once a step and not once a tick.
  for (int i = 0; i < 5; ++i) helpers.DoSequenceStep();
  EXPECT_EQ(characters.animated[3], 5);
  playing.erase(2);
  helpers.DoSequenceStep();
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceNone);
  EXPECT_FALSE(characters.IsSpeaking(3));
  // The final 60 is how many ticks the pose is held, not the category passed above: a speech of
  // category 310 in a later test ends with the same 60.
  EXPECT_EQ(log.back(), "ShowPose 3 2 60");
}

// Without a device a voice "plays" in a slot that never sounds: the text shows instead, and no
// character is left talking.
TEST_F(SequencerTest, AVoiceThatCannotPlayGivesTheTextAndNoTalking) {
  struct Case {
    const char* what;
    bool talking;
    int32_t slot;
  };
  // In all three cases playing is empty. A slot number of 0 or more is therefore no proof of a
  // voice; the slot must really sound.
  const Case cases[] = {{"no device", true, 0}, {"no voice", true, -1}, {"talking off", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    talkingOn = c.talking;
    characters.voiceSlot = c.slot;
    helpers.OpponentSay(4, 20, 1);
    EXPECT_EQ(helpers.CurrentSequence(), kSequenceNone);
    EXPECT_FALSE(characters.IsSpeaking(4));
    EXPECT_EQ(log.back(), "Phrase 4 20");
    EXPECT_TRUE(helpers.SequencesIdle());
  }
}

TEST_F(SequencerTest, AVoiceWhoseSlotWentToAnotherSoundHasEnded) {
  characters.voiceSlot = 1;
  playing.insert(1);
  serials[1] = 7;
  helpers.OpponentSay(2, 60, 0);
  serials[1] = 8;  // the voice ended and a card sound took its slot between two steps
  // Slot 1 is still playing at this step, so the changed serial, 8 where the speech began with 7,
  // is the only sign that its voice is over.
  helpers.DoSequenceStep();
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceNone);
  EXPECT_FALSE(characters.IsSpeaking(2));

  // Stopping speech leaves another sound in its slot alone.
  serials[1] = 9;
  helpers.OpponentSay(2, 60, 0);
  serials[1] = 10;
  log.clear();
  helpers.StopSequence();
  // The slot now belongs to serial 10 and the speech began with 9, so stopping it would cut off
  // somebody else's sound.
  EXPECT_EQ(std::count(log.begin(), log.end(), "StopSlot 1"), 0);
  EXPECT_TRUE(playing.count(1));
}

TEST_F(SequencerTest, SpeechDuringTheGameOverShowKeepsTheShowAndTakesItsTurn) {
  helpers.StartGameOver(true, 2);
  characters.voiceSlot = 3;
  playing.insert(3);
  helpers.OpponentSay(4, 60, 0);
  // The speech doesn't become a sequence of its own, which would end the show. Seat 4 is noted as
  // its speaker instead, and its voice holds the game back until it is silent.
  EXPECT_EQ(helpers.CurrentSequence(), kSequenceGameOver);
  EXPECT_EQ(helpers.GameOverSpeaker(), 4);
  EXPECT_TRUE(characters.IsSpeaking(4));
  EXPECT_FALSE(helpers.SequencesIdle());
}

TEST_F(SequencerTest, AGestureWithoutCategoryEndsAfterItsFifthFrame) {
  gGameDelay = 1;
  // The category of -1 means that no speech follows. Gestures are numbered seat + 2 in these
  // tests: 4 for seat 2 and 6 for seat 4.
  helpers.StartOpponentGesture(2, -1, 0);
  EXPECT_EQ(helpers.CurrentSequence(), 4);
  const auto timed = RunToEnd();
  // Frame 0 is the fifth and puts the hand back to rest, so the seat isn't left in the middle of a
  // gesture.
  EXPECT_EQ(Entries(timed, "Gesture"),
            (Log{"Gesture 2 1", "Gesture 2 2", "Gesture 2 1", "Gesture 2 3", "Gesture 2 0"}));
  EXPECT_TRUE(Entries(timed, "Voice").empty());
  EXPECT_TRUE(Entries(timed, "Phrase").empty());
  // 8 to 21 ticks between the frames above delay level 0.
  uint32_t last = 0;
  for (const auto& [at, entry] : timed) {
    if (at > 0) {
      EXPECT_GE(at - last, 8u);
      EXPECT_LE(at - last, 21u);
    }
    last = at;
  }
}

TEST_F(SequencerTest, AGestureWithAVoiceBecomesTheSeatsSpeech) {
  gGameDelay = 0;
  characters.voiceSlot = 4;
  playing.insert(4);
  helpers.StartOpponentGesture(4, 310, 2);
  // Leaves as soon as the gesture's sequence, 6, gives way to another. The 200 steps are a limit
  // for the case that it never does.
  for (int i = 0; i < 200 && helpers.CurrentSequence() == 6; ++i) {
    helpers.DoSequenceStep();
    ++tick;
  }
  EXPECT_EQ(helpers.CurrentSequence(), 3);  // seat 4's speech
  EXPECT_TRUE(characters.IsSpeaking(4));
  playing.erase(4);
  helpers.DoSequenceStep();
  EXPECT_EQ(log.back(), "ShowPose 4 2 60");

  // Stopped during the gesture, the seat drops it.
  helpers.StartOpponentGesture(3, 310, 0);
  log.clear();
  helpers.StopSequence();
  // Frame 0 is all that happens: the speech that would have followed is neither voiced nor shown
  // as text.
  EXPECT_EQ(log, Log{"Gesture 3 0"});
}

TEST_F(SequencerTest, RunOpponentSayReturnsWhenTheVoiceHasEnded) {
  characters.voiceSlot = 0;
  // Slot 0 is an ordinary slot, and the voice counts as playing until the pause below takes it
  // out.
  playing.insert(0);
  int pauses = 0;
  TfrmGameHelpers::Host host = Host();
  // The voice ends after a few turns of the loop.
  host.pause = [&] {
    if (++pauses == 6) playing.erase(0);
  };
  // The host is handed over at construction, so the changed pause needs a second helper next to
  // the fixture's own.
  TfrmGameHelpers waiting(canvas, host);
  waiting.RunOpponentSay(2, 60);
  // The slot is looked at again after each pause, so the wait ends on the very turn in which the
  // voice does. One pause more would give 7.
  EXPECT_EQ(pauses, 6);
  EXPECT_FALSE(characters.IsSpeaking(2));
  EXPECT_TRUE(waiting.SequencesIdle());

  // Without a voice the text shows and nothing is waited for.
  characters.voiceSlot = -1;
  waiting.RunOpponentSay(3, 60);
  EXPECT_EQ(pauses, 6);
  EXPECT_EQ(log.back(), "Phrase 3 60");
}

}  // namespace
