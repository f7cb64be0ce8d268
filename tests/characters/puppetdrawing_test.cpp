// The characters on a table of their own: the layers and their covers-body flags on a small
// buffer, every layer change against a full redraw of the table, the blink and talk timers with
// scripted draws, the choice of a voice, and the speech bubble's merging and history.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "datafolder.h"
#include "gamestate.h"
#include "players.h"
#include "puppetlayers.h"
#include "resetfortests.h"
#include "scripteddraws.h"
#include "tablebuffer.h"
#include "tablepuppets.h"
#include "tickcount.h"

namespace {

// Draws for Chance: 0 always hits, 99 always misses.
constexpr int32_t kHit = 0;
constexpr int32_t kMiss = 99;

QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A background no two neighbouring pixels share, so an area restored from the wrong place shows.
QImage Patterned(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255));
  }
  return image;
}

// A table with a card under the characters and a band over them, and a screen that only learns
// what is shown.
class PaintedStage : public PuppetStage {
 public:
  PaintedStage() {
    buffer.SetBackground(Patterned(640, 420));
    screen = buffer.BackBuffer().copy();
    buffer.SetScreen([this](const Rect& r) {
      QPainter painter(&screen);
      painter.drawImage(ToQRect(r), buffer.BackBuffer(), ToQRect(r));
    });
  }

  TableBuffer& StageBuffer() override { return buffer; }
  void DrawBelowPuppets() override {
    buffer.Paint([](QPainter& painter) { painter.fillRect(QRect(150, 150, 340, 120), QColor(20, 20, 200)); });
  }
  void DrawHandOverlays() override {
    buffer.Paint([](QPainter& painter) { painter.fillRect(QRect(0, 340, 640, 40), QColor(230, 230, 30)); });
  }
  void DrawBoardOverlays() override {
    buffer.Paint([](QPainter& painter) { painter.fillRect(QRect(250, 0, 140, 18), QColor(250, 250, 0)); });
  }
  void ShowStageArea(const Rect& r) override {
    shown.push_back(r);
    buffer.Show(r);
  }

  // The whole table in its layer order, as a full redraw composes it.
  QImage Composed(TfrmPlayers& players) {
    const QImage before = buffer.BackBuffer().copy();
    buffer.Erase(Rect{0, 0, buffer.Width(), buffer.Height()});
    DrawBelowPuppets();
    players.DrawPuppet(3);
    players.DrawPuppet(2);
    players.DrawPuppet(4);
    DrawHandOverlays();
    DrawBoardOverlays();
    QImage composed = buffer.BackBuffer().copy();
    buffer.BackBuffer() = before;
    return composed;
  }

  TableBuffer buffer;
  QImage screen;
  std::vector<Rect> shown;
};

struct PuppetTableTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  PaintedStage stage;
  uint32_t tick = 5000;

  void SetUp() override {
    reviva::SetMillisecondClock([this] { return (uint64_t(tick) * 1000 + 59) / 60; });
    reviva::SeedRandomWith(17);
    data.Install({"plaTov.dll", "plaRix.dll", "plaBem.dll", "plaUmbrix.dll"});
    players.SetFolder(data.Path());
    ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
    ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaRix.dll"));
    ASSERT_FALSE(players.LoadPlayerPlugin(4, "plaBem.dll"));
    gGameState = kStateTrickPlay;
    players.SetStage(&stage);
    // The table as it stands before the first change.
    stage.buffer.BackBuffer() = stage.Composed(players);
    stage.screen = stage.buffer.BackBuffer().copy();
  }
};

struct LayerStep {
  const char* what;
  Seat seat;
  char layer;  // e eyes, m mouth, g gesture, p pose
  int16_t value;
};

