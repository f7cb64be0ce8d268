/*
 * Checks which string resource a phrase key leads to, how the key is found inside that resource,
 * and what the output holds when nothing is found. Some tests open the module at STRINGS_FIXTURE
 * afresh, others wrap a small map as the lookup, so no state passes between them. Outputs preset
 * to "unchanged" tell a text set to "" from one left alone.
 */
#include "phrases.h"

#include <gtest/gtest.h>

#include <map>

#include "programstrings.h"
#include "resourcemodule.h"

namespace {

std::unique_ptr<reviva::res::ResourceModule> Fixture() {
  std::string error;
  auto module = reviva::res::ResourceModule::Open(STRINGS_FIXTURE, &error);
  EXPECT_NE(module, nullptr) << error;
  return module;
}

// The map moves into the lookup, so the lookup stays usable after the call that built it. An id
// outside the map gives nullopt, which stands for a missing resource.
reviva::StringLookup Table(std::map<uint32_t, std::string> strings) {
  return [strings = std::move(strings)](uint32_t id) -> std::optional<std::string> {
    const auto found = strings.find(id);
    if (found == strings.end()) return std::nullopt;
    return found->second;
  };
}

// Both ends of a range belong to it: 20 stays in 300 while 21 moves to 301. The ranges are uneven
// (61 to 79, then 80 to 100), and keys outside 1..100 fall back to the base.
TEST(Phrases, KeysChooseTheirTable) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 300},  {20, 300},  {21, 301}, {40, 301}, {41, 302},
                                               {60, 302}, {61, 303},  {79, 303}, {80, 304}, {100, 304},
                                               {0, 300},  {101, 300}, {-3, 300}};
  for (const auto& [key, table] : cases) EXPECT_EQ(IndexedPhraseTableId(300, key), table) << key;
}

// The fixture puts a decoy for every boundary key into the neighbouring table.
TEST(Phrases, BoundaryKeysReadFromTheRightTable) {
  const auto module = Fixture();
  ASSERT_NE(module, nullptr);
  const auto strings = reviva::ModuleStrings(*module);
  const std::pair<int32_t, const char*> cases[] = {
      {1, "one"},    {20, "twenty"},    {21, "twenty-one"},   {40, "forty"},  {41, "forty-one"},
      {60, "sixty"}, {61, "sixty-one"}, {79, "seventy-nine"}, {80, "eighty"}, {100, "hundred"}};
  for (const auto& [key, text] : cases) {
    std::string out = "unchanged";
    GetIndexedPhrase(out, 300, key, strings);
    EXPECT_EQ(out, text) << key;
  }
}

// Key 2 is looked for in resource 300 and key 99 in 304. Both hold text, but not these keys.
TEST(Phrases, AMissingKeyLeavesOutAsItWas) {
  const auto module = Fixture();
  ASSERT_NE(module, nullptr);
  std::string out = "unchanged";
  GetIndexedPhrase(out, 300, 2, reviva::ModuleStrings(*module));
  EXPECT_EQ(out, "unchanged");
  GetIndexedPhrase(out, 300, 99, reviva::ModuleStrings(*module));
  EXPECT_EQ(out, "unchanged");
}

// An absent resource, an empty one and an empty lookup object all clear the output, unlike a
// missing key.
TEST(Phrases, AMissingOrEmptyTableGivesEmptyText) {
  const auto module = Fixture();
  ASSERT_NE(module, nullptr);
  std::string out = "unchanged";
  GetIndexedPhrase(out, 400, 1, reviva::ModuleStrings(*module));
  EXPECT_EQ(out, "");
  out = "unchanged";
  GetIndexedPhrase(out, 1, 1, Table({{1, ""}}));
  EXPECT_EQ(out, "");
  out = "unchanged";
  GetIndexedPhrase(out, 1, 1, reviva::StringLookup{});
  EXPECT_EQ(out, "");
}

TEST(Phrases, PiecesAreSplitAtTildesAndKeysMatchWhole) {
  const auto module = Fixture();
  ASSERT_NE(module, nullptr);
  const auto strings = reviva::ModuleStrings(*module);
  // An entry splits at its first caret, so the text of key 7 keeps the caret of its own.
  const std::pair<int32_t, const char*> cases[] = {{15, "fifteen"}, {5, "five"}, {7, "a^b"}};
  for (const auto& [key, text] : cases) {
    std::string out;
    GetIndexedPhrase(out, 310, key, strings);
    EXPECT_EQ(out, text) << key;
  }
  std::string out = "unchanged";
  GetIndexedPhrase(out, 310, 1, strings);  // "15^" must not answer key 1
  EXPECT_EQ(out, "unchanged");
}

TEST(Phrases, TheTableIsReadInto9999Characters) {
  const std::string filler = "1^" + std::string(9990, 'x') + "~";  // 9993 characters
  std::string out = "unchanged";
  GetIndexedPhrase(out, 1, 2, Table({{1, filler + "2^in~"}}));  // ends at 9998: still read
  EXPECT_EQ(out, "in");
  out = "unchanged";
  GetIndexedPhrase(out, 1, 2, Table({{1, filler + "2^cuts~"}}));  // the s is the 9999th character
  EXPECT_EQ(out, "cut");
  out = "unchanged";
  // Six more x's bring the text before "3^" to 9999 characters, past the 9998 that are kept.
  GetIndexedPhrase(out, 1, 3, Table({{1, filler + "xxxxxx3^gone~"}}));
  EXPECT_EQ(out, "unchanged");
}

}  // namespace
