/*
 * Checks that the program's own string resources hold the expected phrases. GetIndexedPhrase is
 * called without a lookup here, so the texts come from the program and not from a fixture, and a
 * change to those resources must be matched in the cases below.
 */
#include "programstrings.h"

#include <gtest/gtest.h>

#include "phrases.h"
#include "version.h"

namespace {

TEST(ProgramStrings, TheProgramsPhraseTablesAreRead) {
  std::string out;
  GetIndexedPhrase(out, 200, 1);
  EXPECT_EQ(out, "Is it hot in here?");
  GetIndexedPhrase(out, 201, 1);
  EXPECT_EQ(out, "Trying to stop shooter...");
}

// table is the base number, not always the resource that is read: table 201 with key 41 leads to
// resource 203.
struct PhraseCase {
  int32_t table, key;
  const char* text;
};

class ProgramPhrases : public ::testing::TestWithParam<PhraseCase> {};

// The phrases as the program's own resources hold them, one per table and its edges.
TEST_P(ProgramPhrases, ProgramTablesHoldThePhrase) {
  // The preset separates two failures: "unchanged" means that the table lacks the key, "" that the
  // table is missing or empty.
  std::string out = "unchanged";
  GetIndexedPhrase(out, GetParam().table, GetParam().key);
  EXPECT_EQ(out, GetParam().text);
}

// The keys of base 201 cover its five resources, 201 to 205, with neighbours such as 20 and 21 or
// 79 and 80 on both sides of a boundary. Base 200 is asked for keys 1 and 9, which stay in
// resource 200; from key 21 on it would run into 201.
INSTANTIATE_TEST_SUITE_P(
    Resources, ProgramPhrases,
    ::testing::Values(PhraseCase{200, 1, "Is it hot in here?"},
                      PhraseCase{200, 9, "What's at the end of the sidewalk?"},
                      PhraseCase{201, 1, "Trying to stop shooter..."},
                      PhraseCase{201, 20, "Shooting but no good cards, queen rule off"},
                      PhraseCase{201, 21, "Shooting and playing something bad... oh well."},
                      PhraseCase{201, 40, "Playing highest card that's not the queen."},
                      PhraseCase{201, 41, "Playing the highest card I have."},
                      PhraseCase{201, 48, "I don't have the suit led. I'm free to hurt people. :)"},
                      PhraseCase{201, 59, "Playing highest safe spade."},
                      PhraseCase{201, 61, "Playing low hearts or jack, nothing better to play."},
                      PhraseCase{201, 79, "Leading anything but hearts or high diamonds. No good options."},
                      PhraseCase{201, 80, "Leading anything but hearts, queen, or high diamonds. No good options."},
                      PhraseCase{201, 84, "Uh... heh heh heh..."}));

}  // namespace
