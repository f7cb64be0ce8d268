/*
 * Checks how wanted names become characters in the seats and a location on the table, and how
 * often the table is refreshed for it. Names are looked up in lists that RefreshPlayerLists reads
 * from the data folder, so it has to run after files are installed. Changes reach the rest of the
 * program through the callbacks of a Host, which the tests replace with counters. Begin and end
 * calls bracket several changes into one refresh, with the depth kept in a global. The last two
 * tests cover the free functions for names, cache slots and genders.
 */
#include "plugins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datafolder.h"
#include "gamestate.h"
#include "players.h"
#include "plugnames.h"
#include "random.h"
#include "resetfortests.h"
#include "toldmessages.h"

namespace {

// The counters tell how often a callback ran, and location plays the part of the loaded location
// file. The callbacks point back into this fixture. TfrmPlugIns is built on players, which
// therefore has to be declared first.
struct PlugInsTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  TfrmPlugIns plugIns{players};
  int redraws = 0;
  int menus = 0;
  int pads = 0;
  int composes = 0;
  std::string location = "locLunaford.dll";
  std::vector<std::string> switches;

  void SetUp() override {
    // The depth is global and would outlast a test that stops inside a bracket. The next test
    // would then wait in vain for its redraws, which is why TearDown clears it too.
    gPlugInUpdateDepth = 0;
    players.SetFolder(data.Path());
    TfrmPlugIns::Host host;
    host.updateMenus = [this] { ++menus; };
    host.redrawTable = [this] { ++redraws; };
    host.updateScorePad = [this] { ++pads; };
    host.composeTableBackground = [this] { ++composes; };
    host.currentLocationFile = [this] { return location; };
    // Stands in for a real switch: it notes the file and makes it the current one. Without that
    // second step, asking again for the loaded location would look like a change.
    host.switchLocation = [this](const std::string& file) {
      switches.push_back(file);
      location = file;
      return false;
    };
    plugIns.SetHost(host);
  }
  void TearDown() override { gPlugInUpdateDepth = 0; }
  // The files must be there before the lists are read; a plug-in added later stays unknown until
  // the next refresh.
  void InstallAll() {
    data.Install(kAllPlayerPlugIns);
    plugIns.RefreshPlayerLists();
  }
};

// Six files are found but five are offered, as plaUmbrix.dll has no display name. PlaFile and
// PlaNames run side by side, so one index gives both the file and its name.
TEST_F(PlugInsTest, TheAddPlayerListLeavesOutPlugInsWithoutADisplayName) {
  InstallAll();
  EXPECT_EQ(plugIns.FilePla().size(), 6u);
  const std::vector<std::string> listed = {"plaBem.dll", "plaGlimmet_Gal.dll", "plaGlimmet_Guy.dll", "plaRix.dll",
                                           "plaTov.dll"};
  EXPECT_EQ(plugIns.PlaFile(), listed);
  const std::vector<std::string> names = {"Bem", "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"};
  EXPECT_EQ(plugIns.PlaNames(), names);
}

// The name is replaced in place by the file on disk. plaUmbrix.dll resolves by file name although
// the list of offered players leaves it out.
TEST_F(PlugInsTest, ResolvesFilesFileNamesAndDisplayNames) {
  InstallAll();
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"plaTov.dll", "plaTov.dll"},          {"PLARIX.DLL", "plaRix.dll"}, {"Glimmet Guy", "plaGlimmet_Guy.dll"},
      {"glimmet gal", "plaGlimmet_Gal.dll"}, {"Bem", "plaBem.dll"},        {"plaUmbrix.dll", "plaUmbrix.dll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    EXPECT_TRUE(plugIns.ResolvePuppetPlugIn(name));
    EXPECT_EQ(name, c.file);
  }
}

