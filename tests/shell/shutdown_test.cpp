/*
 * Checks what the game does on closing and on switching to a sibling program. RunFormClose is run
 * on a recorder, so the order of its steps can be compared as a list of names. FindSiblingProgram
 * is tried on a temporary folder with one runnable and one plain file. The last test uses the real
 * GameShutdownSteps with a settings root that cannot be created, and collects the messages shown
 * to the player.
 */
#include "shutdown.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "gamewiring.h"
#include "preferencehost.h"
#include "preferences.h"
#include "programresources.h"
#include "quietwindows.h"
#include "recordingsteps.h"
#include "resetfortests.h"
#include "settingsroot.h"

namespace {

TEST(Shutdown, ClosesInOrder) {
  RecordingSteps steps;
  RunFormClose(steps, false);
  const std::vector<std::string> expected = {
      "network",       "save",          "stop sounds",   "quit sound", "wait 10", "unload location",
      "unload seat 2", "unload seat 3", "unload seat 4", "screen",     "bubbles", "sound off"};
  EXPECT_EQ(steps.calls, expected);
}

// Passing true leaves out both "quit sound" and the "wait 10" that follows it; the other steps
// keep their order.
TEST(Shutdown, SwitchingGamesPlaysNoQuitSound) {
  RecordingSteps steps;
  RunFormClose(steps, true);
  const std::vector<std::string> expected = {"network",       "save",          "stop sounds",   "unload location",
                                             "unload seat 2", "unload seat 3", "unload seat 4", "screen",
                                             "bubbles",       "sound off"};
  EXPECT_EQ(steps.calls, expected);
}

TEST(Shutdown, ASiblingStartsOnlyFromARunnableFileInTheFolder) {
  QTemporaryDir dir;
  const auto make = [&](const char* name, bool runnable) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (runnable) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  make("pemryspades", true);
  make("pemrygin", false);
  const std::string folder = dir.path().toStdString();
  EXPECT_EQ(FindSiblingProgram(folder, "pemryspades"), folder + "/pemryspades");
  // The file exists but has no execute permission, which counts the same as a missing one: an
  // empty result.
  EXPECT_EQ(FindSiblingProgram(folder, "pemrygin"), "");
  EXPECT_EQ(FindSiblingProgram(folder, "pemrycribbage"), "");
  EXPECT_EQ(FindSiblingProgram(folder, "../pemryspades"), "");
  // An absolute path gives nothing either, even where /bin/sh itself can be run.
  EXPECT_EQ(FindSiblingProgram(folder, "/bin/sh"), "");
  EXPECT_EQ(SiblingNotFoundText("pemrygin"),
            "We're sorry, but we could not find the pemrygin application.\nPlease try reinstalling the card "
            "table package, or visit\nhttps://www.quenderly.example/ for more assistance.");
}

// Keeps the messages in order instead of opening a dialog, which would wait for a click.
struct KeptMessages : ShellPrompts {
  void ShowMessage(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

// A folder that cannot be written loses the settings: the player hears of it, once a run,
// however often the game saves (a switch to a sibling saves, then its close saves again).
TEST(Shutdown, SettingsThatCannotBeSavedAreToldOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A plain file stands where the root needs a folder, so blocked/reviva cannot be created,
  // whatever rights the user running the tests has.
  QFile blocker(dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const std::string root = dir.filePath("blocked/reviva").toStdString();
  reviva::SetSettingsRoot(root);
  QWidget owner;
  QuietWindows windows;
  KeptMessages prompts;
  {
    GameWiring game(".", reviva::ProgramResources(), owner, windows, &prompts);
    reviva::PreferenceHost host;
    GameShutdownSteps steps(game, host);
    gStartUpComplete = 0;
    steps.SavePreferences();
    EXPECT_TRUE(prompts.told.empty()) << "a start-up that failed saves nothing on purpose";
    gStartUpComplete = 1;
    steps.SavePreferences();
    steps.SavePreferences();
    // Two failed saves have run by now, so a message for each would make the size 2. The assertion
    // also guards the reads of told[0] below.
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], SettingsNotSavedText(root));
    EXPECT_NE(prompts.told[0].find(root), std::string::npos);
  }
  // The block above has ended, so the game and its steps are gone before the root and the shared
  // state are put back for later tests.
  reviva::SetSettingsRoot("");
  reviva::ResetForTests();
}

}  // namespace
