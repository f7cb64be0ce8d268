/*
 * Points the settings at a temporary folder of the test's own and describes a single 1024 x 768
 * screen, then undoes this afterwards. The helpers open the two keys or read back the files that
 * the code under test left in that folder.
 */
#include "preferencesfixture.h"

#include <QDirIterator>
#include <QFile>

#include "gamestate.h"
#include "preferences.h"
#include "screenmode.h"
#include "settingsroot.h"

void PreferencesTest::SetUp() {
  // A failure here also skips the test body, so no key is written without a folder.
  ASSERT_TRUE(folder_.isValid());
  reviva::SetSettingsRoot(folder_.path().toStdString());
  reviva::SetDesktopSource([] { return reviva::DisplaySize{1024, 768}; });
  reviva::SetScreensSource([] { return std::vector<reviva::ScreenRect>{{0, 0, 1024, 768}}; });
}

void PreferencesTest::TearDown() {
  reviva::ResetScreenMode();
  reviva::SetSettingsRoot("");
}

std::unique_ptr<reviva::RegistryKey> PreferencesTest::GameKey() {
  return reviva::RegistryKey::Open(kGameKeyPath, true);
}

std::unique_ptr<reviva::RegistryKey> PreferencesTest::SharedKey() {
  return reviva::RegistryKey::Open(kSharedKeyPath, true);
}

std::vector<std::string> PreferencesTest::SettingsFiles() const {
  std::vector<std::string> files;
  // The iterator promises no sorted order, so callers should not rely on positions in the list.
  QDirIterator it(folder_.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files.push_back(it.next().toStdString());
  return files;
}

std::string PreferencesTest::AllSettingsText() const {
  std::string text;
  for (const std::string& path : SettingsFiles()) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened adds nothing and does not fail the test.
    if (file.open(QIODevice::ReadOnly)) text += file.readAll().toStdString();
  }
  return text;
}
