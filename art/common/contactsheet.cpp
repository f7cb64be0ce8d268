/*
 * Collects titles, pictures and row breaks in order, then lays them out from left to right with
 * wrapping. Adding an item draws nothing; Render walks the list twice with the same code, so the
 * measured height and the drawn layout agree. The free functions make transparency visible on a
 * checkerboard and apply a grey mask to a picture as alpha.
 */
#include "contactsheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace reviva::art {
namespace {

constexpr int kMargin = 12;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kTitleHeight = 24;

QFont LabelFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(10);
  return f;
}

QFont TitleFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(14);
  f.setBold(true);
  return f;
}

}  // namespace

ContactSheet::ContactSheet(int width, QColor background) : width_(width), background_(background) {}

// Gives the sheet width at which a picture just fits between the margins: 100 needs 124.
int ContactSheet::WidthFor(int pictureWidth) { return pictureWidth + 2 * kMargin; }

void ContactSheet::Section(const QString& title) { items_.push_back({Item::Title, {}, title, 1}); }

void ContactSheet::Add(const QImage& picture, const QString& label, int zoom) {
  // A zoom below 1 is raised to 1, so a picture cannot vanish or get a negative size.
  items_.push_back({Item::Picture, picture, label, std::max(1, zoom)});
}

void ContactSheet::NewRow() { items_.push_back({Item::Break, {}, {}, 1}); }

QImage ContactSheet::Render() const {
  // Two passes: measure, then draw on an image of the measured height.
  auto run = [this](QPainter* p) {
    int x = kMargin, y = kMargin, rowH = 0;
    const QFontMetrics lm(LabelFont());
    auto breakRow = [&] {
      // x beyond the margin means the row holds a picture. On an empty row a break does nothing,
      // so repeated breaks add no blank space.
      if (x > kMargin) {
        y += rowH + kGap;
        x = kMargin;
        rowH = 0;
      }
    };
    for (const Item& it : items_) {
      if (it.kind == Item::Break) {
        breakRow();
      } else if (it.kind == Item::Title) {
        breakRow();
        if (p) {
          p->setFont(TitleFont());
          p->setPen(QColor(0xff, 0xd8, 0x4a));
          p->drawText(QRect(x, y, width_ - 2 * kMargin, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, it.label);
          p->setPen(QColor(255, 255, 255, 60));
          p->drawLine(x, y + kTitleHeight - 2, width_ - kMargin, y + kTitleHeight - 2);
        }
        y += kTitleHeight + 4;
      } else {
        const int w = it.image.width() * it.zoom, h = it.image.height() * it.zoom;
        // The cell is at least as wide as its label, which keeps neighbouring labels apart.
        const int cellW = std::max(w, lm.horizontalAdvance(it.label) + 2);
        // On a sheet 200 wide the limit is 188: a second cell of 100 would run from 122 to 222, so
        // it wraps. An overwide cell at the row start stays there and is cut off at the sheet's
        // edge.
        if (x > kMargin && x + cellW > width_ - kMargin) breakRow();
        if (p) {
          p->drawImage(QRect(x, y, w, h), OnChecker(it.image));
          p->setFont(LabelFont());
          p->setPen(QColor(0xe8, 0xe8, 0xe8));
          p->drawText(QRect(x, y + h + 1, cellW, kLabelHeight), Qt::AlignLeft | Qt::AlignTop, it.label);
        }
        rowH = std::max(rowH, h + kLabelHeight + 2);
        x += cellW + kGap;
      }
    }
    breakRow();
    return y + kMargin;
  };
  // A null painter makes this pass measure without drawing. With no items it returns the two
  // margins, 24.
  const int height = run(nullptr);
  QImage out(width_, std::max(height, 1), QImage::Format_RGB32);
  out.fill(background_);
  QPainter p(&out);
  p.setRenderHint(QPainter::TextAntialiasing);
  run(&p);
  return out;
}

bool ContactSheet::Save(const QString& path) const { return Render().save(path, "PNG"); }

QImage OnChecker(const QImage& picture, int cell) {
  QImage out(picture.size(), QImage::Format_RGB32);
  QPainter p(&out);
  // The cell size must be above zero, or these loops would not advance. The colour alternates with
  // the parity of column plus row.
  for (int y = 0; y < out.height(); y += cell)
    for (int x = 0; x < out.width(); x += cell)
      p.fillRect(x, y, cell, cell, ((x / cell + y / cell) % 2) ? QColor(0x80, 0x83, 0x88) : QColor(0x6c, 0x6f, 0x74));
  p.drawImage(0, 0, picture);
  return out;
}

QImage ApplyGreyMask(const QImage& picture, const QImage& mask) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage m = mask.convertToFormat(QImage::Format_RGB32);
  // Works on the area both images share; picture pixels outside the mask keep their own alpha.
  // Mask value 0 becomes alpha 255, the inverse of MaskFromAlpha.
  for (int y = 0; y < out.height() && y < m.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    const QRgb* mr = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < out.width() && x < m.width(); ++x)
      row[x] = (row[x] & 0x00ffffffu) | (uint32_t(255 - qRed(mr[x])) << 24);
  }
  return out;
}

}  // namespace reviva::art
