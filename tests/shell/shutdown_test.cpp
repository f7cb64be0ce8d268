#include "shutdown.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "recordingsteps.h"

namespace {

TEST(Shutdown, ClosesInOrder) {
  RecordingSteps steps;
  RunFormClose(steps, false);
  const std::vector<std::string> expected = {
      "network",       "save",          "stop sounds",   "quit sound", "wait 10", "unload location",
      "unload seat 2", "unload seat 3", "unload seat 4", "screen",     "bubbles", "sound off"};
  EXPECT_EQ(steps.calls, expected);
}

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
  EXPECT_EQ(FindSiblingProgram(folder, "pemrygin"), "");
  EXPECT_EQ(FindSiblingProgram(folder, "pemrycribbage"), "");
  EXPECT_EQ(FindSiblingProgram(folder, "../pemryspades"), "");
  EXPECT_EQ(FindSiblingProgram(folder, "/bin/sh"), "");
  EXPECT_EQ(SiblingNotFoundText("pemrygin"),
            "We're sorry, but we could not find the pemrygin application.\nPlease try reinstalling the card "
            "table package, or visit\nhttps://www.quenderly.example/ for more assistance.");
}

}  // namespace
