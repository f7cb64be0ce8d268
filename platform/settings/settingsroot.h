#pragma once
// The folder that holds the game's settings: one INI file per registry key, and the key of the
// password protector.
#include <string>

namespace reviva {

// $XDG_CONFIG_HOME/reviva, else ~/.config/reviva, unless overridden.
std::string SettingsRoot();
// Overrides the folder (tests); an empty path restores the default.
void SetSettingsRoot(std::string folder);

}  // namespace reviva
