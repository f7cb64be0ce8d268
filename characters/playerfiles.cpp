/*
 * Finds character files and folders on disk and matches wanted names against them. The scans keep
 * just the entries that pass the name checks, and a folder that cannot be opened gives an empty
 * list. FindListedName then maps a wanted name to its spelling on disk, so callers can open what
 * was listed rather than what was asked for.
 */
#include "playerfiles.h"

#include <algorithm>
#include <filesystem>

#include "folders.h"
#include "texts.h"

namespace fs = std::filesystem;

namespace reviva {

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up are negative and would fall below 0x20, so accented
    // names would be refused without the cast.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool IsSafeHFPuppetName(std::string_view name) {
  constexpr size_t kNameMax = 255;
  if (name.size() <= 3 || name.size() > kNameMax || name.substr(0, 3) != "HF ") return false;
  return name.find("..") == std::string_view::npos && IsPlainFileName(name);
}

namespace {

bool MatchesPlayerMask(const std::string& name) {
  // Seven is "pla" plus ".dll", which keeps the two tests from overlapping and substr in range;
  // "pla.dll" itself passes.
  if (name.size() < 7) return false;
  return EqualsIgnoringCase(std::string_view(name).substr(0, 3), "pla") &&
         EqualsIgnoringCase(std::string_view(name).substr(name.size() - 4), ".dll");
}

}  // namespace

std::vector<std::string> ListPlayerFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
  if (error) return files;
  for (const auto& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    if (IsPlainFileName(name) && MatchesPlayerMask(name)) files.push_back(name);
  }
  // Directory order is unspecified; sorting gives files.front(), the last resort of
  // VerifyPlayerPlugin, a fixed meaning.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> ListPictureCharacterFolders(const std::string& folder) {
  std::vector<std::string> folders;
  std::error_code error;
  fs::directory_iterator it(fs::path(folder.empty() ? "." : folder) / kPlugInsFolder, error);
  if (error) return folders;
  for (const auto& entry : it) {
    std::error_code typeError;
    if (!entry.is_directory(typeError)) continue;
    const std::string name = entry.path().filename().string();
    if (IsPlainFileName(name) && name.size() >= 2 && EqualsIgnoringCase(std::string_view(name).substr(0, 2), "HF"))
      folders.push_back(name);
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string FindListedName(const std::vector<std::string>& list, std::string_view name) {
  for (const auto& entry : list) {
    if (EqualsIgnoringCase(entry, name)) return entry;
  }
  return std::string();
}

std::string FindPictureCharacterFolder(const std::string& folder, std::string_view name) {
  const std::string_view prefix = kPlugInsFolder;
  // Demands a separator and at least one character after the prefix, so the index and substr below
  // stay in range.
  if (name.size() <= prefix.size() + 1) return std::string();
  if (!EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) return std::string();
  const char separator = name[prefix.size()];
  if (separator != '\\' && separator != '/') return std::string();
  const std::string_view leaf = name.substr(prefix.size() + 1);
  if (!IsSafeHFPuppetName(leaf)) return std::string();
  std::error_code error;
  const fs::path path = fs::path(folder.empty() ? "." : folder) / kPlugInsFolder / std::string(leaf);
  if (!fs::is_directory(path, error)) return std::string();
  // Built from the constant prefix and a backslash, with the leaf as the caller spelt it: "plug
  // ins/HF Ann" becomes "Plug Ins\HF Ann".
  return std::string(kPlugInsFolder) + "\\" + std::string(leaf);
}

}  // namespace reviva
