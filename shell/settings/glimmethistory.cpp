/*
 * Keeps the picture list newest first and moves it to and from the shared key. Loading rebuilds
 * the list through Add, oldest slot first, so files that are gone leave no gaps; saving writes all
 * the slots, the selection and gMyGender.
 */
#include "glimmethistory.h"

#include <filesystem>

#include "preferences.h"
#include "prefreaders.h"
#include "registrykey.h"
#include "texts.h"

namespace reviva {

namespace {

std::string SlotValue(int slot) { return std::to_string(22001 + slot); }

bool HasPictureExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string_view extension = std::string_view(path).substr(dot);
  return EqualsIgnoringCase(extension, ".jpg") || EqualsIgnoringCase(extension, ".jpeg") ||
         EqualsIgnoringCase(extension, ".bmp");
}

}  // namespace

void GlimmetHistory::Add(const std::string& path) {
  // Runs from the back, since copying from the front would spread slot 0 over every slot. A path
  // added twice is kept twice.
  for (int slot = kGlimmetSlots - 1; slot > 0; --slot) paths[size_t(slot)] = paths[size_t(slot - 1)];
  paths[0] = Truncated(path, kGlimmetPathMax);
  selected = 0;
}

void GlimmetHistory::DeleteSelected() {
  // An empty or out-of-range selection removes no picture and is only set to -1.
  if (!HasSelection()) {
    selected = -1;
    return;
  }
  for (int slot = selected; slot < kGlimmetSlots - 1; ++slot) paths[size_t(slot)] = paths[size_t(slot + 1)];
  paths[kGlimmetSlots - 1].clear();
  selected = -1;
}

bool IsGlimmetPictureFile(const std::string& path) {
  if (!HasPictureExtension(path)) return false;
  std::error_code error;
  // With the error code a failed file check gives false instead of throwing.
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// Example: slots A, B, C, D, E with 2 stored and B's file gone. E and D are added, C sets
// selectedSlot to 0, B is skipped and A pushes it to 1: the list is A, C, D, E and C is still
// selected.
GlimmetHistory LoadGlimmetSettings(const RegistryKey* sharedKey,
                                   const std::function<bool(const std::string&)>& accepts) {
  GlimmetHistory history;
  const int32_t stored = ReadPrefInteger(sharedKey, "22000", -1);
  int selectedSlot = -1;
  for (int slot = kGlimmetSlots - 1; slot >= 0; --slot) {
    const std::string path = ReadPrefString(sharedKey, SlotValue(slot), "");
    if (path.empty() || !accepts(path)) continue;
    history.Add(path);
    // Each later picture pushes the selected one a slot further back.
    if (selectedSlot >= 0) ++selectedSlot;
    if (slot == stored) selectedSlot = 0;
  }
  // Set only now because Add selects whatever it has just added.
  history.selected = selectedSlot;
  gMyGender = uint8_t(ReadPrefInteger(sharedKey, "20018", 1));
  return history;
}

bool SaveGlimmetSettings(RegistryKey& sharedKey, const GlimmetHistory& history) {
  bool ok = true;
  for (int slot = 0; slot < kGlimmetSlots; ++slot)
    ok = sharedKey.WriteString(SlotValue(slot), history.paths[size_t(slot)]) && ok;
  ok = sharedKey.WriteInteger("22000", history.HasSelection() ? history.selected : -1) && ok;
  ok = sharedKey.WriteInteger("20018", gMyGender) && ok;
  return ok;
}

}  // namespace reviva
