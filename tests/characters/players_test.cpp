/*
 * Checks the record a seat holds for its character: how a plug-in fills it, what survives a failed
 * load or an unload, when its pictures are decoded, and how a wanted name is turned into an
 * installed one. Most tests put plug-ins into a data folder, load a seat and read the result
 * through GetPuppet. LoadPlayerPlugin answers false for success, while VerifyPlayerPlugin answers
 * true when it has a usable name. Messages are caught, so that silence can be checked as well as
 * wording. The last two suites read a fixture module directly and look at a TfrmPlayers that has
 * loaded nothing.
 */
#include "players.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafolder.h"
#include "dibimage.h"
#include "gamestate.h"
#include "resetfortests.h"
#include "resourcemodule.h"
#include "toldmessages.h"

namespace {

// Holds plaHalf.dll, which opens as a module but lacks bitmap 5000. One test installs it as a
// failing plug-in, another reads its resources directly.
const std::string kFixtures = CHARACTERS_FIXTURE_DIR;

// The messages member is a reference into told, so told must stay declared before it.
struct PlayersTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  ToldMessages told;
  std::vector<std::string>& messages = told.messages;

  void SetUp() override { players.SetFolder(data.Path()); }
};

struct NamedPlugIn {
  const char* file;
  const char* shortName;
  const char* displayName;
  uint8_t gender;
};

// Five plug-ins in three seats make fifteen loads, each over whatever the seat held before. Only
// the Glimmet pair has a short name that differs from the display name.
TEST_F(PlayersTest, LoadsOurCharactersWithTheirNamesAndGenders) {
  data.Install(kAllPlayerPlugIns);
  const NamedPlugIn cases[] = {
      {"plaTov.dll", "Tov", "Tov", kPuppetMale},
      {"plaRix.dll", "Rix", "Rix", kPuppetFemale},
      {"plaBem.dll", "Bem", "Bem", kPuppetPrivate},
      {"plaGlimmet_Guy.dll", "Guy", "Glimmet Guy", kPuppetMale},
      {"plaGlimmet_Gal.dll", "Gal", "Glimmet Gal", kPuppetFemale},
  };
  for (const auto& c : cases) {
    for (Seat seat = 2; seat <= 4; ++seat) {
      SCOPED_TRACE(std::string(c.file) + " at seat " + std::to_string(seat));
      ASSERT_FALSE(players.LoadPlayerPlugin(seat, c.file));
      const PuppetRecord& record = players.GetPuppet(seat);
      EXPECT_EQ(record.fileName, c.file);
      EXPECT_EQ(record.shortName, c.shortName);
      EXPECT_EQ(record.displayName, c.displayName);
      EXPECT_EQ(record.gender, c.gender);
      EXPECT_TRUE(record.HasLibrary());
      EXPECT_FALSE(record.body.picture.isNull());
      EXPECT_FALSE(record.body.mask.isNull());
      EXPECT_EQ(record.bodyRect.right, record.body.picture.width());
      EXPECT_EQ(record.alphaMask, 1);  // our plug-ins carry alpha masks
      EXPECT_EQ(record.poseFlags[0], 1);
    }
  }
  EXPECT_TRUE(messages.empty());
}

// While the game is idle even a loaded seat answers "---". During play seat 1 is "You", and the
// second argument picks the form: 1 gives the short name "Guy", while 2 and the default give
// "Glimmet Guy".
TEST_F(PlayersTest, NamesBySeatFollowTheGameState) {
  data.Install({"plaGlimmet_Guy.dll"});
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaGlimmet_Guy.dll"));
  gGameState = kStateIdle;
  EXPECT_EQ(players.GetPlayerName(3), "---");
  EXPECT_EQ(players.GetPlayerName(1), "---");
  gGameState = kStateTrickPlay;
  EXPECT_EQ(players.GetPlayerName(1), "You");
  EXPECT_EQ(players.GetPlayerName(3), "Glimmet Guy");
  EXPECT_EQ(players.GetPlayerName(3, 1), "Guy");
  EXPECT_EQ(players.GetPlayerName(3, 2), "Glimmet Guy");
}

