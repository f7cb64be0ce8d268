/*
 * Drives the loading and switching of location plug-ins and checks what follows from it: the
 * composed pictures, the two menus, the view setting, the names and the queued error messages.
 * Loading and switching return true on failure, so success reads as ASSERT_FALSE here. A load
 * checks the saved view against the views the plug-in has, and the menus and both pictures follow
 * the result. View ids start at 151, with kRandomView as a further choice where there are several
 * views. Pictures are probed at single pixels, since each fixture view has one flat colour.
 */
#include "location.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "fixturecolours.h"
#include "locationfiles.h"
#include "locationmenus.h"
#include "random.h"
#include "tablerig.h"

namespace {

// A table with both menus attached. The menus are declared before LocationMenus, which takes their
// addresses and therefore has to be destroyed first.
struct MenuRig : TableRig {
  QMenu locationMenu;
  QMenu viewMenu;
  LocationMenus menus{location, &locationMenu, &viewMenu};

  MenuRig() : TableRig("") {
    // The file list has to be set before the menu is built from it, and both are done before a
    // test loads its plug-in, so that the load finds items to check.
    menus.SetLocationFiles(ListLocationFiles(FixtureFolder()));
    menus.BuildLocationMenu();
  }

  QStringList ViewCaptions() const {
    QStringList captions;
    for (QAction* item : viewMenu.actions()) captions << item->text();
    return captions;
  }
  // Returns a list and not one caption, so a test also notices when two items are checked or none
  // is.
  QStringList CheckedViews() const {
    QStringList checked;
    for (QAction* item : viewMenu.actions())
      if (item->isChecked()) checked << item->text();
    return checked;
  }
  QStringList CheckedLocations() const {
    QStringList checked;
    for (QAction* item : locationMenu.actions())
      if (item->isChecked()) checked << item->text();
    return checked;
  }
};

}  // namespace

TEST(LocationFiles, ListsLocationPlugInsOfAnyCase) {
  const auto files = ListLocationFiles(FixtureFolder());
  // Sorted by character code, where capitals come before small letters: "LOCfoo.dll" stands first,
  // though by letters alone it would follow "locFixture.dll".
  const std::vector<std::string> expected = {"LOCfoo.dll",   "locBare.dll",    "locFixture.dll",
                                             "locGappy.dll", "locNoSheet.dll", "locOld_Town.dll"};
  EXPECT_EQ(files, expected);
}

// The search tries the wanted name, then the fallback name, then the first entry of the list. When
// a substitute is found it is written back into name, which is why name is set again before each
// call.
TEST(LocationFiles, FindLocationPluginFallsBack) {
  const std::string folder = FixtureFolder();
  const std::vector<std::string> list = {"locBare.dll", "locFixture.dll"};
  std::string name = "LOCFIXTURE.DLL";
  EXPECT_TRUE(FindLocationPlugin(folder, name, kDefaultLocationFile, list));
  EXPECT_EQ(name, "LOCFIXTURE.DLL") << "an existing file keeps its name in any case";
  name = "locGone.dll";
  EXPECT_TRUE(FindLocationPlugin(folder, name, "locGappy.dll", list));
  EXPECT_EQ(name, "locGappy.dll");
  name = "locGone.dll";
  EXPECT_TRUE(FindLocationPlugin(folder, name, "locAlsoGone.dll", list));
  EXPECT_EQ(name, "locBare.dll") << "the first entry of the list";
  name = "locGone.dll";
  // With no fallback name and an empty list there is nothing left to try.
  EXPECT_FALSE(FindLocationPlugin(folder, name, nullptr, {}));
  name = "../fixtures/locFixture.dll";
  EXPECT_FALSE(FindLocationPlugin(folder, name, nullptr, {})) << "only plain names are found";
  EXPECT_EQ(LocationNotFoundText("locX.dll"),
            "The location plugin \"locX.dll\" could not be found.  Please make sure it exists in "
            "the installation folder, and try to start Pemry's Reviva again.");
}

