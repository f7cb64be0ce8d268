#pragma once
// Draws every picture of one character plug-in, works out its layout, and writes the pictures,
// the voice list and the generated part of its resource script.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "cast.h"
#include "voices.h"

namespace reviva::chars {

struct ReviewRow {
  QString title;
  std::vector<std::pair<QString, QImage>> frames;  // as the table shows them
};

class PluginWriter {
 public:
  PluginWriter(const CastMember& member, const QString& artDir);

  // Writes characters/<folder>/ under the art folder; adds the voices to render to `voices`.
  bool Write(std::vector<VoiceJob>* voices, QString* error);
  const std::vector<ReviewRow>& Review() const { return review_; }

 private:
  bool WritePosition(int off, QStringList* strings, QStringList* media, QString* error);
  QString Bmp(int id) const;

  const CastMember& member_;
  QString dir_;       // absolute output folder
  QString relative_;  // the same, as the .rc script names it
  std::vector<ReviewRow> review_;
};

// The portrait of the dialogs: head and shoulders on a soft backdrop, 160 x 100.
QImage MakePortrait(const Figure& figure, QColor backdrop);
// The body place of a position (offset 0, 2 or 4) on the table.
QPoint BodyPlace(int off);

}  // namespace reviva::chars