// A load is all or nothing: the seat changes only when the whole plug-in could be read. One file
// here opens and then lacks a bitmap, the other starts like a module but is none. Both must leave
// Tov complete, with his library.
TEST_F(PlayersTest, APlugInThatFailsHalfWayLeavesThePreviousCharacter) {
  data.Install({"plaTov.dll"});
  data.Install({"plaHalf.dll"}, kFixtures);
  data.Write("plaBroken.dll", QByteArray("MZ this is not a module at all", 30));
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
  // QImage's cache key identifies the image data, so an equal key later means the very same
  // decoded picture and not a second decoding that looks alike.
  const qint64 body = players.GetPuppet(2).body.picture.Image().cacheKey();

  struct Case {
    const char* file;
    const char* why;
  };
  for (const Case c : {Case{"plaHalf.dll", "bitmap 5000 is missing"}, Case{"plaBroken.dll", ""}}) {
    SCOPED_TRACE(c.file);
    // Emptied per case, so that the count of one below belongs to this load alone.
    messages.clear();
    EXPECT_TRUE(players.LoadPlayerPlugin(2, c.file));
    const PuppetRecord& record = players.GetPuppet(2);
    EXPECT_EQ(record.fileName, "plaTov.dll");
    EXPECT_EQ(record.displayName, "Tov");
    EXPECT_EQ(record.body.picture.Image().cacheKey(), body);
    EXPECT_TRUE(record.HasLibrary());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.file), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.why), std::string::npos) << messages[0];
  }
}

// Collects the photo frame, which has no mask here, and picture and mask of seven sprites: 1 + 7 *
// 2 = 15 entries. The pointers lead into the given record, so they are good only as long as that
// record lives.
std::vector<const PuppetPicture*> EveryPicture(const PuppetRecord& r) {
  std::vector<const PuppetPicture*> all = {&r.photoFrame};
  for (const PuppetSprite* s :
       {&r.body, &r.gestures[0], &r.gestures[1], &r.poseSheet, &r.mouthSheet, &r.attentionEyes, &r.closedEyes}) {
    all.push_back(&s->picture);
    all.push_back(&s->mask);
  }
  return all;
}

// Loading a seat reads sizes but decodes nothing. The first call of Image decodes one picture, and
// later calls return the same object.
TEST_F(PlayersTest, PicturesAreDecodedOnceWhenFirstAskedFor) {
  data.Install({"plaTov.dll"});
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaTov.dll"));
  const PuppetRecord& record = players.GetPuppet(3);
  for (const PuppetPicture* p : EveryPicture(record)) EXPECT_FALSE(p->IsDecoded());

  std::string error;
  // The file is opened a second time, apart from the seat, to have the raw bitmaps for comparison.
  const auto module = reviva::res::ResourceModule::Open(data.Path() + "/plaTov.dll", &error);
  ASSERT_TRUE(module) << error;
  const QImage& body = record.body.picture.Image();
  EXPECT_TRUE(record.body.picture.IsDecoded());
  // Seat 3 has offset 2, so its body is bitmap 5000 + 2 and its mask the one after it, 5003.
  EXPECT_EQ(body, DibToPicture(module->Bitmap(5002)));
  EXPECT_EQ(body.size(), QSize(record.body.picture.width(), record.body.picture.height()));
  EXPECT_EQ(&record.body.picture.Image(), &body) << "decoded once";
  EXPECT_EQ(record.body.mask.Image().format(), QImage::Format_Indexed8);
  EXPECT_EQ(record.body.mask.Image(), DibToMask(module->Bitmap(5003)));

  // A copy of the record shares what either of them decodes.
  const PuppetRecord copy = record;
  EXPECT_EQ(copy.body.picture.Image().cacheKey(), body.cacheKey());
  EXPECT_FALSE(record.gestures[1].picture.IsDecoded());
  // Decoding goes through the copy on purpose: the original reported this picture as not decoded a
  // line earlier and must report it as decoded afterwards.
  EXPECT_FALSE(copy.gestures[1].picture.Image().isNull());
  EXPECT_TRUE(record.gestures[1].picture.IsDecoded());
}

