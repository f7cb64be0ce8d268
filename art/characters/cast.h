#pragma once
// The cast of character plug-ins: how each looks, sounds and what it says.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "figure.h"

namespace reviva::chars {

std::unique_ptr<Figure> MakeTovFigure();
std::unique_ptr<Figure> MakeRixFigure();
std::unique_ptr<Figure> MakeBemFigure();
std::unique_ptr<Figure> MakeUmbrixFigure();
std::unique_ptr<Figure> MakeGlimmetFigure(bool gal);
std::unique_ptr<Figure> MakeSamFigure();  // the picture-character fixture

struct Voice {
  QString name;  // espeak-ng voice
  int pitch = 50;
  int speed = 160;
};

struct CastMember {
  QString file;    // plug-in base name: "Tov" for plaTov.dll
  QString folder;  // output folder under characters/
  Voice voice;
  std::unique_ptr<Figure> (*figure)();
  std::map<int, QStringList> lines;  // remark category -> what the character says
  QStringList greetings;
  bool photoFrame = false;  // carries a frame for a network player's own picture
};

// The remark categories the game asks characters for.
const std::vector<int>& RemarkCategories();

const std::vector<CastMember>& Cast();

}  // namespace reviva::chars
