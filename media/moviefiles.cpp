/*
 * Scans one folder, not its subfolders, and returns the bare names of the regular files whose
 * prefix and suffix match. An empty folder name means the current directory, and a folder that
 * cannot be opened gives an empty list.
 */
#include "moviefiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "texts.h"

namespace reviva {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "Quenderly";
constexpr std::string_view kSuffix = ".mov";

bool IsIntroMovieName(std::string_view name) {
  // The prefix and suffix may not share characters: 9 + 4 makes 13 the shortest match. Shorter
  // names would also underflow the suffix offset below.
  if (name.size() < kPrefix.size() + kSuffix.size()) return false;
  return EqualsIgnoringCase(name.substr(0, kPrefix.size()), kPrefix) &&
         EqualsIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<std::string> ListIntroMovies(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? "." : folder, error);
  if (error) return names;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    std::string name = it->path().filename().string();
    if (IsIntroMovieName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names that differ only in case are ordered by their bytes, so the result does not depend on
    // directory order.
    return la != lb ? la < lb : a < b;
  });
  return names;
}

}  // namespace reviva
