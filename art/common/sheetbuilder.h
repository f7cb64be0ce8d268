#pragma once
// Packs sprites into one sheet and writes it as the pair the table blitter reads: a 24-bit
// picture and an 8-bit mask whose palette entry i is grey i (0 opaque, 255 transparent).
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace reviva::art {

class SheetBuilder {
 public:
  // width: the sheet's fixed width; gap: transparent pixels kept between sprites.
  explicit SheetBuilder(int width, int gap = 2);

  // Places a sprite (straight or premultiplied ARGB, transparent where it is not drawn) on the
  // next free spot, left to right in rows; returns its rectangle on the sheet.
  QRect Add(const QImage& sprite);
  // Starts a new row, so the next sprite begins at the left edge.
  void NewRow();

  // The packed sheet with alpha (for previews and mock tables).
  QImage Composed() const;
  // Writes the 24-bit picture and the 8-bit mask.
  bool Write(const QString& picturePath, const QString& maskPath) const;

  int Width() const { return width_; }
  int Height() const;

 private:
  struct Placed {
    QImage image;
    QRect rect;
  };
  int width_;
  int gap_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
  std::vector<Placed> placed_;
};

}  // namespace reviva::art
