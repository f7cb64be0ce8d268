#pragma once
// The intro movie's file: "Quenderly*.mov" in the game's folder, matched and ordered by name
// without regard to case, as on the file system the game was made for.
#include <string>
#include <vector>

namespace reviva {

// The folder's files that match, sorted by name.
std::vector<std::string> ListIntroMovies(const std::string& folder);

}  // namespace reviva
