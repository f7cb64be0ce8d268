/*
 * Gives each test a temporary folder of its own and points the settings root into it.
 */
#include "settingsfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settingsroot.h"

void SettingsFolderTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "reviva-settings-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  // One level down, so the root itself does not exist yet.
  root_ = pattern + "/config";
  reviva::SetSettingsRoot(root_);
}

void SettingsFolderTest::TearDown() {
  reviva::SetSettingsRoot({});
  std::error_code error;
  // With an error code, failed cleanup does not throw.
  std::filesystem::remove_all(std::filesystem::path(root_).parent_path(), error);
}

std::string SettingsFolderTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void SettingsFolderTest::WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}
