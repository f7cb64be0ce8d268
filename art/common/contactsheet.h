#pragma once
// A review sheet: labelled pictures laid out in rows under section titles, drawn on a neutral
// background (with a faint checker where a picture is transparent), saved as PNG.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace reviva::art {

class ContactSheet {
 public:
  // width: the sheet's width in pixels; the height grows with the content.
  explicit ContactSheet(int width, QColor background = QColor(0x5a, 0x5d, 0x63));
  // The narrowest sheet that shows a picture of this width whole.
  static int WidthFor(int pictureWidth);

  // Starts a new section with a title line.
  void Section(const QString& title);
  // Adds a picture (with alpha) and a short label under it, scaled by `zoom` (1 or 2).
  void Add(const QImage& picture, const QString& label, int zoom = 1);
  // Starts a new row inside the current section.
  void NewRow();

  QImage Render() const;
  bool Save(const QString& path) const;

 private:
  struct Item {
    enum Kind { Title, Picture, Break } kind;
    QImage image;
    QString label;
    int zoom = 1;
  };
  int width_;
  QColor background_;
  std::vector<Item> items_;
};

// The picture over a small grey checker, as a review shows transparency.
QImage OnChecker(const QImage& picture, int cell = 6);

// Recombines a 24-bit picture and a grey mask (0 opaque, 255 transparent) into one image with
// alpha, as the game's blitter would see them.
QImage ApplyGreyMask(const QImage& picture, const QImage& mask);

}  // namespace reviva::art
