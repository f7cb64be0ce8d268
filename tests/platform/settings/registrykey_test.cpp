/*
 * Checks a settings key that is kept as one INI file below a settings root folder, looking both at
 * what the key returns and at what lands on disk. The fixture names a root that does not exist yet
 * for each test, and many tests open the key a second time so that the answer comes from another
 * key than the one that wrote. Damaged and hand-written contents are put in place before the key
 * is opened, which tests reading apart from writing. Held writes follow a fixed order: hold,
 * write, commit. The last test does without the fixture and checks how the root is chosen from the
 * environment.
 */
#include "registrykey.h"

#include <sys/stat.h>

#include <filesystem>

#include "settingsfolder.h"
#include "settingsroot.h"

using reviva::RegistryKey;
using reviva::ValueType;

namespace {

// The last part has a dot of its own, so the file must be named by appending ".ini" to it;
// replacing what looks like an extension would give "1.ini".
constexpr const char* kGameKey = "Software\\Quenderly\\Reviva\\1.0";

// Starts at 1, which leaves out only the zero byte and gives 255 bytes, among them line breaks,
// quotes, the backslash and everything above 127. The counter is an int because an 8-bit one could
// never reach 256 and the loop would not end.
std::string AllBytes() {
  std::string text;
  for (int c = 1; c < 256; ++c) text.push_back(static_cast<char>(c));
  return text;
}

class RegistryKeyTest : public SettingsFolderTest {
 protected:
  // A fatal ASSERT cannot be used in a function that returns a value, so a null key is recorded as
  // a failure and still returned. A test that must not go on without a key has to assert that
  // itself.
  std::unique_ptr<RegistryKey> Create() {
    auto key = RegistryKey::Open(kGameKey, true);
    EXPECT_NE(key, nullptr);
    return key;
  }
  std::string File() const { return RegistryKey::KeyFilePath(kGameKey); }
};

TEST_F(RegistryKeyTest, KeyPathMapsToOneIniFileUnderTheRoot) {
  EXPECT_EQ(File(), root_ + "/Software/Quenderly/Reviva/1.0.ini");
  EXPECT_EQ(RegistryKey::KeyFilePath("Software\\Quenderly\\QOR\\1.0"), root_ + "/Software/Quenderly/QOR/1.0.ini");
}

// Empty parts (a leading, trailing or doubled backslash), "." and ".." are refused, and so is a
// forward slash. The slash needs its own check: split at backslashes, the last path has the part
// "Rev/../../x", which is not ".." but would still climb on disk.
TEST_F(RegistryKeyTest, PathsThatCouldLeaveTheFolderAreNotKeys) {
  for (const char* path : {"", "\\Software", "Software\\", "Software\\\\Reviva", "..\\x", "Software\\..\\..\\x",
                           "Software\\.", "a/b", "Software\\Rev/../../x"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(RegistryKey::KeyFilePath(path), "");
    EXPECT_EQ(RegistryKey::Open(path, true), nullptr);
    EXPECT_FALSE(RegistryKey::KeyExists(path));
  }
  // The refused paths were opened with create set, so this also shows that they are turned down
  // before a folder is made.
  EXPECT_FALSE(std::filesystem::exists(root_));
}

TEST_F(RegistryKeyTest, OpenWithoutCreateFindsOnlyExistingKeys) {
  EXPECT_EQ(RegistryKey::Open(kGameKey, false), nullptr);
  EXPECT_FALSE(RegistryKey::KeyExists(kGameKey));
  EXPECT_FALSE(std::filesystem::exists(root_)) << "opening without create must not make folders";

  ASSERT_NE(Create(), nullptr);
  EXPECT_TRUE(RegistryKey::KeyExists(kGameKey));
  // Creating a key makes its file at once, before any value is written; that is how an empty key
  // can be found again below.
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
  auto again = RegistryKey::Open(kGameKey, false);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->ValueNames().empty());
  EXPECT_EQ(again->Path(), kGameKey);
}

TEST_F(RegistryKeyTest, EveryTypeSurvivesARoundTrip) {
  const std::vector<int32_t> integers = {0, 1, -1, 100, INT32_MIN, INT32_MAX};
  // Most of these mean something to an INI reader: commas make lists, brackets open sections, "="
  // splits a line, and outer spaces may be trimmed. "i:5" looks like the file's own integer tag
  // and must still come back as a string.
  const std::vector<std::string> strings = {"",           "plaTov.dll",    "50,50,300", "a, b ,c",
                                            "line\nnext", "key=value",     "[General]", "  spaced  ",
                                            "\"quoted\"", "@ByteArray(x)", "i:5",       "back\\slash;semi#hash",
                                            AllBytes()};
  // An empty array, a lone zero byte, a short run and, filled in below, one array with each of the
  // 256 byte values.
  std::vector<std::vector<uint8_t>> bytes = {{}, {0}, {0x52, 0x45, 0x43, 0x54}};
  bytes.emplace_back();
  for (int b = 0; b < 256; ++b) bytes.back().push_back(static_cast<uint8_t>(b));

  {
    // The writing key lives only in this block, so it is destroyed before the file is opened again
    // and cannot help the reads below.
    auto key = Create();
    // The first digit of a name stands for the type and the rest is the index, so string 12 is
    // "212" and names of different types cannot clash.
    for (size_t i = 0; i < integers.size(); ++i) EXPECT_TRUE(key->WriteInteger("1" + std::to_string(i), integers[i]));
    for (size_t i = 0; i < strings.size(); ++i) EXPECT_TRUE(key->WriteString("2" + std::to_string(i), strings[i]));
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_TRUE(key->WriteBytes("3" + std::to_string(i), bytes[i]));
    EXPECT_TRUE(key->WriteString("gQSvServerIPAddress", "127.0.0.1"));
  }
  auto key = RegistryKey::Open(kGameKey, false);
  ASSERT_NE(key, nullptr);
  for (size_t i = 0; i < integers.size(); ++i) {
    EXPECT_EQ(key->Integer("1" + std::to_string(i)), integers[i]) << i;
    EXPECT_EQ(key->TypeOf("1" + std::to_string(i)), ValueType::Integer);
  }
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(key->String("2" + std::to_string(i)), strings[i]) << i;
    EXPECT_EQ(key->TypeOf("2" + std::to_string(i)), ValueType::String);
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Bytes can also answer nullopt, so the empty array at index 0 must really be stored.
    // ReadBytes with an empty default could not tell the two apart.
    EXPECT_EQ(key->Bytes("3" + std::to_string(i)), bytes[i]) << i;
    EXPECT_EQ(key->TypeOf("3" + std::to_string(i)), ValueType::Bytes);
  }
  EXPECT_EQ(key->ReadString("gQSvServerIPAddress", ""), "127.0.0.1");
  // 6 integers, 13 strings, 4 byte arrays and the address make 24 names; a value stored under an
  // extra helper name would show here.
  EXPECT_EQ(key->ValueNames().size(), integers.size() + strings.size() + bytes.size() + 1);
}

