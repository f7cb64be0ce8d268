/*
 * Packs sprites into rows with a cursor (x_, y_) and the tallest height of the current row. Add
 * records converted pictures and their rectangles; nothing is painted until Composed, which Write
 * also uses.
 */
#include "sheetbuilder.h"

#include <QPainter>
#include <algorithm>

#include "bmpwriter.h"

namespace reviva::art {

SheetBuilder::SheetBuilder(int width, int gap) : width_(width), gap_(gap) {}

QRect SheetBuilder::Add(const QImage& sprite) {
  // With width 512 and gap 2, eleven 44-pixel sprites fit: the eleventh ends at 504, the twelfth
  // would end at 550.
  if (x_ > 0 && x_ + sprite.width() > width_) NewRow();
  const QRect r(x_, y_, sprite.width(), sprite.height());
  placed_.push_back({sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied), r});
  x_ += sprite.width() + gap_;
  rowHeight_ = std::max(rowHeight_, sprite.height());
  return r;
}

void SheetBuilder::NewRow() {
  if (x_ == 0) return;
  y_ += rowHeight_ + gap_;
  x_ = 0;
  rowHeight_ = 0;
}

int SheetBuilder::Height() const {
  int h = 1;
  for (const Placed& p : placed_) h = std::max(h, p.rect.bottom() + 1);
  return h;
}

QImage SheetBuilder::Composed() const {
  QImage sheet(width_, Height(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  // Source mode copies colour and alpha unchanged instead of blending.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const Placed& s : placed_) p.drawImage(s.rect.topLeft(), s.image);
  return sheet;
}

bool SheetBuilder::Write(const QString& picturePath, const QString& maskPath) const {
  return WriteSprite(picturePath, maskPath, Composed());
}

}  // namespace reviva::art
