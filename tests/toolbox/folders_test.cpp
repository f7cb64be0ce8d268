/*
 * Checks how folder kinds and file names become paths relative to the current directory, and which
 * folders are created on the way. The fixture moves the process into a new temporary folder, so
 * the results depend on nothing left on disk. Several tests preset the output string to "old" to
 * see whether a failed call touches it.
 */
#include "folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh temporary folder as the current directory.
class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and outer_ can be
    // set only afterwards.
    std::string pattern = (fs::temp_directory_path() / "reviva-folders-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    outer_ = pattern;
    // The tests run one level down, which leaves room for a file outside the current folder.
    fs::create_directory(outer_ / "data");
    fs::current_path(outer_ / "data");
  }
  void TearDown() override {
    // Leave the temporary folder before deleting it; the current directory is shared by the whole
    // process.
    fs::current_path(saved_);
    fs::remove_all(outer_);
  }
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  fs::path saved_;
  fs::path outer_;
};

TEST_F(Folders, PlayIsTheCurrentFolder) {
  std::string path;
  EXPECT_TRUE(FindFolder(kFolderPlay, path));
  EXPECT_EQ(path, ".");
}

TEST_F(Folders, PlugInsIsMadeWhenMissing) {
  std::string path;
  EXPECT_TRUE(FindFolder(kFolderPlug, path));
  EXPECT_EQ(path, "Plug Ins");
  EXPECT_TRUE(fs::is_directory("Plug Ins"));
  // The second call finds the folder already there, which must also count as success.
  EXPECT_TRUE(FindFolder(kFolderPlug, path));
}

TEST_F(Folders, CacheIsMadeInsideANewPlugIns) {
  std::string path;
  EXPECT_TRUE(FindFolder(kFolderHfpc, path));
  EXPECT_EQ(path, "Plug Ins/Cache");
  EXPECT_TRUE(fs::is_directory("Plug Ins/Cache"));
}

// A plain file named Plug Ins blocks both lookups, since Cache cannot be made beneath a file.
TEST_F(Folders, AFileInTheWayIsNotFound) {
  Touch("Plug Ins");
  std::string path;
  EXPECT_FALSE(FindFolder(kFolderPlug, path));
  EXPECT_FALSE(FindFolder(kFolderHfpc, path));
  EXPECT_FALSE(fs::exists("Plug Ins/Cache"));
}

// The two calls differ on failure: FindFolder empties the path, while FindFile leaves it alone.
TEST_F(Folders, AnUnknownKindIsEmptyAndNotFound) {
  std::string path = "old";
  EXPECT_FALSE(FindFolder(MakeFolderKind("XXXX"), path));
  EXPECT_EQ(path, "");
  path = "old";
  EXPECT_FALSE(FindFile(MakeFolderKind("XXXX"), "plaTov.dll", path));
  EXPECT_EQ(path, "old");
}

TEST_F(Folders, FindFileJoinsTheFolderAndTheName) {
  Touch("plaTov.dll");
  fs::create_directories("Plug Ins/Cache/HF Rix");
  std::string path = "old";
  EXPECT_TRUE(FindFile(kFolderPlay, "plaTov.dll", path));
  EXPECT_EQ(path, "./plaTov.dll");
  EXPECT_TRUE(FindFile(kFolderHfpc, "HF Rix", path));
  EXPECT_EQ(path, "Plug Ins/Cache/HF Rix");
  path = "old";
  EXPECT_FALSE(FindFile(kFolderPlay, "plaBem.dll", path));
  EXPECT_EQ(path, "old");
  // An empty name yields the folder itself, with no trailing slash.
  EXPECT_TRUE(FindFile(kFolderPlug, "", path));
  EXPECT_EQ(path, "Plug Ins");
}

TEST_F(Folders, NamesCannotReachOutsideTheFolder) {
  Touch(outer_ / "secret");
  fs::create_directories("Plug Ins/Cache/x");
  // Names such as "." and ".." lead to folders that exist, so they must be refused for their form
  // and not for being missing.
  for (const char* name : {"../secret", "..", ".", "x/../../../secret", "/etc/passwd", "x\\y"}) {
    std::string path = "old";
    EXPECT_FALSE(FindFile(kFolderHfpc, name, path)) << name;
    EXPECT_EQ(path, "old") << name;
  }
  std::string path;
  // The explicit length of 12 keeps the zero byte and the x after the ten visible characters in
  // the name.
  EXPECT_FALSE(FindFile(kFolderPlay, std::string_view("plaTov.dll\0x", 12), path));
}

TEST_F(Folders, FolderExistsOnlyForFolders) {
  fs::create_directory("HF Bob");
  Touch("file");
  std::string found = "old";
  EXPECT_TRUE(FolderExists("HF Bob", found));
  EXPECT_EQ(found, "HF Bob");
  found = "old";
  EXPECT_FALSE(FolderExists("file", found));
  EXPECT_FALSE(FolderExists("missing", found));
  EXPECT_FALSE(FolderExists("", found));
  EXPECT_EQ(found, "old");
}

}  // namespace
