/*
 * Checks the defaults for plug-in files and the lengths to which stored names are cut.
 * ReadPlugInSettings returns the character and location files but puts the puppet file into
 * gMyPuppetFile, so the tests look in both places.
 */
#include "pluginsettings.h"

#include <gtest/gtest.h>

#include "preferences.h"
#include "preferencesfixture.h"

namespace {

TEST_F(PreferencesTest, PlugInFilesDefaultWithoutCreatingAKey) {
  gMyPuppetFile.clear();
  const reviva::PlugInSettings settings = reviva::ReadPlugInSettings();
  EXPECT_EQ(settings.characterFiles[2], "plaTov.dll");
  EXPECT_EQ(settings.characterFiles[3], "plaRix.dll");
  EXPECT_EQ(settings.characterFiles[4], "plaBem.dll");
  EXPECT_EQ(settings.locationFile, "locLunaford.dll");
  EXPECT_EQ(settings.locationView, 151);
  EXPECT_EQ(gMyPuppetFile, "plaBem.dll");
  EXPECT_TRUE(SettingsFiles().empty());
}

TEST_F(PreferencesTest, PlugInFilesAreCutToTheirBuffers) {
  // Each text is longer than its limit: 120 characters are cut to 99, and 300 to 255.
  GameKey()->WriteString("401", std::string(120, 'r'));
  GameKey()->WriteString("399", std::string(120, 'l'));
  SharedKey()->WriteString("20004", std::string(300, 'm'));
  const reviva::PlugInSettings settings = reviva::ReadPlugInSettings();
  EXPECT_EQ(settings.characterFiles[3], std::string(99, 'r'));
  EXPECT_EQ(settings.locationFile, std::string(99, 'l'));
  EXPECT_EQ(gMyPuppetFile, std::string(255, 'm'));
}

}  // namespace
