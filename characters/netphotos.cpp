/*
 * Keeps the fixed table of player photos, where id 0 marks a free slot and assigning a default
 * slot frees it together with its picture.
 */
#include "netphotos.h"

#include "resetfortests.h"

std::array<NetPhotoSlot, kNetPhotoSlots> gNetPhotos;

namespace {
const reviva::RegisterResetForTests kReset([] { ClearNetPhotos(); });
}  // namespace

void ClearNetPhotos() {
  for (NetPhotoSlot& slot : gNetPhotos) slot = NetPhotoSlot{};
}

NetPhotoSlot* FindNetPhotoSlot(NSpPlayerID id) {
  // Without this, id 0 would match the first free slot.
  if (id == 0) return nullptr;
  for (NetPhotoSlot& slot : gNetPhotos) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

void AddNetPhotoSlot(NSpPlayerID id) {
  if (id == 0 || FindNetPhotoSlot(id)) return;
  for (NetPhotoSlot& slot : gNetPhotos) {
    if (slot.id == 0) {
      slot = NetPhotoSlot{id, QImage()};
      return;
    }
  }
}

void RemoveNetPhotoSlot(NSpPlayerID id) {
  if (NetPhotoSlot* slot = FindNetPhotoSlot(id)) *slot = NetPhotoSlot{};
}
