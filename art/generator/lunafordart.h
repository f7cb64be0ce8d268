#pragma once
// The Lunaford location: its pictures, the sprite sheet and every layout rectangle the table
// reads, and the files that locLunaford.rc builds from.
#include <QImage>
#include <QRect>
#include <QString>
#include <map>

namespace reviva::art::lunaford {

// A layout rectangle in the game's own field order.
struct LayoutRect {
  int top = 0, left = 0, bottom = 0, right = 0;
};
using Layout = std::map<int, LayoutRect>;

struct LocationArt {
  QImage background;
  QImage views[2];
  QImage sheet;  // with alpha, as the mask will carry it
  Layout layout;
};

LocationArt BuildLocation();
// Writes the bitmaps, the sounds and layout.rci (the layout string table) under dir.
bool WriteLocation(const LocationArt& art, const QString& dir);

// The text of a layout rectangle.
QString LayoutText(const LayoutRect& r);

}  // namespace reviva::art::lunaford
