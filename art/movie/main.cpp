// Draws the intro movie's pictures and its sound into the folder given as the first argument;
// the build encodes them into the QuickTime movie of the run folder.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "arttool.h"
#include "introart.h"
#include "introsound.h"
#include "wavwriter.h"

using namespace reviva::art;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  constexpr const char* kTool = "reviva_movie_frames";
  if (!EnoughArguments(argc, 1, "usage: reviva_movie_frames <output folder>")) return 2;
  const QString out = PathArgument(argv, 1);
  if (!QDir().mkpath(out)) return Fail(kTool, "could not make " + out);
  const intro::IntroArt art;
  for (int i = 0; i < intro::kFrameCount; ++i) {
    const QImage frame = art.Frame(double(i) / intro::kFramesPerSecond);
    // Little compression: the encoder reads them once, straight after.
    if (!frame.save(out + QString::asprintf("/frame%03d.png", i), "PNG", 90))
      return Fail(kTool, "could not write frame " + QString::number(i));
  }
  if (!WriteWav16(out + "/intro.wav", intro::IntroSound(), intro::kSoundRate, 1))
    return Fail(kTool, "could not write the sound");
  return 0;
}