TEST_F(PuppetTableTest, EveryLayerChangeLeavesTheTableAsAFullRedrawWouldDrawIt) {
  const LayerStep steps[] = {
      {"Left closes its eyes", 2, 'e', 1},
      {"and opens them", 2, 'e', 0},
      {"Across looks at the player", 3, 'e', 2},
      {"and blinks", 3, 'e', 1},
      {"Across talks", 3, 'm', 1},
      {"wider", 3, 'm', 2},
      {"and closes its mouth", 3, 'm', 0},
      {"Right gestures", 4, 'g', 1},
      {"the second frame", 4, 'g', 2},
      {"back to the body", 4, 'g', 0},
      {"Left poses", 2, 'p', 1},
      {"the other pose", 2, 'p', 2},
      {"Left talks out of its pose", 2, 'm', 1},
      {"Across gestures", 3, 'g', 2},
      {"Across opens its eyes", 3, 'e', 0},
      {"Right poses", 4, 'p', 2},
      {"Right's pose ends", 4, 'p', 0},
      {"Left stops talking", 2, 'm', 0},
  };
  for (const LayerStep& step : steps) {
    SCOPED_TRACE(step.what);
    stage.shown.clear();
    switch (step.layer) {
      case 'e':
        players.SetEyes(step.seat, step.value);
        break;
      case 'm':
        players.SetMouth(step.seat, step.value);
        break;
      case 'g':
        players.SetGesture(step.seat, step.value);
        break;
      default:
        players.SetPose(step.seat, step.value);
        break;
    }
    EXPECT_EQ(stage.shown.size(), 1u);
    const QImage expected = stage.Composed(players);
    EXPECT_TRUE(stage.buffer.BackBuffer() == expected) << "the back buffer differs from a full redraw";
    EXPECT_TRUE(stage.screen == expected) << "the screen was not shown all that changed";
  }
}

TEST_F(PuppetTableTest, NothingIsDrawnForASeatWithoutAGameOrACharacter) {
  gGameState = kStateIdle;
  players.SetEyes(2, 1);
  players.SetGesture(4, 1);
  EXPECT_TRUE(stage.shown.empty());
  EXPECT_EQ(players.GetPuppet(2).eyesLayer, 0);
  gGameState = kStateTrickPlay;
  players.UnloadPlayerPlugin(3);
  players.SetPose(3, 1);
  EXPECT_TRUE(stage.shown.empty());
}

TEST_F(PuppetTableTest, AMouthWithoutASheetChangesNothing) {
  players.SetEyes(2, 1);
  PuppetRecord& record = players.GetPuppet(2);
  record.mouthSheet = PuppetSprite{};
  stage.shown.clear();
  players.SetMouth(2, 1);
  EXPECT_EQ(record.mouthLayer, 0);
  EXPECT_EQ(record.eyesLayer, 1);
  EXPECT_TRUE(stage.shown.empty());
}

TEST_F(PuppetTableTest, ABlinkShowsOnlyTheEyes) {
  players.SetEyes(2, 1);
  ASSERT_EQ(stage.shown.size(), 1u);
  const Rect eyes = players.GetEyesRect(2, 1);
  const Rect& shown = stage.shown[0];
  EXPECT_LE(shown.left, eyes.left);
  EXPECT_LE(shown.top, eyes.top);
  EXPECT_GE(shown.right, eyes.right);
  EXPECT_GE(shown.bottom, eyes.bottom);
  const Rect body = players.GetBodyRect(2);
  EXPECT_LT((shown.right - shown.left) * (shown.bottom - shown.top),
            (body.right - body.left) * (body.bottom - body.top));
}

// The blink timer: each deadline drawn from its spread, while idle the long open spells, while
// talking the short ones.
TEST_F(PuppetTableTest, IdleBlinksWaitLongerThanTalkingOnes) {
  // ResetToIdle: 60 + 100 % 291 ticks to the first blink.
  {
    const ScriptedDraws draws{100};
    players.ResetToIdle(2);
  }
  PuppetRecord& record = players.GetPuppet(2);
  EXPECT_EQ(record.blinkDeadline, tick + 160);
  tick += 159;
  {
    const ScriptedDraws none;
    EXPECT_FALSE(players.AnimateBlink(2));
  }
  tick += 1;
  {
    const ScriptedDraws draws{3};  // closed for 4 + 3 ticks
    EXPECT_TRUE(players.AnimateBlink(2));
  }
  EXPECT_EQ(record.eyesLayer, 1);
  EXPECT_EQ(record.blinkDeadline, tick + 7);
  tick += 7;
  {
    const ScriptedDraws draws{kHit, 10};  // the long spell: 240 + 10
    EXPECT_TRUE(players.AnimateBlink(2));
  }
  EXPECT_EQ(record.eyesLayer, 0);
  EXPECT_EQ(record.blinkDeadline, tick + 250);
  tick += 250;
  {
    const ScriptedDraws draws{0};
    EXPECT_TRUE(players.AnimateBlink(2));
  }
  tick += 4;
  {
    const ScriptedDraws draws{kMiss, 5};  // the short spell: 10 + 5
    EXPECT_TRUE(players.AnimateBlink(2));
  }
  EXPECT_EQ(record.blinkDeadline, tick + 15);

  // Talking: the first blink 10 + 20, then the mouth moves at once.
  {
    const ScriptedDraws draws{20};
    players.StartTalking(2);
  }
  EXPECT_EQ(record.blinkDeadline, tick + 30);
  {
    const ScriptedDraws draws{2};  // the mouth's next step 3 + 2
    players.AnimateTalking(2);
  }
  EXPECT_EQ(record.mouthLayer, 1);
  EXPECT_EQ(record.mouthDeadline, tick + 5);
  tick += 30;
  {
    const ScriptedDraws draws{1, 0};  // closed 4 + 1; the mouth 3 + 0
    players.AnimateTalking(2);
  }
  EXPECT_EQ(record.blinkDeadline, tick + 5);
  tick += 5;
  {
    const ScriptedDraws draws{kHit, 0, 0};  // the talking long spell 40 + 0; the mouth
    players.AnimateTalking(2);
  }
  EXPECT_EQ(record.blinkDeadline, tick + 40);
  tick += 40;
  {
    const ScriptedDraws draws{0, 0};
    players.AnimateTalking(2);
  }
  tick += 4;
  {
    const ScriptedDraws draws{kMiss, 0, 0};  // the talking short spell 5 + 0
    players.AnimateTalking(2);
  }
  EXPECT_EQ(record.blinkDeadline, tick + 5);
  players.StopTalking(2);
  EXPECT_EQ(record.mouthLayer, 0);
}

