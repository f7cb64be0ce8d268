// Draws the intro movie's pictures and its sound into the folder given as the first argument,
// with a review sheet of a few of its moments beside it; the build encodes them into the
// QuickTime movie of the run folder and then drops the pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "arttool.h"
#include "contactsheet.h"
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
  ContactSheet sheet(ContactSheet::WidthFor(3 * intro::kWidth / 2 + 64));
  sheet.Section(QStringLiteral("Intro movie, one picture a second (50%)"));
  for (int i = 0; i < intro::kFrameCount; ++i) {
    const QImage frame = art.Frame(double(i) / intro::kFramesPerSecond);
    if (i % intro::kFramesPerSecond == intro::kFramesPerSecond / 2)
      sheet.Add(frame.scaled(intro::kWidth / 2, intro::kHeight / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                QString::asprintf("%.1f s", double(i) / intro::kFramesPerSecond));
    // Little compression: the encoder reads them once, straight after.
    if (!frame.save(out + QString::asprintf("/frame%03d.png", i), "PNG", 90))
      return Fail(kTool, "could not write frame " + QString::number(i));
  }
  if (!WriteWav16(out + "/intro.wav", intro::IntroSound(), intro::kSoundRate, 1))
    return Fail(kTool, "could not write the sound");
  if (!sheet.Save(out + "/../movie-sheet.png")) return Fail(kTool, "could not write the review sheet");
  return 0;
}
