#pragma once
// Files dropped on the main window: exactly one local picture is taken as the player's own.
#include <QList>
#include <QString>
#include <QUrl>

struct DroppedFiles {
  enum class Kind { Refused, TooMany, Image };
  Kind kind = Kind::Refused;
  QString path;
};

constexpr const char* kDropOneFileText = "Please drop only one image file at a time.";

// One local, existing .jpg, .jpeg or .bmp file is an image; several files are too many;
// anything else is refused.
DroppedFiles PickDroppedImage(const QList<QUrl>& urls);