TEST_F(RegistryKeyTest, MissingValuesReadAsTheirDefaults) {
  auto key = Create();
  EXPECT_FALSE(key->Exists("150"));
  // The default is 1 and not 0, so a read that falls back to zero is caught.
  EXPECT_EQ(key->ReadInteger("150", 1), 1);
  EXPECT_EQ(key->ReadString("400", "plaTov.dll"), "plaTov.dll");
  EXPECT_EQ(key->ReadBytes("1413694802-31765", {1, 2}), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(key->TypeOf("150"), std::nullopt);
}

TEST_F(RegistryKeyTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  auto key = Create();
  ASSERT_TRUE(key->WriteString("150", "1"));
  ASSERT_TRUE(key->WriteInteger("400", 7));
  ASSERT_TRUE(key->WriteBytes("504", {1}));
  // The text "1" is not converted to a number: the read gives 42, neither 1 nor 0.
  EXPECT_EQ(key->ReadInteger("150", 42), 42);
  EXPECT_EQ(key->Bytes("150"), std::nullopt);
  EXPECT_EQ(key->ReadString("400", "plaTov.dll"), "plaTov.dll");
  EXPECT_EQ(key->ReadBytes("400", {}), std::vector<uint8_t>{});
  EXPECT_EQ(key->ReadString("504", "100,100"), "100,100");
  EXPECT_EQ(key->ReadInteger("504", -1), -1);
  // The value is still there, only not of the asked type.
  EXPECT_TRUE(key->Exists("150"));
}

TEST_F(RegistryKeyTest, OverwritingChangesTheType) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("20006", 5));
  ASSERT_TRUE(key->WriteString("20006", "x"));
  EXPECT_EQ(key->TypeOf("20006"), ValueType::String);
  // The type is kept with the value, not in the name, so the string takes the integer's place and
  // no second entry appears.
  EXPECT_EQ(key->ValueNames(), std::vector<std::string>{"20006"});
}

