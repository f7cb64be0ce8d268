// Picture characters in the seats: the fixture HF Sam over its base plug-in, the program's own
// layout, and sets that lack pictures or hold a damaged one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "datafolder.h"
#include "gamestate.h"
#include "hfpuppetcache.h"
#include "netplayers.h"
#include "players.h"
#include "plugins.h"
#include "plugnames.h"
#include "random.h"
#include "resetfortests.h"
#include "toldmessages.h"
#include "userdatafolder.h"

namespace fs = std::filesystem;

namespace {

// The tests alter copies of this folder, not the folder itself. Picture ids computed from it are
// compared with ids of installed copies, so an id has to depend on the pictures and not on where
// the set lies.
const fs::path kSam = fs::path(REVIVA_RUN_DIR) / "Plug Ins" / "HF Sam";

// Members are built in this order and destroyed in reverse, so the reset scope stands before the
// others and goes last. GoogleTest makes a new fixture per test, which means that files removed or
// damaged in one test are whole again in the next.
struct PictureCharacterTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  ToldMessages told;

  // The two Glimmet files are the bases a picture character is drawn over. Tov is an ordinary
  // character that some tests seat first, to see whether a later load replaces him.
  void SetUp() override {
    players.SetFolder(data.Path());
    data.Install({"plaGlimmet_Gal.dll", "plaGlimmet_Guy.dll", "plaTov.dll"});
    InstallSam("HF Sam");
  }
  // Copies the pictures of Sam under another folder name and returns the copy, so that a test can
  // remove or spoil single files in it. The folder name gives the character its name: "HF
  // Rosalind" shows Sam's pictures but is called Rosalind. The folders are made first because
  // fs::copy would not create the missing "Plug Ins" parent.
  fs::path InstallSam(const std::string& name) {
    const fs::path target = fs::path(data.Path()) / "Plug Ins" / name;
    fs::create_directories(target);
    fs::copy(kSam, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return target;
  }
};

// Loads the same set into the three opponent seats and checks that place, flags and picture id
// follow the seat while names and formats stay the same.
TEST_F(PictureCharacterTest, SamSitsInEverySeatWithTheProgramsLayout) {
  struct Case {
    Seat seat;
    Rect body;
    bool mouthCovers;
  };
  // Seats 2 and 4 share a body size, 217 by 335 (218 - 1 and 613 - 396 wide), and have the
  // covering mouth flag. Seat 3 is smaller, 168 by 165, and goes without it.
  const Case cases[] = {
      {2, Rect{1, 31, 218, 366}, true}, {3, Rect{227, 35, 395, 200}, false}, {4, Rect{396, 31, 613, 366}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat);
    // LoadPlayerPlugin answers true for a failure, so success is asserted with FALSE here and in
    // the other tests.
    ASSERT_FALSE(players.LoadPlayerPlugin(c.seat, "Plug Ins\\HF Sam"));
    int off = 0;
    const PuppetRecord& record = players.GetPuppet(c.seat, &off);
    EXPECT_EQ(record.fileName, "Plug Ins\\HF Sam");
    EXPECT_EQ(record.displayName, "Sam");
    EXPECT_EQ(record.shortName, "Sam");
    EXPECT_EQ(record.pictureCharacter, 1);
    EXPECT_EQ(record.alphaMask, 1);
    EXPECT_TRUE(record.HasLibrary());
    EXPECT_EQ(record.bodyPlace, c.body);
    EXPECT_FALSE(record.body.picture.isNull());
    EXPECT_EQ(record.body.picture.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(record.body.mask.Image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(record.body.mask.Image().size(), record.body.picture.Image().size());
    EXPECT_FALSE(record.closedEyes.picture.isNull());
    EXPECT_EQ(record.mouthFlags[0], c.mouthCovers ? 1 : 0);
    EXPECT_EQ(record.eyesFlags[1], 1);
    // The photo place is the default frame beside the body.
    EXPECT_EQ(record.photoPlace.right - record.photoPlace.left, 70);
    // The offset is 0, 2 or 4 for seats 2, 3 and 4, and half of it is the one position that holds
    // an id. Seat 3 gives offset 2, so position 1 must hold the id of picture 5002, while
    // positions 0 and 2 hold 0xFFFFFFFF.
    for (int p = 0; p < 3; ++p) {
      const uint32_t expected = p == off / 2 ? ComputePuppetId(kSam.string(), 5000 + uint32_t(2 * p)) : 0xFFFFFFFFu;
      EXPECT_EQ(players.GetPuppetId(c.seat, p), expected) << p;
    }
    // Zero is what a character without pictures gets, so two failed computations that agree on
    // zero must not pass as a match.
    EXPECT_NE(players.GetPuppetId(c.seat, off / 2), 0u);
  }
  EXPECT_TRUE(told.messages.empty()) << told.messages.front();
  // The local player's own picture character counts from its files.
  EXPECT_EQ(players.GetPuppetId(0, 1, "Plug Ins\\HF Sam"), ComputePuppetId(kSam.string(), 5002));
  // An ordinary plug-in has no picture files to count, and the answer is zero instead of
  // 0xFFFFFFFF.
  EXPECT_EQ(players.GetPuppetId(0, 1, "plaTov.dll"), 0u);
}

// A name longer than four letters is needed to tell the two lengths apart, since "Sam" fits both.
// "HF Rosalind" gives "Ros" with or without its folder in front, while the record holds "Rosa".
// The record's display name drops the "HF " that GetPlugInDisplayName keeps.
TEST_F(PictureCharacterTest, TheShortNameSentIsThreeLettersTheRecordKeepsFour) {
  InstallSam("HF Rosalind");
  std::string sent;
  GetPlugInShortName(data.Path(), "Plug Ins\\HF Rosalind", sent);
  EXPECT_EQ(sent, "Ros");
  GetPlugInShortName(data.Path(), "HF Rosalind", sent);
  EXPECT_EQ(sent, "Ros");
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "Plug Ins\\HF Rosalind"));
  EXPECT_EQ(players.GetPuppet(2).shortName, "Rosa");
  EXPECT_EQ(players.GetPuppet(2).displayName, "Rosalind");
  EXPECT_EQ(GetPlugInDisplayName(data.Path(), "Plug Ins/HF Rosalind"), "HF Rosalind");
}

// The expected base is worked out from the gender the record ended up with, so the check holds
// whichever gender a load settles on. It is repeated over eight loads of the same seat.
TEST_F(PictureCharacterTest, TheBaseFollowsTheGender) {
  for (int round = 0; round < 8; ++round) {
    ASSERT_FALSE(players.LoadPlayerPlugin(3, "Plug Ins\\HF Sam"));
    // With the name emptied, the next round's load cannot find its own file name already in the
    // seat. The checks below read the library and the gender, which this leaves alone.
    players.GetPuppet(3).fileName.clear();
    const PuppetRecord& record = players.GetPuppet(3);
    ASSERT_TRUE(record.HasLibrary());
    const auto text = record.library->String(50501);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, record.gender == kPuppetMale ? "Glimmet Guy" : "Glimmet Gal");
  }
}

