/*
 * Checks how passwords and byte blobs are sealed with a key file kept in the settings folder, and
 * when opening them must fail. Sealing creates the key if there is no usable one, while opening
 * works only with the key already there. Most tests therefore seal first, then change the key, the
 * blob or the folder, and open last. Failure shows as an empty optional, never as wrong text.
 */
#include "passwordprotector.h"

#include <sys/stat.h>

#include <filesystem>

#include "registrykey.h"
#include "settingsfolder.h"
#include "settingsroot.h"

using namespace reviva;

namespace {

class PasswordProtectorTest : public SettingsFolderTest {};

TEST_F(PasswordProtectorTest, RoundTripsAndSealsEachTimeAnew) {
  // The empty password must seal like the others, and the bytes 0x80 and 0xFF, which are not valid
  // UTF-8, must come back unchanged.
  for (const std::string password : {"hunter2", "", "a much longer password with spaces \x80\xff"}) {
    const auto first = ProtectPassword(password);
    const auto second = ProtectPassword(password);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "a fresh nonce every time";
    EXPECT_TRUE(IsProtectedPassword(*first));
    EXPECT_EQ(UnprotectPassword(*first), password);
    // The second seal must not spoil the first, so both blobs are opened after both were made.
    EXPECT_EQ(UnprotectPassword(*second), password);
  }
}

TEST_F(PasswordProtectorTest, TheKeyIsAPrivateFileBesideTheSettings) {
  EXPECT_EQ(ProtectorKeyPath(), root_ + "/password.key");
  // Sealing comes first so that there is a key file to look at.
  ASSERT_TRUE(ProtectPassword("x"));
  struct stat info {};
  ASSERT_EQ(::stat(ProtectorKeyPath().c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  // Only the key is left, no temporary file.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root_)) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST_F(PasswordProtectorTest, ALooserKeyFileIsTightened) {
  const auto sealed = ProtectPassword("x");
  // Readable by group and others now. Opening alone, without another seal, has to bring the mode
  // back to 0600 and still succeed.
  ASSERT_EQ(::chmod(ProtectorKeyPath().c_str(), 0644), 0);
  EXPECT_EQ(UnprotectPassword(*sealed), "x");
  struct stat info {};
  ASSERT_EQ(::stat(ProtectorKeyPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PasswordProtectorTest, AProtectedPasswordNeverAppearsInTheSettingsFiles) {
  const std::string password = "S3cretPassw0rd";
  {
    // The inner scope releases this handle before the files on disk are searched.
    auto key = RegistryKey::Open("Software\\Quenderly\\Glimmets\\1.0", true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->WriteString("20002", "YourName"));
    const auto sealed = ProtectPassword(password);
    ASSERT_TRUE(sealed);
    ASSERT_TRUE(key->WriteString("20006", *sealed));
    const auto bytes = ProtectBytes(std::vector<uint8_t>(password.begin(), password.end()));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(key->WriteBytes("1366453328-31765", *bytes));
  }
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string content = ReadFile(entry.path().string());
    EXPECT_EQ(content.find(password), std::string::npos) << entry.path();
    // The shorter piece also catches a password that was cut off or broken up after its sixth
    // character.
    EXPECT_EQ(content.find("S3cret"), std::string::npos) << entry.path();
  }
  // Without this count the search would pass even if it had found no files to read.
  EXPECT_EQ(files, 2u);  // the key's INI file and the protector's key

  auto key = RegistryKey::Open("Software\\Quenderly\\Glimmets\\1.0", false);
  EXPECT_EQ(UnprotectPassword(key->ReadString("20006", "")), password);
  const auto plain = UnprotectBytes(key->ReadBytes("1366453328-31765", {}));
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), password);
}

TEST_F(PasswordProtectorTest, PlainTextIsToldApartAndNeverOpens) {
  // The inputs run from plain text, through the marker in capitals or without its colon, to the
  // full marker followed by something that is not a sealed blob.
  for (const char* text : {"hunter2", "", "RVP1", "rvp1", "rvp1:", "rvp1:!!!", "rvp1:AAAA"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(UnprotectPassword(text), std::nullopt);
  }
  EXPECT_FALSE(IsProtectedPassword("hunter2"));
  EXPECT_FALSE(IsProtectedPassword(""));
}

TEST_F(PasswordProtectorTest, EveryDamagedByteFailsInsteadOfGivingGarbage) {
  const auto sealed = ProtectBytes({'p', 'a', 's', 's'});
  ASSERT_TRUE(sealed);
  // Flips the lowest bit of one byte at a time, so a change anywhere in the blob must be noticed.
  for (size_t i = 0; i < sealed->size(); ++i) {
    auto damaged = *sealed;
    damaged[i] ^= 0x01;
    EXPECT_EQ(UnprotectBytes(damaged), std::nullopt) << "byte " << i;
  }
  // Tries every shorter length, from nothing to one byte less; with the extra byte below, only the
  // exact length may open.
  for (size_t length = 0; length < sealed->size(); ++length) {
    EXPECT_EQ(UnprotectBytes(std::vector<uint8_t>(sealed->begin(), sealed->begin() + length)), std::nullopt) << length;
  }
  auto longer = *sealed;
  longer.push_back(0);
  EXPECT_EQ(UnprotectBytes(longer), std::nullopt);
}

TEST_F(PasswordProtectorTest, ABlobSealedForAnotherUserNeverOpens) {
  const auto sealed = ProtectPassword("hunter2");
  ASSERT_TRUE(sealed);
  // Another user: another settings folder, another key.
  SetSettingsRoot(root_ + "-other");
  // This seal creates a key in the other folder. Without it the open would fail merely for want of
  // a key, and the test would not show that a wrong key is refused.
  ASSERT_TRUE(ProtectPassword("other"));
  EXPECT_EQ(UnprotectPassword(*sealed), std::nullopt);
  // The second folder lies beside root_, not inside it, so it is removed here.
  std::filesystem::remove_all(root_ + "-other");
}

TEST_F(PasswordProtectorTest, WithoutAKeyNothingOpensAndNoKeyIsMade) {
  const auto sealed = ProtectPassword("hunter2");
  ASSERT_TRUE(sealed);
  std::filesystem::remove(ProtectorKeyPath());
  EXPECT_EQ(UnprotectPassword(*sealed), std::nullopt);
  // Opening must not create a key, as a new one could not open anything sealed earlier.
  EXPECT_FALSE(std::filesystem::exists(ProtectorKeyPath()));
}

TEST_F(PasswordProtectorTest, ADamagedKeyFileIsReplacedOnTheNextSeal) {
  // Five bytes where the key takes 32. The next seal has to write a full key, and its blob must
  // open with that key.
  WriteFile(ProtectorKeyPath(), "short");
  EXPECT_EQ(UnprotectPassword("rvp1:AAAA"), std::nullopt);
  const auto sealed = ProtectPassword("hunter2");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(UnprotectPassword(*sealed), "hunter2");
  EXPECT_EQ(std::filesystem::file_size(ProtectorKeyPath()), 32u);
}

TEST_F(PasswordProtectorTest, NoKeyCanBeMadeUnderAnUnwritableFolder) {
  // With a plain file in the folder's place no key file can be created below it, and this holds
  // even for root, whom permission bits would not stop.
  WriteFile(root_, "not a folder");
  EXPECT_EQ(ProtectPassword("hunter2"), std::nullopt);
  EXPECT_EQ(ProtectBytes({1}), std::nullopt);
}

}  // namespace
