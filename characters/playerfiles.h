#pragma once
// Finding player plug-ins (pla<Name>.dll) and picture-character folders in the game's folder.
// A character name that comes from the settings or from another player is only ever used as
// one plain file-name component, and only names found in these lists are loaded.
#include <string>
#include <string_view>
#include <vector>

namespace reviva {

// One plain entry: not empty, no path separator, not "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);

// A picture character's folder name as the settings or a peer give it: "HF " and at least one
// character more, at most 255 bytes, a plain entry without "..".
bool IsSafeHFPuppetName(std::string_view name);

// Files of the folder that match "pla*.dll" (any case), sorted by name.
std::vector<std::string> ListPlayerFiles(const std::string& folder);

// The folders of "Plug Ins" under the game's folder that match "HF*" (any case), sorted by
// name; empty when there is no such folder.
std::vector<std::string> ListPictureCharacterFolders(const std::string& folder);

// The entry of the list equal to name without regard to case; "" when none is.
std::string FindListedName(const std::vector<std::string>& list, std::string_view name);

// The picture-character folder "Plug Ins\HF <Name>" (either separator) when the name is one and
// the folder exists under the game's folder; "" otherwise.
std::string FindPictureCharacterFolder(const std::string& folder, std::string_view name);

}  // namespace reviva
