/*
 * Checks that plug-in strings are numbered from 50000, cut to 254 characters and turned into
 * gender constants. The fixture tests read a real module opened in SetUp, while the last test uses
 * a recording lookup to see which resource numbers are asked for.
 */
#include "pluginstrings.h"

#include <gtest/gtest.h>

#include "resourcemodule.h"

namespace {

class PluginStrings : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use module_ without
  // checking it.
  void SetUp() override {
    std::string error;
    module_ = reviva::res::ResourceModule::Open(STRINGS_FIXTURE, &error);
    ASSERT_NE(module_, nullptr) << error;
  }
  std::unique_ptr<reviva::res::ResourceModule> module_;
};

TEST_F(PluginStrings, ReadsStringsFrom50000On) {
  std::string out = "old";
  GetPluginString(module_.get(), 1, out);
  EXPECT_EQ(out, "Tov the Great");
  GetPluginString(module_.get(), 3, out);
  EXPECT_EQ(out, "");
  // The preset "old" shows that a null module clears the output instead of leaving it alone.
  out = "old";
  GetPluginString(nullptr, 1, out);
  EXPECT_EQ(out, "");
}

TEST_F(PluginStrings, ALongStringKeeps254Characters) {
  std::string out;
  GetPluginString(module_.get(), 2, out);
  EXPECT_EQ(out, std::string(254, 'L'));
}

TEST_F(PluginStrings, GenderWordsAreComparedWithoutCase) {
  const std::pair<int32_t, int> cases[] = {{50510, kGenderFemale}, {50511, kGenderMale},  {50512, kGenderPrivate},
                                           {50513, kGenderOther},  {50514, kGenderOther}, {1, kGenderOther}};
  for (const auto& [id, gender] : cases) EXPECT_EQ(GetPluginGender(module_.get(), id), gender) << id;
  EXPECT_EQ(GetPluginGender(nullptr, 50510), kGenderOther);
}

TEST(PluginStringsLookup, IdsOutsideTheTableAreMissing) {
  std::vector<uint32_t> asked;
  const reviva::StringLookup strings = [&asked](uint32_t id) -> std::optional<std::string> {
    asked.push_back(id);
    return "x";
  };
  std::string out = "old";
  // -50001 + 50000 is -1, which is no resource number, so the lookup must not be called at all. A
  // cast to uint32_t would ask for 4294967295.
  GetPluginString(strings, -50001, out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(GetPluginGender(strings, -1), kGenderOther);
  EXPECT_TRUE(asked.empty());
  GetPluginString(strings, 510, out);
  EXPECT_EQ(asked, std::vector<uint32_t>{50510});
}

}  // namespace
