/*
 * Runs both ends of the picture exchange between players. The requester starts at chunk 0 of image
 * 0; each answer is checked, stored through NetPictures and followed by the next request or, when
 * the last-image flag is set, by RefreshPlayerPlugins. The owner keeps no progress here, because
 * each request carries the image, chunk, stamp and slot that its answer needs.
 */
#include "picturetransfer.h"

#include "netpictures.h"
#include "netplayers.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "seatcharacters.h"
#include "tickcount.h"

reviva::Seam<NetPictures>& NetPicturesSeam() {
  static reviva::Seam<NetPictures> seam;
  return seam;
}

namespace {

constexpr uint32_t kPortraitImage = kHFPuppetImageCount - 1;
constexpr uint32_t kFlagLastImage = 1;
constexpr uint32_t kFlagMoreChunks = 2;

// The sender's seat here and his index, for a human at this table other than this machine.
bool SenderSeat(NSpPlayerID sender, Seat* seat, int* index) {
  const int16_t found = FindNetPlayer(sender);
  // Both outputs may already be written when the seat check below fails, so callers use them only
  // on true.
  if (found < 0 || found == int16_t(gMyNetPlayerIndex) || GetNetPlayerSkill(found) != 0) return false;
  *index = found;
  *seat = NetPlayerToSeat(found);
  return *seat >= 2 && *seat <= 4;
}

}  // namespace

void NetworkGameMissingPlayerHFPuppet(int index, int position) {
  if (!IsInNetworkGame() || index < 0 || index >= gNetPlayerCount || index == gMyNetPlayerIndex) return;
  if (NetPlayerPicturesRequested(index)) return;
  // The mark goes in before the send, so further calls for this player return above until
  // CheckPlayerPlugins clears it.
  SetNetPlayerPicturesRequested(index, 1);
  NSHSendWantHFPuppetMessage(gNetGame, GetNetPlayerID(index), uint32_t(position), 0, 0, 0);
}

void HandleNetPhotoMessage(NSpPlayerID sender, const NetPhotoBody& body) {
  Seat seat = 0;
  int index = 0;
  if (!SenderSeat(sender, &seat, &index)) return;
  // A withdrawal is stored as a null picture; PictureArrived follows only when SetNetPhoto answers
  // true.
  if (body.Withdraws()) {
    if (GetNetPictures().SetNetPhoto(seat, nullptr)) GetNetPictures().PictureArrived();
    return;
  }
  // A one-chunk message is the whole picture only as chunk 1.
  if (body.chunkIndex != 1) return;
  if (GetNetPictures().SetNetPhoto(seat, &body.picture)) GetNetPictures().PictureArrived();
}

void NSHSendHFPuppetMessage(NSpGameReference game, NSpPlayerID to, uint32_t chunkIndex, uint32_t imageIndex,
                            uint32_t stamp, uint32_t position) {
  // Image and slot come from another machine's request, so they are bounded before they choose a
  // file.
  if (game == nullptr || imageIndex > kPortraitImage || position > 2) return;
  const std::string folder = GetNetPictures().OwnPictureCharacterFolder();
  if (folder.empty()) return;
  // Only the first chunk of the first image draws a new stamp. The requester hands it back in each
  // later request, so one transfer keeps one stamp.
  if (imageIndex == 0 && chunkIndex == 0) stamp = TickCount();
  const uint32_t file = HFPuppetFileNumber(imageIndex, position);
  NSHSendHFPuppetMessageForImage(game, to, folder, file, chunkIndex, imageIndex, stamp, position,
                                 imageIndex == kPortraitImage);
}

void HandleWantsHFPuppetMessage(NSpPlayerID sender, const WantHFPuppetBody& body) {
  if (!IsInNetworkGame() || FindNetPlayer(sender) < 0 || FindNetPlayer(sender) == int16_t(gMyNetPlayerIndex)) return;
  NSHSendHFPuppetMessage(gNetGame, sender, body.chunkIndex, body.imageIndex, body.stamp, body.position);
}

void HandleHFPuppetMessage(NSpPlayerID sender, const HFPuppetBody& body) {
  Seat seat = 0;
  int index = 0;
  if (!IsInNetworkGame() || !SenderSeat(sender, &seat, &index)) return;
  // Only what this machine asked for, for the seat it shows him at, in the file it named.
  const NetPlayerRecord& player = gNetPlayers[index];
  // The player shown at seat 3, for example, must answer with position 1.
  if (player.usesPictures == 0 || player.picturesAsked == 0 || body.position != uint32_t(seat - 2)) return;
  if (body.imageNumber != HFPuppetFileNumber(body.imageIndex, body.position)) return;
  const bool lastChunk = (body.flags & kFlagMoreChunks) == 0;
  // An empty chunk or a zero file size stores nothing, yet the exchange still moves on below.
  if (!body.chunk.empty() && body.fileSize != 0) {
    // A chunk that cannot be stored ends the transfer; the seat keeps its stand-in.
    if (GetNetPictures().StoreHFPuppetChunk(seat, index, body.imageNumber, body.chunkIndex, body.chunk, body.fileSize,
                                            lastChunk))
      return;
  }
  if ((body.flags & kFlagLastImage) != 0) {
    RefreshPlayerPlugins();
    GetNetPictures().PictureArrived();
    return;
  }
  // After chunk 3 of image 2, the more-chunks flag leads to chunk 4 of image 2; without it chunk 0
  // of image 3 is next, as long as 2 is below kPortraitImage.
  if (!lastChunk)
    NSHSendWantHFPuppetMessage(gNetGame, sender, body.position, body.stamp, body.imageIndex, body.chunkIndex + 1);
  else if (body.imageIndex < kPortraitImage)
    NSHSendWantHFPuppetMessage(gNetGame, sender, body.position, body.stamp, body.imageIndex + 1, 0);
}
