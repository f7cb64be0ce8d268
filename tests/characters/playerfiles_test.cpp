/*
 * Checks how player files are named, listed and looked up in a data folder, from a single name to
 * the sorted lists.
 */
#include "playerfiles.h"

#include <gtest/gtest.h>

#include "datafolder.h"

namespace {

// Both kinds of slash and control characters are refused. "...x" passes because just the exact
// names "." and ".." are special.
TEST(PlayerFiles, APlainNameIsOneEntry) {
  for (const char* good : {"plaTov.dll", "HF Sam", "a", "pla Tov.dll", "...x"})
    EXPECT_TRUE(reviva::IsPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "../plaTov.dll", "a/b", "a\\b", "pla\nTov.dll", "pla\x7f.dll", "\t"})
    EXPECT_FALSE(reviva::IsPlainFileName(bad)) << bad;
}

TEST(PlayerFiles, ListsOnlyPlayerPlugInFilesSorted) {
  DataFolder data;
  for (const char* name :
       {"plaTov.dll", "PLAzed.DLL", "plaA.dll", "locLunaford.dll", "notpla.dll", "plaTov.dll.bak", "pla.dll"})
    data.Write(name, "x");
  data.MakeFolder("plaFolder.dll");
  // The order is by bytes: "P" comes before "p", and "pla.dll" before "plaA.dll" because a dot
  // sorts before letters. The folder named like a plug-in is left out.
  const std::vector<std::string> expected = {"PLAzed.DLL", "pla.dll", "plaA.dll", "plaTov.dll"};
  EXPECT_EQ(reviva::ListPlayerFiles(data.Path()), expected);
  EXPECT_TRUE(reviva::ListPlayerFiles(data.Path() + "/missing").empty());
}

TEST(PlayerFiles, FindsListedNamesWithoutRegardToCase) {
  const std::vector<std::string> list = {"plaBem.dll", "plaTov.dll"};
  // The answer has the list's spelling, not the caller's.
  EXPECT_EQ(reviva::FindListedName(list, "PLATOV.dll"), "plaTov.dll");
  EXPECT_EQ(reviva::FindListedName(list, "plaRix.dll"), "");
  EXPECT_EQ(reviva::FindListedName({}, "plaTov.dll"), "");
}

}  // namespace

namespace {

// The "HF " start is matched without regard to case, and a missing "Plug Ins" folder gives an
// empty list.
TEST(PlayerFiles, ListsPictureCharacterFoldersOfPlugIns) {
  DataFolder data;
  data.MakeFolder("Plug Ins/HF Sam");
  data.MakeFolder("Plug Ins/hf rosalind");
  data.MakeFolder("Plug Ins/Cache");
  data.MakeFolder("HF Outside");
  data.Write("Plug Ins/HF File.jpg", "x");
  const std::vector<std::string> expected = {"HF Sam", "hf rosalind"};
  EXPECT_EQ(reviva::ListPictureCharacterFolders(data.Path()), expected);
  DataFolder empty;
  EXPECT_TRUE(reviva::ListPictureCharacterFolders(empty.Path()).empty());
}

}  // namespace