// A picture that is absent counts as a choice of the set: the load succeeds, nothing is told, and
// the flags that belong to the absent pictures are zero. In seat 2 the first mouth flag is 1 for
// the complete set, so its zero here comes from the missing files.
TEST_F(PictureCharacterTest, AReceivedSetWithoutClosedEyesOrMouthKeepsTheBodyUnder) {
  const fs::path sent = InstallSam("HF Sent");
  for (const char* missing : {"5210", "5211", "5400", "5401"}) fs::remove(sent / (std::string(missing) + ".jpg"));
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "Plug Ins\\HF Sent"));
  const PuppetRecord& record = players.GetPuppet(2);
  EXPECT_TRUE(record.closedEyes.picture.isNull());
  EXPECT_TRUE(record.mouthSheet.picture.isNull());
  EXPECT_EQ(record.eyesFlags[1], 0);
  for (const uint8_t f : record.mouthFlags) EXPECT_EQ(f, 0);
  EXPECT_EQ(record.eyesFlags[0], 1);
  EXPECT_TRUE(told.messages.empty());
}

// Two files are spoiled but one message is expected, and it names 5000.jpg. The load still counts
// as done: the spoiled pictures are empty and the good ones, such as the attention eyes, remain.
TEST_F(PictureCharacterTest, ADamagedPictureIsToldOnceAndDrawsNothing) {
  const fs::path bad = InstallSam("HF Bad");
  {
    // This one starts with the bytes of a JPEG file and fails after them, while 5100.jpg below has
    // no such start. The inner blocks close the streams, so the contents are on disk before the
    // load reads them.
    std::ofstream out(bad / "5000.jpg", std::ios::binary | std::ios::trunc);
    out << "\xFF\xD8\xFF\xE0 not a picture";
  }
  {
    std::ofstream out(bad / "5100.jpg", std::ios::binary | std::ios::trunc);
    out << "garbage";
  }
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "Plug Ins\\HF Bad"));
  const PuppetRecord& record = players.GetPuppet(2);
  EXPECT_TRUE(record.body.picture.isNull());
  EXPECT_TRUE(record.poseSheet.picture.isNull());
  EXPECT_FALSE(record.attentionEyes.picture.isNull());
  ASSERT_EQ(told.messages.size(), 1u);
  // rfind with position 0 asks whether the message starts with this text; what follows the path is
  // left open.
  EXPECT_EQ(told.messages[0].rfind("An error occurred opening the file " + (bad / "5000.jpg").string(), 0), 0u)
      << told.messages[0];
}

