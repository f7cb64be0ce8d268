/*
 * Picks a random greeting from a character's plug-in and hands back its wave bytes. A picture
 * character, a name not listed in the folder or a plug-in that fails to open gives an empty result
 * instead of an error.
 */
#include "greeting.h"

#include <filesystem>

#include "playerfiles.h"
#include "plugnames.h"
#include "random.h"
#include "resourcemodule.h"

namespace {

constexpr uint32_t kFirstGreeting = 4970;
constexpr int kGreetingDraws = 5;

}  // namespace

std::vector<uint8_t> FindGreetingWave(const reviva::res::ResourceModule& module) {
  for (int draw = 0; draw < kGreetingDraws; ++draw) {
    // Draws may repeat, so with few greetings present all five can miss.
    if (auto wave = module.Wave(kFirstGreeting + uint32_t(RandomRange(0, 9)))) return std::move(*wave);
  }
  if (auto wave = module.Wave(kFirstGreeting)) return std::move(*wave);
  return {};
}

std::vector<uint8_t> GreetingOfCharacter(const std::string& folder, const std::string& file) {
  if (IsHFPuppet(file)) return {};
  // Only a name found in the folder's own listing is opened.
  const std::string listed = reviva::FindListedName(reviva::ListPlayerFiles(folder), file);
  if (listed.empty()) return {};
  std::string error;
  const auto module = reviva::res::ResourceModule::Open(
      (std::filesystem::path(folder.empty() ? "." : folder) / listed).string(), &error);
  if (!module) return {};
  return FindGreetingWave(*module);
}
