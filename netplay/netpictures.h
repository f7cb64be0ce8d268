#pragma once
// What the pictures that travel between the players need of the rest of the game: the own
// picture character's folder to send from, the cache to store a received one in, and the seat
// that shows a received own picture. The base class has no pictures: it sends and keeps nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cards.h"
#include "seam.h"

class NetPictures {
 public:
  virtual ~NetPictures() = default;

  // The folder of this player's own picture character; "" when his character is none.
  virtual std::string OwnPictureCharacterFolder() { return std::string(); }
  // One chunk of picture number of the player at index, shown at seat; when it is the picture's
  // last, the picture is joined and must have fileSize bytes. True on failure.
  virtual bool StoreHFPuppetChunk(Seat /*seat*/, int /*index*/, uint32_t /*picture*/, uint32_t /*chunk*/,
                                  std::span<const uint8_t> /*bytes*/, uint32_t /*fileSize*/, bool /*lastChunk*/) {
    return true;
  }
  // The player's JPEG becomes the seat's own picture (nullptr withdraws it); true when the seat
  // shows it, so that the table is drawn again.
  virtual bool SetNetPhoto(Seat /*seat*/, const std::vector<uint8_t>* /*jpeg*/) { return false; }
  // A picture has arrived: its sound and the table drawn again.
  virtual void PictureArrived() {}
};

reviva::Seam<NetPictures>& NetPicturesSeam();
inline NetPictures& GetNetPictures() { return NetPicturesSeam().Get(); }
