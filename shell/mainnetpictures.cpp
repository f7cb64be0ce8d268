// The main window's side of the pictures that travel between the players of a table.
#include "gameflow.h"
#include "hfpuppetcache.h"
#include "jpegimage.h"
#include "mainnetcharacters.h"
#include "players.h"
#include "preferences.h"
#include "soundeffects.h"

namespace {
constexpr int32_t kPictureArrivedSound = 9141;
}  // namespace

std::string MainNetCharacters::OwnPictureCharacterFolder() { return PictureCharacterPath(folder_, gMyPuppetFile); }

bool MainNetCharacters::StoreHFPuppetChunk(Seat seat, int index, uint32_t picture, uint32_t chunk,
                                           std::span<const uint8_t> bytes, uint32_t fileSize, bool lastChunk) {
  return ::StoreHFPuppetChunk(seat, index, picture, chunk, bytes, fileSize, lastChunk);
}

bool MainNetCharacters::SetNetPhoto(Seat seat, const std::vector<uint8_t>* jpeg) {
  QImage picture;
  if (jpeg) {
    std::string error;
    picture = reviva::jpeg::JpegToImage(*jpeg, reviva::jpeg::kPhotoLimits, &error);
    // A picture that cannot be decoded is not shown; the one before it stays.
    if (picture.isNull()) return false;
  }
  players_.SetNetPhoto(seat, std::move(picture));
  return players_.SeatShowsNetPhoto(seat);
}

void MainNetCharacters::PictureArrived() {
  GetSoundEffects().PlaySoundEffect(kPictureArrivedSound);
  RedrawTable();
}
