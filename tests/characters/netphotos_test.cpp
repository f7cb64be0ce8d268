// The pictures network players send of themselves: their four slots, which seats show them,
// and the picture drawn in its frame.
#include "netphotos.h"

#include <gtest/gtest.h>

#include "datafolder.h"
#include "gamestate.h"
#include "netplayers.h"
#include "players.h"
#include "resetfortests.h"
#include "tablebuffer.h"
#include "tablepuppets.h"

namespace {

// The fill is needed because a new QImage holds uninitialised pixels.
QImage Picture(int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

TEST(NetPhotoTable, FourPlayersGetASlotEachAndTheFifthNone) {
  reviva::ResetForTestsScope fresh;
  // The second 3 adds nothing, so 2, 3, 4 and 5 fill the four slots and 6 finds none free. An id
  // of 0 marks a free slot, which is why it can be neither added nor found.
  for (NSpPlayerID id : {2, 3, 3, 4, 5, 6}) AddNetPhotoSlot(id);
  AddNetPhotoSlot(0);
  EXPECT_EQ(gNetPhotos[0].id, 2);
  EXPECT_EQ(gNetPhotos[1].id, 3);
  EXPECT_EQ(gNetPhotos[3].id, 5);
  EXPECT_EQ(FindNetPhotoSlot(6), nullptr);
  EXPECT_EQ(FindNetPhotoSlot(0), nullptr);
  FindNetPhotoSlot(3)->picture = Picture(4, 4, Qt::red);
  RemoveNetPhotoSlot(3);
  EXPECT_EQ(FindNetPhotoSlot(3), nullptr);
  // The only free slot is the one player 3 left, so this also shows that his picture does not pass
  // to its next user.
  AddNetPhotoSlot(6);
  ASSERT_NE(FindNetPhotoSlot(6), nullptr);
  EXPECT_TRUE(FindNetPhotoSlot(6)->picture.isNull());
  ClearNetPhotos();
  for (const NetPhotoSlot& slot : gNetPhotos) EXPECT_EQ(slot.id, 0);
}

// Seat 2 has a human and seat 3 a computer, both with the same character, so a difference between
// them comes from the player alone. The local player has index 0, which puts player 1 at seat 2
// and player 2 at seat 3.
struct NetPhotoSeatTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  bool showCustom = true;

  void SetUp() override {
    data.Install({"plaGlimmet_Gal.dll", "plaTov.dll"});
    players.SetFolder(data.Path());
    // Reads the flag at the time of the call, so a test can switch it between two drawings.
    players.showCustomPuppets = [this] { return showCustom; };
    gGameMode = kModeNetwork;
    gNetPlayerCount = 3;
    gMyNetPlayerIndex = 0;
    gNetPlayers[1].id = 7;   // seat 2, a human
    gNetPlayers[2].id = -3;  // seat 3, a computer
    gNetPlayers[2].skill = 3;
    AddNetPhotoSlot(7);
    // Loading returns true on failure. The folder must be set first, because the file name alone
    // does not say where the character is.
    ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaGlimmet_Gal.dll"));
    ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaGlimmet_Gal.dll"));
  }
};

TEST_F(NetPhotoSeatTest, OnlyAHumansGlimmetShowsHisPicture) {
  EXPECT_TRUE(players.SeatShowsNetPhoto(2));
  EXPECT_FALSE(players.SeatShowsNetPhoto(3));  // a computer
  EXPECT_FALSE(players.SeatShowsNetPhoto(4));  // nobody
  players.SetNetPhoto(2, Picture(64, 80, Qt::red));
  players.SetNetPhoto(3, Picture(64, 80, Qt::red));
  EXPECT_EQ(players.GetSeatNetPhoto(2).size(), QSize(64, 80));
  EXPECT_TRUE(players.GetSeatNetPhoto(3).isNull());
  // He changes character: the picture stays stored but is not shown, until he changes back.
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
  EXPECT_FALSE(players.SeatShowsNetPhoto(2));
  EXPECT_TRUE(players.GetSeatNetPhoto(2).isNull());
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaGlimmet_Gal.dll"));
  EXPECT_EQ(players.GetSeatNetPhoto(2).size(), QSize(64, 80));
  // The picture and character are still in place; the solo game alone turns the display off.
  gGameMode = kModeSolo;
  EXPECT_FALSE(players.SeatShowsNetPhoto(2));
}

TEST_F(NetPhotoSeatTest, APhotoInAFrameItFitsIsCentredUnscaled) {
  PuppetRecord& record = players.GetPuppet(2);
  // The photo's place is relative to the body: 100 + 10 = 110 and 50 + 20 = 70 give its left and
  // top. The frame is emptied so that only the background and the photo are drawn.
  record.bodyPlace = Rect{100, 50, 300, 400};
  record.photoPlace = Rect{10, 20, 80, 102};  // 70 x 82
  record.photoFrame = PuppetPicture();
  // Red, green and blue sit in the second, third and highest byte, and the lowest byte stays 0.
  record.photoBackground = (uint32_t(10) << 8) | (uint32_t(20) << 16) | (uint32_t(30) << 24);
  EXPECT_EQ(players.GetPhotoRect(2), (Rect{110, 70, 180, 152}));
  TableBuffer buffer;
  buffer.SetBackground(Picture(640, 480, Qt::black));
  players.SetNetPhoto(2, Picture(64, 80, Qt::red));

  showCustom = false;
  players.DrawNetPhoto(2, buffer);
  EXPECT_EQ(buffer.BackBuffer().pixelColor(140, 100), QColor(Qt::black));

  showCustom = true;
  players.DrawNetPhoto(2, buffer);
  const QImage& back = buffer.BackBuffer();
  const QColor background(10, 20, 30);
  // The margins are (70 - 64) / 2 = 3 columns and (82 - 80) / 2 = 1 row. Red therefore covers x
  // 113 to 176 and y 71 to 150, with background just outside it.
  EXPECT_EQ(back.pixelColor(110 + 2, 70 + 1), background);
  EXPECT_EQ(back.pixelColor(110 + 3, 70 + 1), QColor(Qt::red));
  EXPECT_EQ(back.pixelColor(110 + 3 + 63, 70 + 80), QColor(Qt::red));
  EXPECT_EQ(back.pixelColor(110 + 3 + 64, 70 + 80), background);
  EXPECT_EQ(back.pixelColor(110 + 3, 70), background);
  // The right edge is exclusive: x 109 and x 180 both lie outside the place from 110 to 180 and
  // keep the table's black.
  EXPECT_EQ(back.pixelColor(109, 70), QColor(Qt::black));
  EXPECT_EQ(back.pixelColor(180, 100), QColor(Qt::black));
}

TEST_F(NetPhotoSeatTest, TheFramesOpeningAloneShowsThePhoto) {
  const PuppetRecord& record = players.GetPuppet(2);
  ASSERT_FALSE(record.photoFrame.isNull());
  const Rect place = players.GetPhotoRect(2);
  TableBuffer buffer;
  buffer.SetBackground(Picture(640, 480, Qt::black));
  // A picture of 200 x 200, unlike the one above, is not made to match its place.
  players.SetNetPhoto(2, Picture(200, 200, Qt::red));
  players.DrawNetPhoto(2, buffer);
  const QImage& back = buffer.BackBuffer();
  // The frame's rounded corner lets the table show through; its middle shows the picture.
  EXPECT_LT(back.pixelColor(place.left, place.top).green(), 224 / 2);
  EXPECT_EQ(back.pixelColor(place.left + 5, place.top + 1), QColor(224, 224, 224));
  const QColor middle = back.pixelColor((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  EXPECT_EQ(middle, QColor(Qt::red));
}

// The seat at the table: the picture over the body while the player is quiet, his character's
// mouth while he talks, and the picture back on the screen when he stops.
TEST_F(NetPhotoSeatTest, ThePictureGivesWayToTheTalkingMouthAndComesBack) {
  // A stage that keeps the back buffer and the screen apart. The screen changes only when an area
  // is shown, so a test can tell a drawing that was presented from one that stayed in the buffer.
  // The other layers draw nothing and cannot cover the puppet.
  struct Stage : PuppetStage {
    TableBuffer buffer;
    QImage screen;
    Stage() {
      buffer.SetBackground(Picture(640, 420, Qt::black));
      // A deep copy, so later drawing in the buffer does not reach the screen by itself.
      screen = buffer.BackBuffer().copy();
      buffer.SetScreen([this](const Rect&) { screen = buffer.BackBuffer().copy(); });
    }
    TableBuffer& StageBuffer() override { return buffer; }
    void DrawBelowPuppets() override {}
    void DrawHandOverlays() override {}
    void DrawBoardOverlays() override {}
    void ShowStageArea(const Rect& r) override { buffer.Show(r); }
  } stage;
  players.SetStage(&stage);
  players.SetNetPhoto(2, Picture(64, 80, Qt::red));
  const Rect place = players.GetPhotoRect(2);
  const QPoint middle((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  players.DrawPuppet(2);
  // Checked in the back buffer, while the talking steps below are checked on the screen, because
  // they must also present what they draw.
  EXPECT_EQ(stage.buffer.BackBuffer().pixelColor(middle), QColor(Qt::red));

  players.StartTalking(2);
  EXPECT_NE(stage.screen.pixelColor(middle), QColor(Qt::red));
  players.SetEyes(2, 1);
  EXPECT_EQ(players.GetPuppet(2).eyesLayer, 0) << "a picture has no eyes to close";
  players.StopTalking(2);
  EXPECT_EQ(stage.screen.pixelColor(middle), QColor(Qt::red));
  // The stage is local and is destroyed before the fixture's players, so the pointer must be
  // cleared first.
  players.SetStage(nullptr);
}

}  // namespace
