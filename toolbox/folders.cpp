/*
 * Turns folder kinds and entry names into paths relative to the current directory. FindFile goes
 * through FindFolder, so even a search for a file can create the plug-in or cache folder.
 */
#include "folders.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
  // The error_code form does not throw on a file system error; a path that can't be read counts as
  // no folder.
  std::error_code error;
  return fs::is_directory(path, error);
}

bool EnsureFolder(const std::string& path) {
  if (IsFolder(path)) return true;
  std::error_code error;
  fs::create_directory(path, error);
  // Looks again instead of using the result of create_directory, which is also false when the
  // folder already exists.
  return IsFolder(path);
}

// Names come from plug-ins and from other players; only a plain entry of the folder is
// looked up, so no name can reach outside it.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

bool FindFolder(FolderKind kind, std::string& path) {
  if (kind == kFolderPlay) {
    path = ".";
    return IsFolder(path);
  }
  if (kind == kFolderPlug) {
    path = kPlugInsFolder;
    return EnsureFolder(path);
  }
  if (kind == kFolderHfpc) {
    std::string plugIns;
    // create_directory makes one level at a time, so the parent folder must be there first.
    if (!FindFolder(kFolderPlug, plugIns)) {
      path = plugIns;
      return false;
    }
    path = plugIns + "/" + kCacheFolder;
    return EnsureFolder(path);
  }
  path.clear();
  return false;
}

bool FindFile(FolderKind kind, std::string_view name, std::string& path) {
  if (name.empty()) return FindFolder(kind, path);
  if (!IsPlainName(name)) return false;
  // A local folder keeps path untouched when the lookup fails.
  std::string folder;
  if (!FindFolder(kind, folder)) return false;
  std::string candidate = folder + "/" + std::string(name);
  std::error_code error;
  if (!fs::exists(candidate, error)) return false;
  path = std::move(candidate);
  return true;
}

bool FolderExists(const std::string& path, std::string& found) {
  if (path.empty() || !IsFolder(path)) return false;
  found = path;
  return true;
}
