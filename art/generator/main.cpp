// Draws and synthesises all of our own art into the folder given as the first argument.
#include <QDir>
#include <QGuiApplication>

#include "arttool.h"
#include "lunafordart.h"
#include "programfiles.h"
#include "review.h"

using namespace reviva::art;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  constexpr const char* kTool = "reviva_art_generator";
  if (!EnoughArguments(argc, 1, "usage: reviva_art_generator <output folder>")) return 2;
  const QString out = PathArgument(argv, 1);
  QDir().mkpath(out);
  const lunaford::LocationArt art = lunaford::BuildLocation();
  if (!lunaford::WriteLocation(art, out + "/lunaford")) return Fail(kTool, "could not write the Lunaford art");
  if (!program::WriteProgramArt(out + "/program")) return Fail(kTool, "could not write the program art");
  // The table art's part of the review sheet; the build puts it together with the characters'.
  if (!WriteContactSheet(art, out + "/table-art-sheet.png") || !WriteMockTables(art.layout, out))
    return Fail(kTool, "could not write the review pictures");
  // The stamp the resource modules depend on.
  return WriteStamp(out + "/art.stamp", "ok\n") ? 0 : 1;
}