// False means that the name was unknown, yet it now holds a usable file. The random source is
// fixed, so draws 0 to 4 must give the five listed files in order: draw 2 gives
// plaGlimmet_Guy.dll.
TEST_F(PlugInsTest, AnUnknownNameGetsARandomListedSubstitute) {
  InstallAll();
  for (const char* unknown : {"Nobody", "???", "../plaTov.dll", "plaTov.dll\x01", "Plug Ins\\HF Sam"}) {
    for (int draw = 0; draw < 5; ++draw) {
      SCOPED_TRACE(std::string(unknown) + " draw " + std::to_string(draw));
      reviva::SetRandomSource([draw] { return draw; });
      std::string name = unknown;
      EXPECT_FALSE(plugIns.ResolvePuppetPlugIn(name));
      EXPECT_EQ(name, plugIns.PlaFile()[size_t(draw)]);
    }
  }
}

// Draws far beyond the list, such as 1000, must still end at index 0 when one file is listed.
TEST_F(PlugInsTest, WithOneListedFileTheSubstituteIsAlwaysIt) {
  data.Install({"plaTov.dll", "plaUmbrix.dll"});
  plugIns.RefreshPlayerLists();
  for (int draw : {0, 1, 7, 1000}) {
    reviva::SetRandomSource([draw] { return draw; });
    std::string name = "Nobody";
    EXPECT_FALSE(plugIns.ResolvePuppetPlugIn(name));
    EXPECT_EQ(name, "plaTov.dll");
  }
}

// The one installed file has no display name, so there is nothing to draw a substitute from. The
// name stays as it was and the seat stays empty.
TEST_F(PlugInsTest, AnEmptyListIsNeverRead) {
  data.Install({"plaUmbrix.dll"});
  plugIns.RefreshPlayerLists();
  ASSERT_TRUE(plugIns.PlaFile().empty());
  std::string name = "Nobody";
  EXPECT_FALSE(plugIns.ResolvePuppetPlugIn(name));
  EXPECT_EQ(name, "Nobody");
  EXPECT_FALSE(plugIns.ChangePuppetPlugIn(2, "Nobody"));
  EXPECT_FALSE(players.GetPuppet(2).HasLibrary());
}

TEST_F(PlugInsTest, SetSeatPuppetWithTheSeatsFileDoesNotReload) {
  InstallAll();
  ASSERT_FALSE(plugIns.SetSeatPuppet(3, "plaRix.dll"));
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(composes, 1);
  EXPECT_EQ(pads, 1);
  // Decoded now, because a picture first asked for after the file is rewritten would be empty. The
  // rewritten file would also make a reload show, as the picture could not stay the same.
  const qint64 body = players.GetPuppet(3).body.picture.Image().cacheKey();
  data.Write("plaRix.dll", "changed on disk");
  EXPECT_FALSE(plugIns.SetSeatPuppet(3, "plaRix.dll"));
  EXPECT_EQ(players.GetPuppet(3).body.picture.Image().cacheKey(), body);
  EXPECT_EQ(redraws, 1);
}