TEST(LocationPlugin, ThreeViewsWithRandom) {
  MenuRig rig;
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locFixture.dll"));
  // Despite its name the call gives the id of the last view, not a number of views: ids 151 to 153
  // give 153.
  EXPECT_EQ(rig.location.CountLocationViews(), 153);
  // View 151 has a name of its own in this plug-in; the other two get a caption made from their
  // id.
  EXPECT_EQ(rig.ViewCaptions(), (QStringList{"Harbour", "View 152", "View 153", "Random"}));
  EXPECT_EQ(rig.CheckedViews(), QStringList{"Harbour"});
  EXPECT_TRUE(rig.viewMenu.isEnabled());
  EXPECT_EQ(rig.CheckedLocations(), QStringList{"Fixture Town"});
  // The view is laid in at 529 = (20, 20) in both pictures.
  EXPECT_EQ(rig.Back(20, 20), fixture::kViewColour[0]);
  // The view is 40 x 30 from (20, 20), so (59, 49) is its last pixel and (60, 50) is felt again.
  EXPECT_EQ(rig.Back(59, 49), fixture::kViewColour[0]);
  EXPECT_EQ(rig.Back(60, 50), fixture::kFelt);
  EXPECT_EQ(rig.location.Buffer().CleanBackground().pixel(30, 30), fixture::kViewColour[0]);
}

TEST(LocationPlugin, ViewMenuClickRecomposesAndRedraws) {
  MenuRig rig;
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locFixture.dll"));
  int redraws = 0;
  rig.location.SetRedrawTable([&] { ++redraws; });
  // The items stand in id order, so index 2 is view 153 and index 3 is Random.
  rig.viewMenu.actions()[2]->trigger();
  EXPECT_EQ(rig.location.GetLocationViewSetting(), 153);
  EXPECT_EQ(rig.Back(20, 20), fixture::kViewColour[2]);
  EXPECT_EQ(rig.CheckedViews(), QStringList{"View 153"});
  EXPECT_EQ(redraws, 1);
  rig.viewMenu.actions()[3]->trigger();
  EXPECT_EQ(rig.location.GetLocationViewSetting(), kRandomView);
  EXPECT_EQ(rig.CheckedViews(), QStringList{"Random"});
  // The callback refers to redraws, which is destroyed before rig, so it is taken off first.
  rig.location.SetRedrawTable(nullptr);
}

TEST(LocationPlugin, RandomViewIsDrawnAtEveryComposition) {
  TableRig rig;
  rig.location.SetLocationViewSetting(kRandomView);
  int32_t draw = 0;
  // The source returns the loop variable by reference, so each pass composes with another number.
  reviva::SetRandomSource([&] { return draw; });
  for (draw = 0; draw < 6; ++draw) {
    rig.location.ComposeTableBackground();
    // Random stays the setting; the id actually drawn has to be asked for separately. It must lie
    // in range and match the colour on the table.
    const int16_t id = rig.location.ComposedViewId();
    ASSERT_GE(id, 151);
    ASSERT_LE(id, 153);
    EXPECT_EQ(rig.Back(20, 20), fixture::kViewColour[id - 151]);
  }
  // The source is shared by the whole program and refers to a local variable, so it must not
  // outlast this test.
  reviva::SetRandomSource(nullptr);
}

TEST(LocationPlugin, GapEndsTheViewList) {
  MenuRig rig;
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locGappy.dll"));
  EXPECT_EQ(rig.location.CountLocationViews(), 152);
  EXPECT_EQ(rig.ViewCaptions(), (QStringList{"View 151", "View 152", "Random"}));
}