TEST_F(RegistryKeyTest, DeleteRemovesOnlyThatValue) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("112", 3));
  ASSERT_TRUE(key->WriteInteger("113", 4));
  EXPECT_TRUE(key->DeleteValue("112"));
  // Deleting a value that is not there counts as success, whether it was removed before or, like
  // "999", never written.
  EXPECT_TRUE(key->DeleteValue("112"));
  EXPECT_TRUE(key->DeleteValue("999"));
  auto reopened = RegistryKey::Open(kGameKey, false);
  EXPECT_FALSE(reopened->Exists("112"));
  EXPECT_EQ(reopened->ReadInteger("113", 0), 4);
  EXPECT_EQ(reopened->ValueNames(), std::vector<std::string>{"113"});
}

TEST_F(RegistryKeyTest, NamesThatAreNotOneIniKeyAreNeverStored) {
  auto key = Create();
  // In Qt's INI files a slash parts the section from the key, so "a/b" would end up as b in
  // section [a]. Such names are refused on writing and read as the default.
  for (const char* name : {"", "a/b", "a\\b"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(key->WriteInteger(name, 1));
    EXPECT_EQ(key->ReadInteger(name, 9), 9);
  }
  EXPECT_TRUE(key->ValueNames().empty());
}

// The content is a std::string because one case holds zero bytes. The name becomes the suffix of
// the test's name, where GoogleTest accepts only letters, digits and underscores.
struct DamagedCase {
  const char* name;
  std::string content;
};

// Takes the parameter interface alone, since RegistryKeyTest already brings the test base class;
// TestWithParam would bring it in a second time.
class DamagedFileTest : public RegistryKeyTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, SpoiledValuesReadAsDefaultsAndTheNextWriteHeals) {
  WriteFile(File(), GetParam().content);
  auto key = RegistryKey::Open(kGameKey, false);
  ASSERT_NE(key, nullptr);
  // The defaults differ from what the damaged files hold (5, "plaRix.dll", and "AQ==", which is
  // the single byte 1), so a value that slips through fails the test.
  EXPECT_EQ(key->ReadInteger("150", 1), 1);
  EXPECT_EQ(key->ReadString("400", "plaTov.dll"), "plaTov.dll");
  EXPECT_EQ(key->ReadBytes("504", {9}), std::vector<uint8_t>{9});
  // Whatever survives is a well-typed value; listing never fails.
  for (const auto& name : key->ValueNames()) EXPECT_TRUE(key->TypeOf(name).has_value()) << name;

  // Writes 0 where the default is 1, so the read after reopening can give 0 only if the value was
  // stored and the file can be parsed again.
  ASSERT_TRUE(key->WriteInteger("150", 0));
  auto healed = RegistryKey::Open(kGameKey, false);
  EXPECT_EQ(healed->ReadInteger("150", 1), 0);
}

// The binary case gives its length, as the string would otherwise end at its first zero byte and
// be empty. 4294967296 is 2^32: cut down to 32 bits it would be 0, but the expected answer is the
// default 1. In the broken section and unterminated quote cases even well-tagged lines must not be
// read.
INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedFileTest,
    ::testing::Values(DamagedCase{"binary", std::string("\x00\xff\xfe\x01[\x80\n\x00=\x00", 11)},
                      DamagedCase{"truncated", "[General]\n150=i:"},
                      DamagedCase{"brokenSection", "[Gen\n150=i:5\n400=s:plaRix.dll\n"},
                      DamagedCase{"untagged", "[General]\n150=5\n400=plaRix.dll\n504=AQ==\n"},
                      DamagedCase{"unknownTag", "[General]\n150=x:5\n400=q:plaRix.dll\n"},
                      DamagedCase{"notANumber", "[General]\n150=i:abc\n"},
                      DamagedCase{"outOfRange", "[General]\n150=i:4294967296\n"},
                      DamagedCase{"badBase64", "[General]\n504=b:!!not base64!!\n"},
                      DamagedCase{"qtVariant", "[General]\n150=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6garbage)\n"},
                      DamagedCase{"unterminatedQuote", "[General]\n150=\"i:5\n400=s:x\n"}, DamagedCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryKeyTest, GoodLinesOfAPartlyDamagedFileStillRead) {
  // The spoiled number and the line of control bytes stand between good lines, so 403 shows that
  // reading goes on after them. Each default differs from the stored value.
  WriteFile(File(), "[General]\n150=i:0\n102=i:zz\n400=s:plaRix.dll\n\x01\x02\x03\n403=i:-1\n");
  auto key = RegistryKey::Open(kGameKey, false);
  EXPECT_EQ(key->ReadInteger("150", 1), 0);
  EXPECT_EQ(key->ReadInteger("102", 100), 100);
  EXPECT_EQ(key->ReadString("400", "plaTov.dll"), "plaRix.dll");
  EXPECT_EQ(key->ReadInteger("403", 151), -1);
}

