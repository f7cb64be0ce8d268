// The program's own embedded module: the version string and the phrase tables.
#include "programresources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace reviva {
namespace {

// "key^text" entries joined by "~", as the phrase reader splits them.
std::map<int, std::string> Entries(const std::string& table) {
  // The last piece has no "~" after it, so the failed find is clamped to the table's size and the
  // next position, size + 1, ends the loop. "1^a~2^b" gives {1: a, 2: b}. A piece without "^" is
  // skipped, later carets stay in the text, and a repeated key keeps its last text.
  std::map<int, std::string> out;
  size_t at = 0;
  while (at <= table.size()) {
    const size_t end = std::min(table.find('~', at), table.size());
    const std::string piece = table.substr(at, end - at);
    const size_t caret = piece.find('^');
    if (caret != std::string::npos) out[std::stoi(piece.substr(0, caret))] = piece.substr(caret + 1);
    at = end + 1;
  }
  return out;
}

std::map<int, std::string> Table(uint32_t id) {
  // The checks are EXPECTs because ASSERT cannot be used in a function that returns a value. A
  // missing table therefore comes back as an empty map.
  const auto text = ProgramResources().String(id);
  EXPECT_TRUE(text.has_value()) << "table " << id;
  EXPECT_LT(text.value_or("").size(), 9999u) << "table " << id;
  return Entries(text.value_or(""));
}

TEST(ProgramResources, LoadsFromTheEmbeddedModule) {
  EXPECT_EQ(ProgramResourcesError(), "");
  // Both calls must give the same object, not a second load.
  EXPECT_EQ(&ProgramResources(), &ProgramResources());
  EXPECT_EQ(ProgramResources().String(52000), "0x01,0x00,0x80,0x00");
}

TEST(ProgramResources, PhraseKeysAtTheTableBoundaries) {
  const struct {
    uint32_t table;
    int key;
    const char* text;
  } cases[] = {
      {200, 1, "Is it hot in here?"},
      {200, 9, "What's at the end of the sidewalk?"},
      {201, 1, "Trying to stop shooter..."},
      {201, 20, "Shooting but no good cards, queen rule off"},
      {202, 21, "Shooting and playing something bad... oh well."},
      {202, 40, "Playing highest card that's not the queen."},
      {203, 41, "Playing the highest card I have."},
      {203, 59, "Playing highest safe spade."},
      {204, 61, "Playing low hearts or jack, nothing better to play."},
      {204, 65, "I have the jack and it's top doggie, mine MINE M*I*N*E!"},
      {204, 74, "Don't have jack, & lots of diamonds out so playing a low diamond."},
      {204, 79, "Leading anything but hearts or high diamonds. No good options."},
      {205, 80, "Leading anything but hearts, queen, or high diamonds. No good options."},
      {205, 84, "Uh... heh heh heh..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto entries = Table(c.table);
    // Has to stop the test, since at() would throw on a missing key.
    ASSERT_EQ(entries.count(c.key), 1u);
    EXPECT_EQ(entries.at(c.key), c.text);
  }
}

TEST(ProgramResources, EveryReasonSitsInTheTableOfItsRange) {
  std::set<int> keys;
  // Table 201 + t holds the keys first[t] to last[t]. The split is uneven: 204 ends at 79 and 205
  // begins at 80. As the ranges do not overlap, a key in two tables fails one of the range checks.
  const int first[] = {1, 21, 41, 61, 80}, last[] = {20, 40, 60, 79, 100};
  for (int t = 0; t < 5; ++t) {
    for (const auto& [key, text] : Table(201 + t)) {
      EXPECT_GE(key, first[t]);
      EXPECT_LE(key, last[t]);
      EXPECT_LT(text.size(), 256u);
      keys.insert(key);
    }
  }
  std::set<int> expected;
  // 84 numbers less the seven gaps leave 77 keys; comparing whole sets reports a missing key as
  // well as an extra one.
  for (int k = 1; k <= 84; ++k) {
    if (k != 46 && k != 50 && k != 54 && k != 57 && k != 60 && k != 66 && k != 70) expected.insert(k);
  }
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(Table(200).size(), 9u);
  EXPECT_FALSE(ProgramResources().String(206).has_value());
}

}  // namespace
}  // namespace reviva
