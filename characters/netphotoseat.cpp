// The seats' side of the pictures network players send of themselves.
#include <QPainter>

#include "gamestate.h"
#include "netphotos.h"
#include "netplayers.h"
#include "players.h"
#include "plugnames.h"
#include "tablebuffer.h"

namespace {

// The picture fitted (never enlarged) and centred on the background.
QImage ComposePhoto(const QImage& picture, int width, int height, QColor background) {
  QImage photo(width, height, QImage::Format_RGB32);
  // A new QImage has undefined pixels; the fill also colours the margins the fitted picture
  // leaves.
  photo.fill(background);
  const Rect fit =
      FitRect(GetPictureRect(picture.width(), picture.height()), GetPictureRect(width, height), kFitDontEnlarge);
  QPainter painter(&photo);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(fit.left, fit.top, fit.right - fit.left, fit.bottom - fit.top), picture);
  return photo;
}

}  // namespace

// Gates both reading and storing a photo: a network game, an active opponent seat with a player of
// skill 0, and a character whose display name contains "Glimmet", matched with case.
bool TfrmPlayers::SeatShowsNetPhoto(Seat seat) const {
  if (gGameMode != kModeNetwork || !IsOpponent(seat) || !IsSeatActive(seat)) return false;
  const uint16_t index = SeatToNetPlayer(seat);
  if (index == kNoNetPlayer || GetNetPlayerSkill(index) != 0) return false;
  return GetPlugInDisplayName(folder_, GetPuppet(seat).fileName).find("Glimmet") != std::string::npos;
}

QImage TfrmPlayers::GetSeatNetPhoto(Seat seat) const {
  if (!SeatShowsNetPhoto(seat)) return QImage();
  const NetPhotoSlot* slot = FindNetPhotoSlot(GetNetPlayerID(SeatToNetPlayer(seat)));
  return slot ? slot->picture : QImage();
}

// The picture is dropped silently when the player has no slot, so AddNetPhotoSlot must have run
// for him first.
void TfrmPlayers::SetNetPhoto(Seat seat, QImage picture) {
  if (!SeatShowsNetPhoto(seat)) return;
  if (NetPhotoSlot* slot = FindNetPhotoSlot(GetNetPlayerID(SeatToNetPlayer(seat)))) slot->picture = std::move(picture);
}

// photoPlace is relative to the body: a left of 10 with the body at 100 gives 110.
Rect TfrmPlayers::GetPhotoRect(Seat seat) const {
  const PuppetRecord& record = GetPuppet(seat);
  const Rect& place = record.photoPlace;
  const int dx = record.bodyPlace.left;
  const int dy = record.bodyPlace.top;
  return Rect{place.left + dx, place.top + dy, place.right + dx, place.bottom + dy};
}

void TfrmPlayers::DrawNetPhoto(Seat seat, TableBuffer& buffer) const {
  // An unset callback counts as custom puppets switched off.
  if (!showCustomPuppets || !showCustomPuppets()) return;
  const QImage picture = GetSeatNetPhoto(seat);
  if (picture.isNull()) return;
  const PuppetRecord& record = GetPuppet(seat);
  const Rect place = GetPhotoRect(seat);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  // An empty place would make a null image that cannot be painted on.
  if (width <= 0 || height <= 0) return;
  // The colour's three numbers sit in bytes 1 to 3: red, green, blue.
  const uint32_t colour = record.photoBackground;
  // For example 0x30201000 gives red 0x10, green 0x20 and blue 0x30; the lowest byte is ignored.
  const QColor background(int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF), int((colour >> 24) & 0xFF));
  const QImage photo = ComposePhoto(picture, width, height, background);
  const QImage& frame = record.photoFrame.Image();
  // The frame's opening shows the photo; where the frame is smaller, only what it covers.
  const int w = frame.isNull() ? width : std::min(width, frame.width());
  const int h = frame.isNull() ? height : std::min(height, frame.height());
  // Source and target have the same size, so nothing is scaled: a 120-wide photo under a 100-wide
  // frame loses its right 20 columns.
  buffer.BlitSprite(photo, frame.isNull() ? nullptr : &frame, record.alphaMask,
                    Rect{place.left, place.top, place.left + w, place.top + h}, Rect{0, 0, w, h});
}
