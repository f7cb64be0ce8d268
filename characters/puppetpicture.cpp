/*
 * Builds a picture either from a module's bitmap, left undecoded until Image is called, or from a
 * finished image, and keeps both in one shared block so that Image can treat them alike.
 */
#include "puppetpicture.h"

#include "dibimage.h"

PuppetPicture::PuppetPicture(const std::shared_ptr<const reviva::res::ResourceModule>& library, uint32_t id, Kind kind,
                             const reviva::res::DibInfo& info)
    : shared_(std::make_shared<Shared>()), width_(info.width), height_(info.height) {
  shared_->library = library;
  shared_->id = id;
  shared_->kind = kind;
}

PuppetPicture::PuppetPicture(QImage image)
    : shared_(std::make_shared<Shared>()), width_(image.width()), height_(image.height()) {
  shared_->decoded = true;
  shared_->image = std::move(image);
}

const QImage& PuppetPicture::Image() const {
  static const QImage kNone;
  if (!shared_) return kNone;
  Shared& s = *shared_;
  if (!s.decoded) {
    // Set before the attempt, so a failure is final: an expired module or a wrong size leaves a
    // null image, and later calls do not try again.
    s.decoded = true;
    if (const auto library = s.library.lock()) {
      const auto dib = library->Bitmap(s.id);
      s.image = s.kind == Kind::kPicture ? DibToPicture(dib) : DibToMask(dib);
      // A file changed since its header was read must not draw at another size than announced.
      if (s.image.width() != width_ || s.image.height() != height_) s.image = QImage();
    }
  }
  return s.image;
}
