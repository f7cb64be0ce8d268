/*
 * Checks the version, as a number and as text, and one entry from each of two phrase tables.
 */
#include "programstrings.h"

#include <gtest/gtest.h>

#include "phrases.h"
#include "version.h"

namespace {

// The default lookups read the program's own module.
TEST(ProgramStrings, TheProgramsVersionIs1Point0) {
  EXPECT_EQ(GetAppVersion(), 0x00800001u);
  EXPECT_EQ(GetAppVersionString(), "1.0");
}

TEST(ProgramStrings, TheProgramsPhraseTablesAreRead) {
  std::string out;
  GetIndexedPhrase(out, 200, 1);
  EXPECT_EQ(out, "Is it hot in here?");
  // The string is reused, so the lookup must replace the first phrase.
  GetIndexedPhrase(out, 201, 1);
  EXPECT_EQ(out, "Trying to stop shooter...");
}

}  // namespace