TEST_F(RegistryKeyTest, AHandEditedListReadsAsItsText) {
  // Qt's INI reader splits a value at unquoted commas into a list, so the text has to be put
  // together again, with its commas and without the tag.
  WriteFile(File(), "[General]\n133=s:50,50,300\n");
  auto key = RegistryKey::Open(kGameKey, false);
  EXPECT_EQ(key->ReadString("133", ""), "50,50,300");
}

TEST_F(RegistryKeyTest, AMissingRootFolderIsMadeOnCreate) {
  // The fixture makes only the temporary folder above the root, so the root itself is still
  // missing here.
  EXPECT_FALSE(std::filesystem::exists(root_));
  auto key = Create();
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->WriteInteger("150", 0));
}

TEST_F(RegistryKeyTest, AnUnwritableFolderReadsAsDefaultsAndNeverThrows) {
  // A plain file where the folder should be: nothing can be made under it, even by root.
  WriteFile(root_ + "/Software", "not a folder");
  // Failure is a null key in both modes and not an exception, so a caller has to test the pointer
  // before reading.
  EXPECT_EQ(RegistryKey::Open(kGameKey, true), nullptr);
  EXPECT_EQ(RegistryKey::Open(kGameKey, false), nullptr);
  EXPECT_FALSE(RegistryKey::KeyExists(kGameKey));
}

TEST_F(RegistryKeyTest, AWriteFailsCleanlyWhenTheFolderVanishes) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("150", 0));
  std::filesystem::remove_all(root_ + "/Software/Quenderly/Reviva");
  // A plain file takes the folder's name because a folder that is merely missing could be made
  // again by the write.
  WriteFile(root_ + "/Software/Quenderly/Reviva", "not a folder");
  EXPECT_FALSE(key->WriteInteger("102", 100));
  // Once the folder is back, writing works again.
  std::filesystem::remove(root_ + "/Software/Quenderly/Reviva");
  std::filesystem::create_directories(root_ + "/Software/Quenderly/Reviva");
  // The INI file went with the folder, so a key opened long before has to write a new one.
  EXPECT_TRUE(key->WriteInteger("109", 0));
  EXPECT_EQ(RegistryKey::Open(kGameKey, false)->ReadInteger("109", 5), 0);
}

TEST_F(RegistryKeyTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFiles) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("150", 0));
  struct stat before {};
  ASSERT_EQ(::stat(File().c_str(), &before), 0);
  ASSERT_TRUE(key->WriteString("400", "plaRix.dll"));
  struct stat after {};
  ASSERT_EQ(::stat(File().c_str(), &after), 0);
  // A new file renamed over the old one, not the old one rewritten in place.
  EXPECT_NE(before.st_ino, after.st_ino);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(File()).parent_path())) {
    entries.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"1.0.ini"});
}

