/*
 * Reads a plug-in's texts and its gender word by number. The forms that take a module turn it into
 * a lookup and call the forms that take a lookup, where the work is done. Both of those go through
 * Lookup, so a missing string and an unusable id look the same to them.
 */
#include "pluginstrings.h"

#include "resourcemodule.h"
#include "texts.h"

namespace {

// The original read into 255 characters, the terminator included.
constexpr size_t kPluginStringMax = 254;

// The id is 64 bits wide so that adding the base cannot overflow: 2147483647 + 50000 = 2147533647
// is still asked for, while -50001 + 50000 = -1 gives nothing. Calling an empty std::function
// would throw, hence the first test.
std::optional<std::string> Lookup(const reviva::StringLookup& strings, int64_t id) {
  if (!strings || id < 0 || id > UINT32_MAX) return std::nullopt;
  return strings(static_cast<uint32_t>(id));
}

}  // namespace

void GetPluginString(const reviva::res::ResourceModule* module, int32_t id, std::string& out) {
  if (module == nullptr) {
    out.clear();
    return;
  }
  GetPluginString(reviva::ModuleStrings(*module), id, out);
}

void GetPluginString(const reviva::StringLookup& strings, int32_t id, std::string& out) {
  const auto text = Lookup(strings, static_cast<int64_t>(id) + kPluginStringBase);
  out = text ? text->substr(0, kPluginStringMax) : std::string();
}

int GetPluginGender(const reviva::res::ResourceModule* module, int32_t id) {
  if (module == nullptr) return kGenderOther;
  return GetPluginGender(reviva::ModuleStrings(*module), id);
}

int GetPluginGender(const reviva::StringLookup& strings, int32_t id) {
  const auto word = Lookup(strings, id);
  if (!word) return kGenderOther;
  if (reviva::EqualsIgnoringCase(*word, "female")) return kGenderFemale;
  if (reviva::EqualsIgnoringCase(*word, "male")) return kGenderMale;
  if (reviva::EqualsIgnoringCase(*word, "private")) return kGenderPrivate;
  return kGenderOther;
}