TEST_F(PuppetTableTest, ABlinkPutsAPoseAway) {
  players.ShowPose(4, 2, 0);
  players.GetPuppet(4).blinkDeadline = tick;
  players.GetPuppet(4).eyesOpen = 1;
  const ScriptedDraws draws{0};
  EXPECT_TRUE(players.AnimateBlink(4));
  EXPECT_EQ(players.GetPose(4), 0);
  EXPECT_EQ(players.GetEyes(4), 1);
}

TEST_F(PuppetTableTest, ACategoryWithOnlyItsFirstVoicePlaysItEveryTime) {
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaUmbrix.dll"));
  std::vector<int> pans;
  TfrmPlayers::VoiceOutput output;
  output.play = [&](std::span<const uint8_t>, int pan) {
    pans.push_back(pan);
    return 1;
  };
  players.SetVoiceOutput(output);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(players.PlayPuppetVoice(3, 10), 1);
    EXPECT_EQ(players.GetPuppet(3).lastVoiceId, 5010);
  }
  EXPECT_EQ(pans, (std::vector<int>{3, 3, 3}));  // Across in the middle

  // Seat 0 is the player's own character, heard from the middle; without one it is silent.
  EXPECT_EQ(players.PlayPuppetVoice(0, 10), -1);
  TfrmPlayers::SpeechOutput speech;
  speech.ownVoiceFile = [] { return std::string("plaUmbrix.dll"); };
  players.SetSpeechOutput(speech);
  EXPECT_EQ(players.PlayPuppetVoice(0, 10), 1);
  EXPECT_EQ(players.PlayPuppetVoice(0, 900), -1);
  EXPECT_EQ(pans, (std::vector<int>{3, 3, 3, 3}));
}

struct ShownBubble {
  Seat seat;
  std::string text;
};

struct SpeechTest : PuppetTableTest {
  std::vector<ShownBubble> bubbles;
  std::vector<Seat> hidden;
  bool active = true;
  int effects = 0;

  void SetUp() override {
    PuppetTableTest::SetUp();
    TfrmPlayers::SpeechOutput output;
    output.showBubble = [this](Seat seat, QPoint, const std::string& text, uint32_t) {
      bubbles.push_back({seat, text});
    };
    output.hideBubble = [this](Seat seat) { hidden.push_back(seat); };
    output.mainWindowActive = [this] { return active; };
    output.bubbleSounds = [] { return true; };
    output.bubbleDuration = [] { return 270; };
    output.playEffect = [this](int32_t) { ++effects; };
    players.SetSpeechOutput(output);
  }
};

TEST_F(SpeechTest, TextsInQuickSuccessionShareTheBubbleWhileTheyFit) {
  const std::string first(100, 'a'), second(100, 'b'), third(60, 'c');
  players.ShowSpeech(2, first);
  tick += 30;
  players.ShowSpeech(2, second);
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(bubbles[1].text, first + "\n" + second);
  tick += 30;
  players.ShowSpeech(2, third);  // 60 + 201 + 1 is beyond the bubble's 255
  EXPECT_EQ(bubbles.back().text, third);
  // Once the bubble has gone, a text starts a bubble of its own.
  tick += 270;
  players.ShowSpeech(2, first);
  EXPECT_EQ(bubbles.back().text, first);
  EXPECT_EQ(effects, 4);

  std::string text;
  ASSERT_TRUE(players.GetSpeechHistory(2, 1, text));
  EXPECT_EQ(text, first);
  ASSERT_TRUE(players.GetSpeechHistory(2, 3, text));
  EXPECT_EQ(text, second) << "merged texts are kept one by one";
  EXPECT_FALSE(players.GetSpeechHistory(2, 0, text));
  EXPECT_FALSE(players.GetSpeechHistory(2, 11, text));
}