// What was not drawn yet is gone with the plug-in, or with its file rewritten meanwhile.
TEST_F(PlayersTest, PicturesOfAGoneOrChangedPlugInAreEmpty) {
  data.Install({"plaTov.dll", "plaRix.dll"});
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
  ASSERT_FALSE(players.LoadPlayerPlugin(4, "plaRix.dll"));
  // Decodes one picture of seat 2 before the unload. The last check needs it, because what is
  // decoded stays while the rest can no longer be fetched.
  EXPECT_FALSE(players.GetPuppet(2).body.mask.Image().isNull());
  // Two ways to lose the source: seat 2 gives up its plug-in, seat 4 keeps it but finds other
  // contents in the file.
  players.UnloadPlayerPlugin(2);
  data.Write("plaRix.dll", QByteArray("changed on disk"));
  for (const Seat seat : {Seat(2), Seat(4)}) {
    SCOPED_TRACE(seat);
    const PuppetRecord& record = players.GetPuppet(seat);
    EXPECT_TRUE(record.body.picture.Image().isNull());
    EXPECT_FALSE(record.body.picture.isNull()) << "its size stays known";
    // The calls only have to return. Their results are not compared, since the body mask of seat 2
    // is still there and a check for empty pictures would fail on it.
    for (const PuppetPicture* p : EveryPicture(record)) (void)p->Image();
  }
  EXPECT_FALSE(players.GetPuppet(2).body.mask.Image().isNull()) << "decoded before the unload";
}