// When the host offers redrawSeat, it takes the place of the full redraw and the new background,
// and it gets the area the old character covered. The first change passes an area without size,
// the second the extent Rix had. The score pad is still updated per change, so it counts 2.
TEST_F(PlugInsTest, ANewCharacterRedrawsItsSeatOnlyWhereBothStood) {
  InstallAll();
  std::vector<std::pair<Seat, Rect>> seats;
  TfrmPlugIns::Host host;
  host.redrawTable = [this] { ++redraws; };
  host.composeTableBackground = [this] { ++composes; };
  host.updateScorePad = [this] { ++pads; };
  // This host replaces the fixture's completely; callbacks not set here stay empty, and the
  // changes below have to work without them.
  host.redrawSeat = [&](Seat seat, const Rect& before) { seats.emplace_back(seat, before); };
  plugIns.SetHost(host);
  ASSERT_FALSE(plugIns.SetSeatPuppet(4, "plaRix.dll"));
  ASSERT_EQ(seats.size(), 1u);
  EXPECT_EQ(seats[0].first, 4);
  EXPECT_FALSE(HasArea(seats[0].second)) << "nobody stood there before";
  const Rect rix = players.GetPuppetExtent(4);
  ASSERT_TRUE(HasArea(rix));
  ASSERT_FALSE(plugIns.SetSeatPuppet(4, "plaTov.dll"));
  ASSERT_EQ(seats.size(), 2u);
  EXPECT_EQ(seats[1].second, rix);
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(composes, 0);
  EXPECT_EQ(pads, 2);
  // A load that fails leaves the old character, and the table, as they were.
  data.Write("plaBroken.dll", "not a plug-in");
  // Catches the message of the failing load that follows.
  ToldMessages told;
  EXPECT_TRUE(plugIns.SetSeatPuppet(4, "plaBroken.dll"));
  EXPECT_EQ(seats.size(), 2u);
  EXPECT_EQ(players.GetPuppetFile(4), "plaTov.dll");
}

// Three characters and one location change inside the bracket, but each counter ends at 1. The
// inner end only brings the depth from 2 to 1, so nothing is drawn until the outer end.
TEST_F(PlugInsTest, AnUpdateBracketRedrawsOnceAtTheEnd) {
  InstallAll();
  plugIns.BeginPlugInUpdate();
  EXPECT_TRUE(plugIns.ChangePuppetPlugIn(2, "Glimmet Gal"));
  plugIns.ChangePuppetPlugIn(3, "Tov");
  plugIns.ChangePuppetPlugIn(4, "Rix");
  plugIns.BeginPlugInUpdate();
  plugIns.ChangeLocationPlugIn("locHarbour.dll");
  plugIns.EndPlugInUpdate();
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(menus, 0);
  plugIns.EndPlugInUpdate();
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(pads, 1);
  EXPECT_EQ(players.GetPuppetFile(2), "plaGlimmet_Gal.dll");
  EXPECT_EQ(players.GetPuppetFile(3), "plaTov.dll");
  EXPECT_EQ(players.GetPuppetFile(4), "plaRix.dll");
  EXPECT_EQ(switches, std::vector<std::string>{"locHarbour.dll"});
}

// The two lists run side by side. "Back Porch" fits its file name with the underscore read as a
// space. "the harbour" fits no file name and is found by its display name, without regard to case.
// Lunaford was loaded at the start, but by the third call the Harbour is, so going back counts as
// a switch.
TEST_F(PlugInsTest, LocationsAreFoundByFileNameFirstThenByDisplayName) {
  plugIns.SetLocationLists({"locBack_Porch.dll", "locHarbour_Inn.dll", "locLunaford.dll"},
                           {"Back Porch", "The Harbour", "Lunaford"});
  plugIns.ChangeLocationPlugInByName("Back Porch");
  plugIns.ChangeLocationPlugInByName("the harbour");
  plugIns.ChangeLocationPlugInByName("Lunaford");
  plugIns.ChangeLocationPlugInByName("Nowhere");
  EXPECT_EQ(switches, (std::vector<std::string>{"locBack_Porch.dll", "locHarbour_Inn.dll", "locLunaford.dll"}));
  // Each switch outside a bracket refreshes; "Nowhere" and the loaded file change nothing.
  EXPECT_EQ(redraws, 3);
  plugIns.ChangeLocationPlugIn("locLunaford.dll");
  plugIns.ChangeLocationPlugIn("");
  EXPECT_EQ(switches.size(), 3u);
}

