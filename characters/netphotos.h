#pragma once
// The pictures the other players of a network table sent of themselves: four slots, one per
// player, each the player's NetSprocket id (0 for a free slot) and his picture (or none). The
// slots follow the table: filled as players arrive, freed as they leave, emptied when a table
// starts or ends.
#include <QImage>
#include <array>

#include "nsptypes.h"

struct NetPhotoSlot {
  NSpPlayerID id = 0;
  QImage picture;
};

constexpr int kNetPhotoSlots = 4;
extern std::array<NetPhotoSlot, kNetPhotoSlots> gNetPhotos;

void ClearNetPhotos();
// The first free slot, unless the player has one; nothing when all four are taken.
void AddNetPhotoSlot(NSpPlayerID id);
void RemoveNetPhotoSlot(NSpPlayerID id);
// The player's slot, or nullptr (also for id 0).
NetPhotoSlot* FindNetPhotoSlot(NSpPlayerID id);
