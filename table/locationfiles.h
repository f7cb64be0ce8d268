#pragma once
// Finding location plug-ins (loc<Name>.dll) in the game's folder. File names compare without
// regard to case, as they did on the file system the plug-ins were made for.
#include <string>
#include <vector>

// The default location when the saved one is gone.
inline constexpr const char* kDefaultLocationFile = "locLunaford.dll";

// Files of the folder that match "loc*.dll" (any case), sorted by name.
std::vector<std::string> ListLocationFiles(const std::string& folder);

// The name of the folder's entry that equals name without regard to case; "" when none does.
// A name with a path separator is never found.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

// Makes name the name of an existing plug-in file: itself, else the fallback, else the first
// entry of the file list. False when none exists (the program cannot go on).
[[nodiscard]] bool FindLocationPlugin(const std::string& folder, std::string& name, const char* fallback,
                                      const std::vector<std::string>& fileList);

// "The location plugin "%s" could not be found. ..." for the name, with the program's title.
std::string LocationNotFoundText(const std::string& name);
