#pragma once
// The player's own pictures as the settings keep them: the files of the last five pictures
// (slot 0 the newest) with the one selected, and the player's gender beside them. A picture
// whose file has gone is left out when they are read, and the selection follows the picture it
// named, so it never points at an empty slot or at another picture.
#include <array>
#include <functional>
#include <string>

namespace reviva {

class RegistryKey;

constexpr int kGlimmetSlots = 5;
constexpr size_t kGlimmetPathMax = 1023;

struct GlimmetHistory {
  std::array<std::string, kGlimmetSlots> paths;  // empty: no picture
  int selected = -1;                             // a slot with a picture, or -1

  bool HasSelection() const { return selected >= 0 && selected < kGlimmetSlots && !paths[size_t(selected)].empty(); }
  // The newest picture: the others move back, the oldest drops out; it becomes the selected one.
  void Add(const std::string& path);
  // The selected picture leaves the history, the ones after it move forward; nothing is selected.
  void DeleteSelected();

  friend bool operator==(const GlimmetHistory&, const GlimmetHistory&) = default;
};

// True when a file can be taken as a picture (it exists and is a JPEG or BMP file by its name).
bool IsGlimmetPictureFile(const std::string& path);

// "22001" to "22005" (oldest read first, so each keeps its slot), "22000" and "20018" into
// gMyGender. accepts decides which files are still pictures; a missing key reads as no pictures.
GlimmetHistory LoadGlimmetSettings(const RegistryKey* sharedKey,
                                   const std::function<bool(const std::string&)>& accepts = IsGlimmetPictureFile);
// The paths, the selected slot (-1 for none) and gMyGender; false when a write failed.
bool SaveGlimmetSettings(RegistryKey& sharedKey, const GlimmetHistory& history);

}  // namespace reviva
