/*
 * Lists and resolves plug-in file names within one folder. A wanted name is looked up in any
 * letter case, then replaced by the fallback, and last by the first entry of the caller's list. A
 * folder that cannot be read counts as one without matching files, so callers get an empty result,
 * not an error.
 */
#include "locationfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "texts.h"

namespace fs = std::filesystem;

namespace {

// The name is joined to the folder's path, so a separator or a dot name would lead away from the
// folder's own entries.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool IsLocationFileName(const std::string& name) {
  // Seven is "loc" plus ".dll", so "loc.dll" just passes. The check also keeps size() - 4 below
  // from wrapping around on a short name.
  if (name.size() < 7) return false;
  return reviva::EqualsIgnoringCase(std::string_view(name).substr(0, 3), "loc") &&
         reviva::EqualsIgnoringCase(std::string_view(name).substr(name.size() - 4), ".dll");
}

template <typename Visit>
void ForEachFile(const std::string& folder, Visit visit) {
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? "." : folder, error);
  if (error) return;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) return;
    std::error_code kindError;
    // The kind check has its own error code, so an entry that cannot be examined is skipped and
    // the scan goes on.
    if (!it->is_regular_file(kindError)) continue;
    visit(it->path().filename().string());
  }
}

}  // namespace

std::vector<std::string> ListLocationFiles(const std::string& folder) {
  std::vector<std::string> files;
  ForEachFile(folder, [&](const std::string& name) {
    if (IsLocationFileName(name)) files.push_back(name);
  });
  // Directory order is unspecified; sorting fixes the order. It compares by character code, so
  // "Loc..." comes before "loc...".
  std::sort(files.begin(), files.end());
  return files;
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  if (!IsPlainName(name)) return std::string();
  std::error_code error;
  const fs::path exact = fs::path(folder.empty() ? "." : folder) / name;
  if (fs::is_regular_file(exact, error)) return name;
  std::string found;
  ForEachFile(folder, [&](const std::string& entry) {
    // When several entries differ only in case, the first one visited wins.
    if (found.empty() && reviva::EqualsIgnoringCase(entry, name)) found = entry;
  });
  return found;
}

bool FindLocationPlugin(const std::string& folder, std::string& name, const char* fallback,
                        const std::vector<std::string>& fileList) {
  if (!FindFileIgnoringCase(folder, name).empty()) return true;
  if (fallback != nullptr) {
    name = fallback;
    // The null fallback limits the recursion to one more round. The name is already overwritten by
    // then, so after a false result it holds the fallback.
    return FindLocationPlugin(folder, name, nullptr, fileList);
  }
  if (!fileList.empty()) {
    name = fileList.front();
    return true;
  }
  return false;
}

std::string LocationNotFoundText(const std::string& name) {
  return "The location plugin \"" + name +
         "\" could not be found.  Please make sure it exists in the installation folder, and try "
         "to start Pemry's Reviva again.";
}
