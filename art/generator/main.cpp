// Draws and synthesises all of our own art into the folder given as the first argument.
#include "location.h"
#include "programfiles.h"
#include "review.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace reviva::art;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: reviva_art_generator <output folder>\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  const lunaford::LocationArt art = lunaford::BuildLocation();
  if (!lunaford::WriteLocation(art, out + "/lunaford")) {
    std::fprintf(stderr, "could not write the Lunaford art\n");
    return 1;
  }
  if (!program::WriteProgramArt(out + "/program")) {
    std::fprintf(stderr, "could not write the program art\n");
    return 1;
  }
  if (!WriteContactSheet(art, out + "/contact-sheet.png") || !WriteMockTables(art.layout, out)) {
    std::fprintf(stderr, "could not write the review pictures\n");
    return 1;
  }
  // The stamp the resource modules depend on; written last, so it means "all files are there".
  QFile stamp(out + "/art.stamp");
  if (!stamp.open(QIODevice::WriteOnly) || stamp.write("ok\n") < 0) return 1;
  return 0;
}