// Unlike an ordinary plug-in that fails to load, a picture character without a base does take the
// seat. Tov is put there first to show it: afterwards the name is Sam, but there is neither a
// library nor a body, and the call reports no failure.
TEST_F(PictureCharacterTest, WithoutItsBaseTheCharacterShowsNothing) {
  fs::remove(fs::path(data.Path()) / "plaGlimmet_Gal.dll");
  fs::remove(fs::path(data.Path()) / "plaGlimmet_Guy.dll");
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
  EXPECT_FALSE(players.LoadPlayerPlugin(2, "Plug Ins\\HF Sam"));
  const PuppetRecord& record = players.GetPuppet(2);
  EXPECT_FALSE(record.HasLibrary());
  EXPECT_TRUE(record.body.picture.isNull());
  EXPECT_EQ(record.displayName, "Sam");
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].rfind("Could not find the appropriate puppet base to display HF puppet.  Current "
                                   "directory is ",
                                   0),
            0u);
}

// Sam is installed, so "HF Sam" alone is refused for its form and not because he is absent. The
// others name a folder that does not exist, climb with "..", start at the root or point to a file
// inside the set. After each refusal Tov must still be in the seat.
TEST_F(PictureCharacterTest, NamesOutsideThePlugInsFolderAreRefused) {
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
  for (const char* name : {"Plug Ins\\HF Gone", "Plug Ins\\..\\HF Sam", "HF Sam", "Plug Ins\\HF Sam\\..\\..",
                           "/etc/HF x", "Plug Ins\\HF Sam/5000.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(players.LoadPlayerPlugin(2, name));
    EXPECT_EQ(players.GetPuppetFile(2), "plaTov.dll");
  }
}

// LoadPortrait also answers false for success. A set without 6000.jpg is a failure here, although
// a set without eyes or mouth still loads into a seat.
TEST_F(PictureCharacterTest, ThePortraitIsThePicture6000) {
  QImage portrait;
  EXPECT_FALSE(players.LoadPortrait("Plug Ins\\HF Sam", portrait, Qt::black));
  EXPECT_EQ(portrait.size(), QImage(QString::fromStdString((kSam / "6000.jpg").string())).size());
  fs::remove(InstallSam("HF Faceless") / "6000.jpg");
  QImage none;
  EXPECT_TRUE(players.LoadPortrait("Plug Ins\\HF Faceless", none, Qt::black));
}

}  // namespace

namespace {

// Seat 4 shows a set received from network player 1, and seat 2 a set installed on this machine.
// When the game turns solo, the received one must go and the installed one must stay.
TEST_F(PictureCharacterTest, ANewSoloGameKeepsSamAndDropsWhatAnotherPlayerSent) {
  QTemporaryDir user;
  reviva::SetUserDataFolder(user.path().toStdString());
  TfrmPlugIns plugIns(players);
  plugIns.RefreshPlayerLists();
  gNetPlayerCount = 2;
  gNetPlayers[1].character = "HF Sam";
  gNetPlayers[1].pictureIds = {0, 0, 0};
  std::string set;
  ASSERT_FALSE(GetHFPuppetCacheDir(4, 1, set));
  fs::copy(kSam, set, fs::copy_options::recursive);
  // The id can be computed only once the files are in the first folder. Seat 4 uses position 2 and
  // picture 5004. With the id changed, the same call below leads to another folder.
  gNetPlayers[1].pictureIds[2] = ComputePuppetId(set, 5004);
  // His pictures changed since: the set under his new id is the one he shows.
  ASSERT_FALSE(GetHFPuppetCacheDir(4, 1, set));
  // Without an overwrite option fs::copy fails on files that are already there, so this copy also
  // shows that the folder is not the first one.
  fs::copy(kSam, set, fs::copy_options::recursive);

  bool pictures = false;
  ASSERT_TRUE(plugIns.ChangePuppetPlugInByNetPlayer(4, 1, &pictures));
  EXPECT_TRUE(pictures);
  EXPECT_EQ(players.GetPuppetFile(4), set);
  EXPECT_EQ(players.GetPuppet(4).displayName, "Sam");
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "Plug Ins\\HF Sam"));

  // With no network players left, the check replaces the character in seat 4 by one that is not a
  // picture character.
  gNetPlayerCount = 0;
  plugIns.CheckOpponentPlugins(false);
  EXPECT_EQ(players.GetPuppetFile(2), "Plug Ins\\HF Sam");
  EXPECT_FALSE(IsHFPuppet(players.GetPuppetFile(4)));
  // Set back before the temporary folder is deleted at the end of the test.
  reviva::SetUserDataFolder(std::string());
}

}  // namespace