TEST(LocationPlugin, OneViewHasNoRandomAndKeepsASavedRandomChoice) {
  MenuRig rig;
  rig.location.SetLocationViewSetting(kRandomView);
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locOld_Town.dll"));
  EXPECT_EQ(rig.ViewCaptions(), QStringList{"View 151"});
  // The menu has no Random item to check, yet the setting stays, so the choice works again in a
  // location with several views.
  EXPECT_EQ(rig.location.GetLocationViewSetting(), kRandomView);
  EXPECT_TRUE(rig.CheckedViews().isEmpty());
  EXPECT_EQ(rig.Back(20, 20), fixture::kViewColour[0]);
  EXPECT_EQ(rig.CheckedLocations(), QStringList{"Old_Town"});
  EXPECT_EQ(rig.location.GetLocationDisplayName(), "Old Town");
}

TEST(LocationPlugin, SavedChoicesAreCheckedAgainstThePlugIn) {
  struct Case {
    const char* plugIn;
    int16_t saved;
    int16_t expected;
  };
  // An id outside the plug-in's views becomes 151, the first one: both 160 and 100 do. An existing
  // id and the random choice of -1 are kept. Without any views the setting becomes 0, whatever was
  // saved.
  const Case cases[] = {
      {"locGappy.dll", 160, 151}, {"locGappy.dll", 100, 151}, {"locGappy.dll", 152, 152}, {"locGappy.dll", 0, 151},
      {"locGappy.dll", -1, -1},   {"locBare.dll", 152, 0},    {"locBare.dll", -1, 0},     {"locFixture.dll", 153, 153},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plugIn) + " " + std::to_string(c.saved));
    // A new table for each case, so that no setting is carried over from the one before.
    TableRig rig("");
    rig.location.SetLocationViewSetting(c.saved);
    ASSERT_FALSE(rig.location.LoadLocationPlugin(c.plugIn));
    EXPECT_EQ(rig.location.GetLocationViewSetting(), c.expected);
  }
}

TEST(LocationPlugin, NoViewsThenViewsAgain) {
  MenuRig rig;
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locFixture.dll"));
  ASSERT_FALSE(rig.location.SwitchLocationPlugin("locBare.dll"));
  EXPECT_EQ(rig.location.GetLocationViewSetting(), 0);
  EXPECT_TRUE(rig.viewMenu.actions().isEmpty());
  EXPECT_FALSE(rig.viewMenu.isEnabled());
  EXPECT_EQ(rig.Back(20, 20), fixture::kFelt) << "the background alone";
  ASSERT_FALSE(rig.location.SwitchLocationPlugin("locFixture.dll"));
  // The switch to a location without views replaced the setting by 0, so the way back starts at
  // the first view.
  EXPECT_EQ(rig.location.GetLocationViewSetting(), 151);
  EXPECT_TRUE(rig.viewMenu.isEnabled());
}

TEST(LocationPlugin, NamesAndTheCaseOfFileNames) {
  MenuRig rig;
  // The file is found in any case, but the name is kept as it was asked for. That decides the
  // display name: "locfoo.dll" is cut to "foo", while "LOCfoo.dll" gives the name "Foo Place".
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locfoo.dll"));
  EXPECT_EQ(rig.CheckedLocations(), QStringList{"Foo Place"}) << "the check ignores case";
  EXPECT_EQ(rig.location.GetLocationDisplayName(), "foo") << "begins with loc: from the name";
  ASSERT_FALSE(rig.location.SwitchLocationPlugin("LOCfoo.dll"));
  EXPECT_EQ(rig.location.GetLocationDisplayName(), "Foo Place") << "LOC is not loc";
  EXPECT_EQ(rig.location.GetLocationFileName(), "LOCfoo.dll");
  EXPECT_EQ(LocationMenuCaption(FixtureFolder(), "locOld_Town.dll"), "Old_Town");
  EXPECT_EQ(LocationDisplayName(FixtureFolder(), "locOld_Town.dll"), "Old Town");
  // Without a leading "loc" the file name is shown unchanged, ending included.
  EXPECT_EQ(LocationDisplayName(FixtureFolder(), "Fixture.dll"), "Fixture.dll");
}