// The character in seat 2 is not in the offered list and gets a random one from it, so the test
// asks for membership and not for a certain file. The other seats keep theirs, and the whole check
// redraws once.
TEST_F(PlugInsTest, CheckingTheOpponentsReplacesThePlaceholderCharacter) {
  InstallAll();
  ASSERT_FALSE(players.LoadPlayerPlugin(2, "plaUmbrix.dll"));
  ASSERT_FALSE(players.LoadPlayerPlugin(3, "plaTov.dll"));
  ASSERT_FALSE(players.LoadPlayerPlugin(4, "plaBem.dll"));
  plugIns.CheckOpponentPlugins(false);
  const auto& listed = plugIns.PlaFile();
  EXPECT_NE(std::find(listed.begin(), listed.end(), players.GetPuppetFile(2)), listed.end());
  EXPECT_EQ(players.GetPuppetFile(3), "plaTov.dll");
  EXPECT_EQ(players.GetPuppetFile(4), "plaBem.dll");
  EXPECT_EQ(redraws, 1);
}

// For a path the folder that starts with "HF " gives the name, whatever follows it. Plug-in files
// lose "pla" and the ending, and underscores become spaces; "Other.dll" lacks the prefix and stays
// whole.
TEST(PlugInNames, DisplayAndShortNames) {
  struct Case {
    const char* file;
    const char* display;
  };
  for (const Case c : {Case{"Plug Ins\\HF Sam\\Left", "HF Sam"}, Case{"HF Sam", "HF Sam"}, Case{"plaBem.dll", "Bem"},
                       Case{"plaBig_Bob.dll", "Big Bob"}, Case{"plaNoDot", "NoDot"}}) {
    EXPECT_EQ(GetPlugInDisplayName(".", c.file), c.display) << c.file;
  }
  EXPECT_EQ(GetPlugInDisplayName("/nonexistent", "Other.dll"), "Other.dll");
  // The start value shows whether the argument was written. "HF " with nothing after it writes an
  // empty name, while a plug-in that is not there leaves "kept" alone.
  std::string shortName = "kept";
  GetPlugInShortName(".", "HF Rosalind", shortName);
  EXPECT_EQ(shortName, "Ros");
  GetPlugInShortName(".", "HF ", shortName);
  EXPECT_EQ(shortName, "");
  shortName = "kept";
  GetPlugInShortName("/nonexistent", "plaGone.dll", shortName);
  EXPECT_EQ(shortName, "kept");
  EXPECT_TRUE(IsHFPuppet("Plug Ins\\HF Sam"));
  EXPECT_FALSE(IsHFPuppet("plaHF.dll"));
  EXPECT_EQ(SeatToCacheSlot(2), 0);
  EXPECT_EQ(SeatToCacheSlot(3), 1);
  EXPECT_EQ(SeatToCacheSlot(4), 2);
  // Seat 1 falls to slot 0 here, whereas GetPuppet sends it to the last record.
  EXPECT_EQ(SeatToCacheSlot(1), 0);
}

// The answers seen are 1 for Rix and Gal, 2 for Tov and Guy, and 4 for Bem, whose gender is
// private. Looking up by name gives 1 for plaStranger.dll, which is not installed, so that answer
// can also mean "not known".
TEST(PlugInNames, GendersByWordThenByName) {
  DataFolder data;
  data.Install(kAllPlayerPlugIns);
  EXPECT_EQ(GetPuppetGenderByName(data.Path(), "plaGlimmet_Guy.dll"), 2);
  EXPECT_EQ(GetPuppetGenderByName(data.Path(), "plaTov.dll"), 2);
  EXPECT_EQ(GetPuppetGenderByName(data.Path(), "plaRix.dll"), 1);
  EXPECT_EQ(GetPuppetGenderByName(data.Path(), "plaStranger.dll"), 1);
  EXPECT_EQ(GetPuppetGenderByFile(data.Path(), "plaBem.dll"), 4);
  EXPECT_EQ(GetPuppetGenderByFile(data.Path(), "plaTov.dll"), 2);
  EXPECT_EQ(GetPuppetGenderByFile(data.Path(), "plaGlimmet_Gal.dll"), 1);
}

}  // namespace
