/*
 * Checks how the password travels between gMyPassword and the settings value 20006. A save writes
 * it in protected form, a load gives back the original text, and a plain stored value is accepted
 * and protected by the next save. An empty password, a missing key and a protected value that
 * cannot be opened all read as the empty string.
 */
#include "storedpassword.h"

#include <gtest/gtest.h>

#include "passwordprotector.h"
#include "preferences.h"
#include "preferencesfixture.h"

namespace {

constexpr const char* kPassword = "Tr1cky-Pa55";

TEST_F(PreferencesTest, ThePasswordNeverReachesTheSettingsFilesInTheClear) {
  gMyPassword = kPassword;
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));

  EXPECT_EQ(AllSettingsText().find(kPassword), std::string::npos);
  const auto stored = SharedKey()->String("20006");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(reviva::IsProtectedPassword(*stored));

  // Cleared first, so that the password found below can only come from the load.
  gMyPassword.clear();
  LoadPreferences(host_);
  EXPECT_EQ(gMyPassword, kPassword);
}

TEST_F(PreferencesTest, APlainPasswordOfAnOlderVersionIsTakenAndWrittenBackProtected) {
  SharedKey()->WriteString("20006", kPassword);
  LoadPreferences(host_);
  EXPECT_EQ(gMyPassword, kPassword);

  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));
  EXPECT_EQ(AllSettingsText().find(kPassword), std::string::npos);
  EXPECT_TRUE(reviva::IsProtectedPassword(SharedKey()->String("20006").value_or("")));
  LoadPreferences(host_);
  EXPECT_EQ(gMyPassword, kPassword);
}

TEST_F(PreferencesTest, AProtectedValueThatDoesNotOpenReadsAsNoPassword) {
  auto sealed = reviva::ProtectPassword(kPassword);
  ASSERT_TRUE(sealed);
  std::string damaged = *sealed;
  // The replacement differs whatever stood there: an 'A' becomes 'B', any other character becomes
  // 'A'.
  damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == 'A' ? 'B' : 'A';
  SharedKey()->WriteString("20006", damaged);
  LoadPreferences(host_);
  EXPECT_EQ(gMyPassword, "");
}

TEST_F(PreferencesTest, AnEmptyPasswordIsWrittenEmpty) {
  auto key = SharedKey();
  ASSERT_TRUE(reviva::WriteStoredPassword(*key, "20006", ""));
  EXPECT_EQ(key->String("20006"), "");
  EXPECT_EQ(reviva::ReadStoredPassword(key.get(), "20006", 31), "");
  EXPECT_EQ(reviva::ReadStoredPassword(nullptr, "20006", 31), "");
}

}  // namespace
