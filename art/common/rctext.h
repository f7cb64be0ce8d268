#pragma once
// Text for resource scripts that the generator writes (string tables of layout rectangles).
#include <QRect>
#include <QString>

namespace reviva::art {

// A layout rectangle as the game reads it: "top,left,bottom,right" (right and bottom exclusive).
QString LayoutRectText(const QRect& r);
// The same from the four numbers in the game's order.
QString LayoutRectText(int top, int left, int bottom, int right);

// A string literal for windres: quotes doubled, backslashes escaped; characters outside ASCII
// become octal escapes of their Windows-1252 byte (the scripts are read as code page 1252).
QString RcQuote(const QString& text);

// One STRINGTABLE line: "  <id>, \"<text>\"".
QString RcStringLine(int id, const QString& text);

}  // namespace reviva::art
