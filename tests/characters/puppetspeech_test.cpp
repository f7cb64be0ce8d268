// A character's voices, phrases and talking state, on copies of the game's own plug-ins, with
// a voice output that only records and a scripted tick clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "datafolder.h"
#include "gamestate.h"
#include "players.h"
#include "random.h"
#include "resetfortests.h"
#include "tickcount.h"

namespace {

struct PlayedVoice {
  size_t bytes;
  int pan;
};

struct PuppetSpeechTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  uint32_t tick = 5000;
  std::vector<PlayedVoice> played;
  int32_t slotGiven = 2;
  int playsFor = 0;  // how many questions a played voice answers "playing"
  int pauses = 0;

  void SetUp() override {
    reviva::SetMillisecondClock([this] { return (uint64_t(tick) * 1000 + 59) / 60; });
    reviva::SeedRandomWith(99);
    data.Install({"plaTov.dll", "plaRix.dll"});
    players.SetFolder(data.Path());
    ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
    ASSERT_FALSE(players.LoadPlayerPlugin(4, "plaRix.dll"));
    gGameState = kStateTrickPlay;
    TfrmPlayers::VoiceOutput output;
    output.play = [this](std::span<const uint8_t> wave, int pan) {
      played.push_back({wave.size(), pan});
      return slotGiven;
    };
    output.playing = [this](int32_t) { return playsFor-- > 0; };
    output.pause = [this] {
      ++pauses;
      ++tick;
    };
    players.SetVoiceOutput(output);
  }
};

TEST_F(PuppetSpeechTest, AVoiceOfTheCategoryPlaysPannedToTheSeatsSide) {
  EXPECT_EQ(players.PlayPuppetVoice(2, 40), 2);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].pan, 1);  // seat 2 sits on the left
  EXPECT_GT(played[0].bytes, 44u);
  const uint16_t first = players.GetPuppet(2).lastVoiceId;
  EXPECT_GE(first, 5040);
  EXPECT_LE(first, 5049);
  EXPECT_EQ(players.PlayPuppetVoice(4, 40), 2);
  EXPECT_EQ(played.back().pan, 2);
  // Seat 2 says something else of its category the next time.
  std::set<uint16_t> ids = {first};
  for (int i = 0; i < 6; ++i) {
    const uint16_t before = players.GetPuppet(2).lastVoiceId;
    players.PlayPuppetVoice(2, 40);
    EXPECT_NE(players.GetPuppet(2).lastVoiceId, before);
    ids.insert(players.GetPuppet(2).lastVoiceId);
  }
  EXPECT_GT(ids.size(), 1u);
}

TEST_F(PuppetSpeechTest, NoVoiceWithoutTheCategoryAnOutputOrAnOpponent) {
  EXPECT_EQ(players.PlayPuppetVoice(2, 900), -1);  // no voice of that category
  EXPECT_EQ(players.PlayPuppetVoice(1, 40), -1);
  slotGiven = -1;  // every slot busy
  EXPECT_EQ(players.PlayPuppetVoice(2, 40), -1);
  players.SetVoiceOutput({});
  EXPECT_EQ(players.PlayPuppetVoice(2, 40), -1);
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(PuppetSpeechTest, SaySomethingTalksForTheLengthOfTheVoiceOnceItsTimeHasCome) {
  players.ArmVoiceTimer(2, 10, 10);
  EXPECT_FALSE(players.SaySomething(2, 50, 180, 300));  // not yet
  EXPECT_TRUE(played.empty());
  tick += 10;
  playsFor = 30;
  EXPECT_TRUE(players.SaySomething(2, 50, 180, 300));
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(pauses, 29);  // asked once as it started, then at every turn: returned when it ended
  EXPECT_FALSE(players.IsSpeaking(2));
  EXPECT_EQ(players.GetPuppet(2).mouthLayer, 0);
  const int32_t ahead = int32_t(players.GetPuppet(2).voiceDeadline - tick);
  EXPECT_GE(ahead, 180);
  EXPECT_LE(ahead, 300);

  // A voice that never sounded is over at once; the timer is armed all the same.
  tick += 300;
  playsFor = 0;
  pauses = 0;
  EXPECT_TRUE(players.SaySomething(2, 50, 20, 20));
  EXPECT_EQ(pauses, 0);
  EXPECT_FALSE(players.IsSpeaking(2));
  EXPECT_EQ(players.GetPuppet(2).voiceDeadline, tick + 20);
}

TEST_F(PuppetSpeechTest, TalkingMovesTheMouthUntilItStops) {
  players.ShowPose(2, 1, 0);
  players.StartTalking(2);
  EXPECT_TRUE(players.IsSpeaking(2));
  EXPECT_EQ(players.GetPose(2), 0);  // talking shows the face
  std::set<uint16_t> mouths;
  for (int i = 0; i < 200; ++i) {
    players.AnimateTalking(2);
    mouths.insert(players.GetPuppet(2).mouthLayer);
    ++tick;
  }
  EXPECT_EQ(mouths, (std::set<uint16_t>{0, 1, 2}));
  players.StopTalking(2);
  EXPECT_FALSE(players.IsSpeaking(2));
  EXPECT_EQ(players.GetPuppet(2).mouthLayer, 0);
  EXPECT_FALSE(players.IsSpeaking(3));  // never loaded, never talking
}

TEST_F(PuppetSpeechTest, PosesAndGesturesTakeTheirLayerAlone) {
  players.ShowPose(4, 2, 60);
  EXPECT_EQ(players.GetPose(4), 2);
  tick += 59;
  EXPECT_FALSE(players.PoseExpired(4));
  tick += 1;
  EXPECT_TRUE(players.PoseExpired(4));
  EXPECT_EQ(players.GetPose(4), 0);
  EXPECT_FALSE(players.PoseExpired(4));

  players.ShowPose(4, 1, 0);  // held until the next change
  tick += 10000;
  EXPECT_FALSE(players.PoseExpired(4));
  players.SetGesture(4, 2);
  EXPECT_EQ(players.GetPuppet(4).gestureLayer, 2);
  EXPECT_EQ(players.GetPose(4), 0);

  players.ArmIdleTimer(4, 5, 5);
  EXPECT_FALSE(players.IdlePose(4, 1, 60, 60));
  tick += 5;
  EXPECT_TRUE(players.IdlePose(4, 1, 60, 60));
  EXPECT_EQ(players.GetPose(4), 1);
  EXPECT_EQ(players.GetPuppet(4).idleDeadline, tick + 60);
}

TEST_F(PuppetSpeechTest, ARandomPhraseBecomesTheSeatsSpeechAndHistory) {
  players.SayRandomPhrase(2, 40);
  const PuppetRecord& record = players.GetPuppet(2);
  ASSERT_FALSE(record.speechText.empty());
  EXPECT_EQ(record.speechHistory[0], record.speechText);
  EXPECT_EQ(record.speechActive, 1);
  players.SayRandomPhrase(2, 900);  // nothing to say
  EXPECT_TRUE(record.speechHistory[1].empty());
  for (int i = 0; i < 11; ++i) players.ShowSpeech(2, "line " + std::to_string(i));
  EXPECT_EQ(record.speechHistory[0], "line 10");
  EXPECT_EQ(record.speechHistory[9], "line 1");
}

}  // namespace