// "./plaTov.dll" would lead to the installed file, yet it is refused because it is a path and not
// a plain name. Case does not matter, and the record takes the spelling found on disk.
TEST_F(PlayersTest, OnlyInstalledPlugInsOfOneNameAreLoaded) {
  data.Install({"plaTov.dll"});
  for (const char* name : {"../plaTov.dll", "./plaTov.dll", "plaTov.dll/", "plaGone.dll", "", "Plug Ins\\HF Sam"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(players.LoadPlayerPlugin(4, name));
    EXPECT_FALSE(players.GetPuppet(4).HasLibrary());
  }
  EXPECT_FALSE(players.LoadPlayerPlugin(4, "PLATOV.DLL"));
  EXPECT_EQ(players.GetPuppetFile(4), "plaTov.dll");
}

// The seat can still say which file it had after the library is gone, so a kept name does not mean
// a loaded character. HasLibrary tells the two apart.
TEST_F(PlayersTest, UnloadReleasesTheLibraryAndKeepsTheName) {
  data.Install({"plaRix.dll"});
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaRix.dll"));
  players.UnloadPlayerPlugin(3);
  EXPECT_FALSE(players.GetPuppet(3).HasLibrary());
  EXPECT_EQ(players.GetPuppetFile(3), "plaRix.dll");
}

// The name goes in and the expected one comes out in its place. The folders flag says whether
// picture character folders are accepted, and the fallback may be null.
struct VerifyCase {
  const char* name;
  const char* fallback;
  bool folders;
  const char* expected;
};

// The order is the wanted name, then the fallback, then the first file. With "plaGone.dll" and
// "plaAlsoGone.dll" both absent, plaRix.dll wins because it sorts before plaTov.dll. The answer is
// true even when the name was replaced, so a caller who cares must compare names. Case and slashes
// are brought to the form in use: "Plug Ins/HF Sam" comes back with a backslash.
TEST_F(PlayersTest, VerifyFallsBackToTheDefaultThenToTheFirstPlugIn) {
  data.Install({"plaRix.dll", "plaTov.dll"});
  data.MakeFolder("Plug Ins/HF Sam");
  const VerifyCase cases[] = {
      {"plaTov.dll", "plaRix.dll", false, "plaTov.dll"},
      {"platov.DLL", "plaRix.dll", false, "plaTov.dll"},
      {"plaGone.dll", "plaRix.dll", false, "plaRix.dll"},
      {"../plaTov.dll", "plaRix.dll", false, "plaRix.dll"},
      {"plaGone.dll", "plaAlsoGone.dll", false, "plaRix.dll"},  // first in the folder
      {"plaGone.dll", nullptr, false, "plaRix.dll"},
      {"Plug Ins\\HF Sam", "plaTov.dll", true, "Plug Ins\\HF Sam"},
      {"Plug Ins/HF Sam", "plaTov.dll", true, "Plug Ins\\HF Sam"},
      {"Plug Ins\\HF Sam", "plaTov.dll", false, "plaTov.dll"},
      {"Plug Ins\\HF Nobody", "plaTov.dll", true, "plaTov.dll"},
      {"Plug Ins\\..\\HF Sam", "plaTov.dll", true, "plaTov.dll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    EXPECT_TRUE(players.VerifyPlayerPlugin(name, c.fallback, c.folders));
    EXPECT_EQ(name, c.expected);
  }
  EXPECT_TRUE(messages.empty());
}

// With nothing installed there is no third choice left. The message names the fallback and not the
// name that was asked for.
TEST_F(PlayersTest, VerifyWithoutAnyPlugInTellsAndAnswersFalse) {
  std::string name = "plaTov.dll";
  EXPECT_FALSE(players.VerifyPlayerPlugin(name, "plaBem.dll", false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], PlayerPluginNotFoundText("plaBem.dll"));
  EXPECT_NE(messages[0].find("try to start Pemry's Reviva again."), std::string::npos);
}

// A resource that is missing or has too few numbers gives an empty rectangle, false or zero
// instead of an error, so callers cannot tell "absent" from "zero" by the value.
TEST(PuppetReaders, ReadRectanglesFlagsAndColours) {
  std::string error;
  const auto module = reviva::res::ResourceModule::Open(kFixtures + "/plaHalf.dll", &error);
  ASSERT_TRUE(module) << error;
  EXPECT_EQ(TfrmPlayers::ReadPuppetRect(*module, 5000), (Rect{1, 31, 218, 366}));
  EXPECT_EQ(TfrmPlayers::ReadPuppetRect(*module, 5002), Rect{});  // three numbers
  EXPECT_EQ(TfrmPlayers::ReadPuppetRect(*module, 5004), Rect{});  // missing
  EXPECT_TRUE(TfrmPlayers::ReadPuppetFlag(*module, 5100));
  EXPECT_FALSE(TfrmPlayers::ReadPuppetFlag(*module, 5102));
  EXPECT_FALSE(TfrmPlayers::ReadPuppetFlag(*module, 5104));
  EXPECT_FALSE(TfrmPlayers::ReadPuppetFlag(*module, 5106));
  // The three parts 10, 20 and 30 go into the second, third and top byte, and the lowest byte
  // stays 0: 0x1E140A00.
  EXPECT_EQ(TfrmPlayers::ReadPuppetColour(*module, 6600), (10u << 8) | (20u << 16) | (30u << 24));
  EXPECT_EQ(TfrmPlayers::ReadPuppetColour(*module, 6602), 0u);
}

// Seats 2 and 3 have offsets 0 and 2, and any other tried number, even 1 or 9, ends at the record
// of seat 4 with offset 4. The start value -1 shows that the 0 for seat 2 was really written.
TEST(PuppetSeats, SeatsMapToTheirPositions) {
  TfrmPlayers players;
  int off = -1;
  EXPECT_EQ(&players.GetPuppet(2, &off), &players.GetPuppet(2));
  EXPECT_EQ(off, 0);
  players.GetPuppet(3, &off);
  EXPECT_EQ(off, 2);
  for (Seat seat : {Seat(4), Seat(1), Seat(9)}) {
    players.GetPuppet(seat, &off);
    EXPECT_EQ(off, 4);
    EXPECT_EQ(&players.GetPuppet(seat), &players.GetPuppet(4));
  }
  // These names are in the records before any folder is set or plug-in loaded, so a file name
  // alone does not prove that a character is there.
  EXPECT_EQ(players.GetPuppetFile(2), "dllbem.dll");
  EXPECT_EQ(players.GetPuppetFile(3), "");
  EXPECT_EQ(players.GetPuppetFile(4), "dllrix.dll");
}

}  // namespace
