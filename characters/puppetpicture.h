#pragma once
// One picture (or mask) of a character's plug-in, decoded the first time something asks for it.
// Its size is known from the bitmap's header alone; the copies of a record share the decoded
// image, so each picture is decoded at most once per load.
#include <QImage>
#include <cstdint>
#include <memory>

#include "resourcemodule.h"

class PuppetPicture {
 public:
  enum class Kind : uint8_t { kPicture, kMask };

  PuppetPicture() = default;
  // The bitmap's header must have been checked (ResourceModule::BitmapInfo).
  PuppetPicture(const std::shared_ptr<const reviva::res::ResourceModule>& library, uint32_t id, Kind kind,
                const reviva::res::DibInfo& info);
  // A picture already decoded (Format_RGB32, or Format_Indexed8 for a mask).
  explicit PuppetPicture(QImage image);

  bool isNull() const { return width_ <= 0 || height_ <= 0; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Format_RGB32 for a picture, Format_Indexed8 for a mask. A null image when there is none, or
  // when the plug-in was unloaded or its file damaged before the picture was first asked for.
  const QImage& Image() const;
  bool IsDecoded() const { return shared_ && shared_->decoded; }

 private:
  struct Shared {
    // The record owns its plug-in; a picture does not keep an unloaded one open.
    std::weak_ptr<const reviva::res::ResourceModule> library;
    uint32_t id = 0;
    Kind kind = Kind::kPicture;
    bool decoded = false;
    QImage image;
  };
  std::shared_ptr<Shared> shared_;
  int width_ = 0;
  int height_ = 0;
};
