#pragma once
// The player's own data folder, for what the game keeps on its own behalf between runs (the
// pictures other players sent): $XDG_DATA_HOME/reviva, else ~/.local/share/reviva. Never the
// current directory, which is the game's installation.
#include <string>

namespace reviva {

std::string UserDataFolder();
// Overrides the folder (tests); an empty path restores the default.
void SetUserDataFolder(std::string folder);

}  // namespace reviva
