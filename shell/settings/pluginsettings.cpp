/*
 * Reads last session's plug-in choices, cut to their length limits. Seats and location go into the
 * returned struct, but the player's own character goes straight into the global gMyPuppetFile, so
 * a call changes more than its result shows.
 */
#include "pluginsettings.h"

#include "preferences.h"
#include "prefreaders.h"
#include "registrykey.h"

namespace reviva {

PlugInSettings ReadPlugInSettings() {
  PlugInSettings settings;
  {
    const auto game = RegistryKey::Open(kGameKeyPath, false);
    // Indexed by seat number; entries 0 and 1 are fillers the loop skips.
    static constexpr const char* kSeatValues[5] = {"", "", "400", "401", "402"};
    for (Seat seat = 2; seat <= 4; ++seat) {
      settings.characterFiles[seat] =
          Truncated(ReadPrefString(game.get(), kSeatValues[seat], kDefaultCharacterFiles[seat]), kPlugInFileMax);
    }
    settings.locationFile = Truncated(ReadPrefString(game.get(), "399", kDefaultLocationFile), kPlugInFileMax);
    settings.locationView = ReadPrefInteger(game.get(), "403", kDefaultLocationView);
  }
  const auto shared = RegistryKey::Open(kSharedKeyPath, false);
  gMyPuppetFile = Truncated(ReadPrefString(shared.get(), "20004", kDefaultMyPuppetFile), kMyPuppetFileMax);
  return settings;
}

}  // namespace reviva