// Gives 0 when the file cannot be examined. The word struct is needed because the function stat
// hides the type of the same name.
ino_t Inode(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Held writes read back through their key at once, reach the file together in one replace at
// the commit, and until then the file is what it was.
TEST_F(RegistryKeyTest, HeldWritesReachTheFileTogetherInOneReplace) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("150", 1));
  ASSERT_TRUE(key->WriteString("gone", "soon"));
  // Contents and inode are both noted, since a rewrite with the same bytes would show only in the
  // inode.
  const std::string before = ReadFile(File());
  const ino_t inode = Inode(File());
  key->HoldWrites();
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(key->WriteInteger(std::to_string(1000 + i), i));
  EXPECT_TRUE(key->WriteInteger("150", 0));
  EXPECT_TRUE(key->WriteString("400", "plaRix.dll"));
  EXPECT_TRUE(key->DeleteValue("gone"));
  EXPECT_FALSE(key->WriteInteger("a/b", 1)) << "still never stored";
  EXPECT_EQ(key->ReadInteger("150", 5), 0);
  EXPECT_EQ(key->ReadString("400", ""), "plaRix.dll");
  EXPECT_FALSE(key->Exists("gone"));
  // The 40 names from 1000 to 1039, "150" and "400" make 42; "gone" is deleted and "a/b" was
  // refused.
  EXPECT_EQ(key->ValueNames().size(), 42u);
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(Inode(File()), inode);
  EXPECT_EQ(RegistryKey::Open(kGameKey, false)->ReadInteger("150", 5), 1) << "another key sees the file";

  EXPECT_TRUE(key->CommitWrites());
  EXPECT_NE(Inode(File()), inode);
  const auto fresh = RegistryKey::Open(kGameKey, false);
  EXPECT_EQ(fresh->ReadInteger("150", 5), 0);
  EXPECT_EQ(fresh->ReadInteger("1039", 0), 39);
  EXPECT_EQ(fresh->ReadString("400", ""), "plaRix.dll");
  EXPECT_FALSE(fresh->Exists("gone"));
  // Committed, writes go straight to the file again.
  const ino_t committed = Inode(File());
  EXPECT_TRUE(key->WriteInteger("102", 100));
  EXPECT_NE(Inode(File()), committed);
  EXPECT_TRUE(key->CommitWrites()) << "nothing held";
}

TEST_F(RegistryKeyTest, AFailedCommitSaysSoAndKeepsNoneOfTheHeldWrites) {
  auto key = Create();
  ASSERT_TRUE(key->WriteInteger("150", 1));
  key->HoldWrites();
  key->WriteInteger("150", 0);
  key->WriteInteger("102", 100);
  std::filesystem::remove_all(root_ + "/Software/Quenderly/Reviva");
  WriteFile(root_ + "/Software/Quenderly/Reviva", "not a folder");
  EXPECT_FALSE(key->CommitWrites());
  // The held values are dropped from the key as well, so after a failed commit the caller has to
  // write them again.
  EXPECT_FALSE(key->Exists("102"));
}

TEST_F(RegistryKeyTest, TwoOpenKeysSeeEachOthersWrites) {
  auto first = Create();
  // Opened before the first key writes, so it cannot answer from what it found at opening.
  auto second = RegistryKey::Open(kGameKey, false);
  ASSERT_TRUE(first->WriteInteger("150", 0));
  EXPECT_EQ(second->ReadInteger("150", 1), 0);
}

TEST_F(RegistryKeyTest, TextIsStoredAsReadableUtf8) {
  auto key = Create();
  // The key takes Windows-1252 bytes: E9 is é and 80 is the euro sign. The file must hold their
  // UTF-8 forms, C3 A9 and E2 82 AC, not escapes.
  ASSERT_TRUE(key->WriteString("20002", "Ren\xe9\x80"));
  EXPECT_NE(ReadFile(File()).find("Ren\xc3\xa9\xe2\x82\xac"), std::string::npos) << ReadFile(File());
}

TEST(SettingsRoot, FollowsXdgConfigHomeThenHome) {
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string xdg = savedXdg ? savedXdg : "";
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome ? savedHome : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(reviva::SettingsRoot(), "/tmp/xdg-test/reviva");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/tmp/home-test", 1);
  // A relative XDG_CONFIG_HOME is ignored, so the root falls back to .config under HOME.
  EXPECT_EQ(reviva::SettingsRoot(), "/tmp/home-test/.config/reviva");
  reviva::SetSettingsRoot("/tmp/override");
  EXPECT_EQ(reviva::SettingsRoot(), "/tmp/override");
  // An empty root lifts the override, which otherwise would stay in force for the rest of the
  // process.
  reviva::SetSettingsRoot({});
  if (savedHome) ::setenv("HOME", home.c_str(), 1);
  if (savedXdg) {
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