TEST(LocationPlugin, FailuresKeepTheLoadedLocation) {
  TableRig rig;
  ASSERT_FALSE(rig.loadFailed);
  rig.location.TakePendingMessages();
  // QImage copies behave as values, so later drawing in the back buffer does not alter this one.
  const QImage before = rig.location.Buffer().BackBuffer();
  for (const char* bad : {"locNoSheet.dll", "locMissing.dll", "program_fixture.dll"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(rig.location.SwitchLocationPlugin(bad));
    EXPECT_TRUE(rig.location.IsLoaded());
    EXPECT_EQ(rig.location.GetLocationFileName(), "locFixture.dll");
    EXPECT_EQ(rig.location.CountLocationViews(), 153);
    EXPECT_EQ(rig.location.Buffer().BackBuffer(), before);
    const auto messages = rig.location.TakePendingMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Finding the text at position 0 means the message begins with it. The rest is left out of the
    // check because the current directory differs from machine to machine.
    EXPECT_EQ(messages[0].rfind(std::string("Error loading location plugin ") + bad + ". (current directory is /", 0),
              0u)
        << messages[0];
  }
}

TEST(LocationPlugin, FirstLoadFailsWithoutAPlugIn) {
  TableRig rig("");
  rig.location.SetLocationViewSetting(152);
  EXPECT_TRUE(rig.location.LoadLocationPlugin("locNoSheet.dll"));
  EXPECT_FALSE(rig.location.IsLoaded());
  EXPECT_EQ(rig.location.GetLocationViewSetting(), 152) << "a failed load keeps the saved view";
  EXPECT_EQ(rig.location.TakePendingMessages().size(), 1u);
}

TEST(LocationPlugin, OnlyTheFirstCompositionSetsTheWindowWidth) {
  TableRig rig("");
  std::vector<int> widths;
  // Connected before the load, because the first composition already happens there.
  QObject::connect(&rig.location, &TfrmLocation::clientWidthWanted, [&](int width) { widths.push_back(width); });
  ASSERT_FALSE(rig.location.LoadLocationPlugin("locFixture.dll"));
  ASSERT_FALSE(rig.location.SwitchLocationPlugin("locGappy.dll"));
  rig.location.ComposeTableBackground();
  // Three compositions have run, two by loading and one by hand, but the width was asked for once.
  EXPECT_EQ(widths, std::vector<int>{fixture::kTableWidth});
  EXPECT_EQ(FirstComposeFlag, 0);
}

TEST(LocationPlugin, CreditsPictureIsBlendedIntoBothPictures) {
  TableRig rig;
  // The flag is read while composing, so each change needs a new composition to show.
  gCreditsPictureShown = 1;
  rig.location.ComposeTableBackground();
  // White through grey 128 over the felt (0, 100, 0): 127, 100 + 77, 127.
  const QRgb blended = qRgb(127, 177, 127);
  EXPECT_EQ(rig.Back(160, 120), blended);
  EXPECT_EQ(rig.location.Buffer().CleanBackground().pixel(160, 120), blended);
  EXPECT_EQ(rig.Back(130, 100), blended) << "left = 160 - 30, top = 120 - 20";
  EXPECT_EQ(rig.Back(129, 100), fixture::kFelt);
  gCreditsPictureShown = 0;
  rig.location.ComposeTableBackground();
  EXPECT_EQ(rig.Back(160, 120), fixture::kFelt);
}

TEST(LocationPlugin, PassSoundPlaysCentred) {
  TableRig rig;
  std::vector<int> pans;
  size_t bytes = 0;
  rig.location.SetWavePlayer([&](const std::vector<uint8_t>& wave, int pan) {
    bytes = wave.size();
    pans.push_back(pan);
  });
  rig.location.LoadLocationSound(0);
  rig.location.LoadLocationSound(1);
  rig.location.LoadLocationSound(-1);
  // Three calls with different numbers lead to a single play, at pan 3.
  ASSERT_EQ(pans, std::vector<int>{3});
  // A plain WAV header takes 44 bytes, so a longer buffer also carries sample data.
  EXPECT_GT(bytes, 44u);
}