TEST_F(SpeechTest, ElevenTextsKeepTheLastTen) {
  for (int i = 0; i < 11; ++i) {
    players.ShowSpeech(4, "line " + std::to_string(i));
    tick += 300;
  }
  std::string text;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(players.GetSpeechHistory(4, n, text));
    EXPECT_EQ(text, "line " + std::to_string(11 - n));
  }
}

TEST_F(SpeechTest, BehindAnotherWindowTheTextIsOnlyRemembered) {
  active = false;
  players.ShowSpeech(3, "quiet");
  EXPECT_TRUE(bubbles.empty());
  std::string text;
  ASSERT_TRUE(players.GetSpeechHistory(3, 1, text));
  EXPECT_EQ(text, "quiet");
  // A new character does not carry the old one's bubble.
  hidden.clear();
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaUmbrix.dll"));
  EXPECT_EQ(hidden, (std::vector<Seat>{3}));
  EXPECT_FALSE(players.GetSpeechHistory(3, 1, text));
}

}  // namespace

// Layers on a buffer of their own: a layer replaces the body only when its covers-body flag is
// set and the character has its picture.
namespace {

constexpr QRgb kBody = 0xffc00000;
constexpr QRgb kLayer = 0xff00c000;
constexpr QRgb kTable = 0xff000040;

struct CoverCase {
  const char* what;
  char layer;  // g gesture, p pose, m mouth, e eyes
  bool flag;
  bool picture;  // the character has the layer's picture (and a source inside it)
  bool bodyShows;
};

PuppetRecord SmallPuppet(const CoverCase& c) {
  PuppetRecord record;
  record.body.picture = PuppetPicture(Filled(20, 20, kBody));
  record.bodyPlace = Rect{10, 10, 30, 30};
  const PuppetPicture layer = c.picture ? PuppetPicture(Filled(6, 6, kLayer)) : PuppetPicture();
  const Rect place{12, 12, 18, 18};
  switch (c.layer) {
    case 'g':
      record.gestures[0].picture = layer;
      record.gesturePlace = place;
      record.gestureFlags[0] = c.flag;
      record.gestureLayer = 1;
      break;
    case 'p':
      record.poseSheet.picture = PuppetPicture(Filled(6, 6, kLayer));
      record.poseSources[0] = c.picture ? Rect{0, 0, 6, 6} : Rect{0, 0, 12, 12};
      record.posePlace = place;
      record.poseFlags[1] = c.flag;
      record.poseLayer = 1;
      break;
    case 'm':
      record.mouthSheet.picture = layer;
      record.mouthSources[0] = Rect{0, 0, 6, 6};
      record.mouthPlace = place;
      record.mouthFlags[1] = c.flag;
      record.mouthLayer = 1;
      break;
    default:
      record.closedEyes.picture = layer;
      record.closedEyesPlace = place;
      record.eyesFlags[1] = c.flag;
      record.eyesLayer = 1;
      break;
  }
  return record;
}

TEST(PuppetLayers, ALayerCoversTheBodyOnlyWithItsFlagAndItsPicture) {
  const CoverCase cases[] = {
      {"a gesture that covers", 'g', true, true, false},
      {"a gesture over the body", 'g', false, true, true},
      {"a covering gesture the character lacks", 'g', true, false, true},
      {"a pose that covers", 'p', true, true, false},
      {"a covering pose cut beyond its sheet", 'p', true, false, true},
      {"a mouth that covers", 'm', true, true, false},
      {"a covering mouth without a sheet", 'm', true, false, true},
      {"closed eyes that cover", 'e', true, true, false},
      {"closed eyes over the body", 'e', false, true, true},
      {"covering closed eyes the character lacks", 'e', true, false, true},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    TableBuffer buffer;
    buffer.SetBackground(Filled(40, 40, kTable));
    const PuppetRecord record = SmallPuppet(c);
    DrawPuppetLayersOn(buffer, record);
    const QImage& back = buffer.BackBuffer();
    EXPECT_EQ(back.pixel(25, 25), c.bodyShows ? kBody : kTable);
    EXPECT_EQ(back.pixel(14, 14), c.picture ? kLayer : kBody);
    EXPECT_EQ(back.pixel(35, 35), kTable);
  }
}

}  // namespace
