// The intro movie's file: "Quenderly*.mov" in any case, the first by name without regard to case.
#include "moviefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fills a temporary folder, named after the process and removed after each test, with one-byte
// files and checks which names ListIntroMovies returns and in what order.
struct MovieFolder : testing::Test {
  fs::path folder = fs::temp_directory_path() / ("reviva-moviefiles-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
};

TEST_F(MovieFolder, MatchesTheNameInAnyCaseAndSortsWithoutRegardToCase) {
  for (const char* name : {"quenderlyB.mov", "QuenderlyC.MOV", "QUENDERLYa.mov", "Quenderly.mov", "intro.mov",
                           "Quenderly.mov.txt", "Quenderl.mov", "Quenderlyx.movie"})
    Touch(name);
  // The name fits the pattern, but a folder is not a movie file and must be left out.
  fs::create_directories(folder / "QuenderlyFolder.mov");
  // Plain byte order would put QUENDERLYa.mov first; ignoring case, the dot of Quenderly.mov sorts
  // before any letter.
  const std::vector<std::string> expected = {"Quenderly.mov", "QUENDERLYa.mov", "quenderlyB.mov", "QuenderlyC.MOV"};
  EXPECT_EQ(reviva::ListIntroMovies(folder.string()), expected);
}

TEST_F(MovieFolder, AFolderWithoutOneOrWithoutAccessListsNothing) {
  Touch("intro.mov");
  EXPECT_TRUE(reviva::ListIntroMovies(folder.string()).empty());
  EXPECT_TRUE(reviva::ListIntroMovies((folder / "missing").string()).empty());
}

}  // namespace
