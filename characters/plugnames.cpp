/*
 * Settles a character's names and gender from the file name where that is enough, and otherwise
 * opens its library for a single string or word. A name with "HF " in it gets its names and gender
 * without any library being opened. Each open goes through one helper whose null result is an
 * ordinary answer, and each caller has its own way on from there. Nothing is kept between calls,
 * so asking again opens the library again.
 */
#include "plugnames.h"

#include <array>
#include <filesystem>
#include <memory>

#include "playerfiles.h"
#include "pluginstrings.h"
#include "random.h"
#include "resourcemodule.h"

namespace {

// The maker's own characters, as their plug-ins' display names read.
constexpr std::array<const char*, 12> kMaleNames = {"Tov",         "Glimmet Guy", "Orvak",    "Pemry",
                                                    "Captain Tov", "Brannock",    "Old Hobb", "Fenwick",
                                                    "Mossgrave",   "Tarrow",      "Quill",    "Doran"};
constexpr std::array<const char*, 10> kFemaleNames = {"Rix",   "Glimmet Gal", "Lunaford", "Marisol", "Wren",
                                                      "Tansy", "Odile",       "Sable",    "Perrin",  "Yara"};

// Null stands both for a name IsPlainFileName refuses and for a library that does not open; the
// error text is dropped, so callers cannot tell them apart. An empty folder means the current
// directory.
std::unique_ptr<reviva::res::ResourceModule> OpenListed(const std::string& folder, const std::string& file) {
  if (!reviva::IsPlainFileName(file)) return nullptr;
  std::string error;
  return reviva::res::ResourceModule::Open((std::filesystem::path(folder.empty() ? "." : folder) / file).string(),
                                           &error);
}

}  // namespace

bool IsHFPuppet(const std::string& name) { return name.find("HF ") != std::string::npos; }

int SeatToCacheSlot(int seat) {
  switch (seat) {
    case 3:
      return 1;
    case 4:
      return 2;
    default:
      return 0;
  }
}

std::string GetPlugInDisplayName(const std::string& folder, const std::string& file) {
  const size_t hf = file.find("HF ");
  if (hf != std::string::npos) {
    const size_t end = file.find_first_of("\\/", hf);
    // substr wants a length, not an end: in "pics/HF Ann/a.bmp" hf is 5 and end is 11, which gives
    // the six characters "HF Ann".
    return file.substr(hf, end == std::string::npos ? std::string::npos : end - hf);
  }
  if (file.rfind("pla", 0) == 0) {
    // For "plaOld_Hobb.dll" the dot is at 11, so eight characters from position 3 are taken; with
    // the blank put in they read "Old Hobb", the spelling the male table compares exactly.
    std::string name = file.substr(3, file.find('.') == std::string::npos ? std::string::npos : file.find('.') - 3);
    for (char& c : name) {
      if (c == '_') c = ' ';
    }
    return name;
  }
  const auto module = OpenListed(folder, file);
  if (!module) return file;
  std::string name;
  GetPluginString(module.get(), 501, name);
  return name;
}

void GetPlugInShortName(const std::string& folder, const std::string& file, std::string& out) {
  // The display name starts at "HF " here, so it has at least three characters and substr(3, 3)
  // cannot throw; "HF Anna" gives "Ann".
  if (IsHFPuppet(file)) {
    // The folder's own name, not the first letters of the path it lies in.
    out = GetPlugInDisplayName(folder, file).substr(3, 3);
    return;
  }
  const auto module = OpenListed(folder, file);
  if (!module) return;
  GetPluginString(module.get(), 500, out);
}

uint8_t GetPuppetGenderByName(const std::string& folder, const std::string& file) {
  const std::string name = GetPlugInDisplayName(folder, file);
  for (const char* male : kMaleNames) {
    if (name == male) return 2;
  }
  return 1;
}

uint8_t GetPuppetGenderByFile(const std::string& folder, const std::string& file) {
  // For a picture character the draw is the answer, so two calls for the same one may differ. It
  // also stands in when the library does not open.
  int gender = RandomRange(1, 2);
  if (IsHFPuppet(file)) return static_cast<uint8_t>(gender);
  if (const auto module = OpenListed(folder, file)) gender = GetPluginGender(module.get(), 50510);
  if (gender == kGenderOther) return GetPuppetGenderByName(folder, file);
  return static_cast<uint8_t>(gender);
}

NamedCharacterFiles ListNamedCharacters(const std::string& folder, const std::vector<std::string>& files) {
  NamedCharacterFiles named;
  for (const auto& file : files) {
    // Only the library's own string counts here: a "pla" file where it reads empty is left out,
    // although GetPlugInDisplayName would make a name from its file name.
    const auto module = OpenListed(folder, file);
    if (!module) continue;
    std::string name;
    GetPluginString(module.get(), 501, name);
    if (name.empty()) continue;
    named.files.push_back(file);
    named.names.push_back(name);
  }
  return named;
}
