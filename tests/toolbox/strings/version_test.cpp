/*
 * Checks how a version text of comma-separated bytes becomes a 32-bit number and a display text,
 * first from scripted lookups and then from the fixture module.
 */
#include "version.h"

#include <gtest/gtest.h>

#include <map>

#include "resourcemodule.h"

namespace {

// Answers kVersionStringId alone, so a read of another id looks like a missing string and yields
// 0.
reviva::StringLookup VersionString(std::optional<std::string> text) {
  return [text](uint32_t id) -> std::optional<std::string> { return id == kVersionStringId ? text : std::nullopt; };
}

struct VersionCase {
  std::optional<std::string> text;
  uint32_t value;
  const char* shown;
};

// The first byte lands in the lowest bits: 1,2,3,4 gives 0x04030201. The display joins the first
// two bytes in decimal (0x0a shows as 10) and adds "c" and the fourth unless that is 0. An
// unreadable or absent part counts as 0.
TEST(Version, FourHexBytesFirstLowest) {
  const VersionCase cases[] = {
      {"0x01,0x00,0x80,0x00", 0x00800001u, "1.0"},
      {"0x01,0x00,0x80,0x03", 0x03800001u, "1.0c3"},
      {"0x02,0x0a,0x00,0x0c", 0x0c000a02u, "2.10c12"},
      {"0x01, 0x05 ,0x80", 0x00800501u, "1.5"},
      {"1,2,3,4", 0x04030201u, "1.2c4"},
      {"zz,0x02", 0x00000200u, "0.2"},
      {"", 0u, "0.0"},
      {std::nullopt, 0u, "0.0"},
  };
  for (const auto& c : cases) {
    const auto strings = VersionString(c.text);
    EXPECT_EQ(GetAppVersion(strings), c.value) << c.text.value_or("(missing)");
    EXPECT_EQ(GetAppVersionString(strings), c.shown) << c.text.value_or("(missing)");
  }
}

TEST(Version, ReadFromAModule) {
  std::string error;
  const auto module = reviva::res::ResourceModule::Open(STRINGS_FIXTURE, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(GetAppVersion(reviva::ModuleStrings(*module)), 0x03800001u);
  EXPECT_EQ(GetAppVersionString(reviva::ModuleStrings(*module)), "1.0c3");
}

}  // namespace
