/*
 * Produces the program's picture and sound files in one folder, painting or synthesising each item
 * just before writing it. One `ok` flag runs through the whole sequence: after a failed write, the
 * remaining items are neither made nor written, and files already on disk stay there. Shaped
 * pictures get a colour file and a grey mask, while opaque ones get a single file.
 */
#include "programfiles.h"

#include <QDir>

#include "bmpwriter.h"
#include "programart.h"
#include "sounds.h"
#include "wavwriter.h"

namespace reviva::art::program {
namespace {

// A picture as 24 bits and its alpha as the grey mask.
bool PictureAndMask(const QString& dir, const QString& name, const QImage& img) {
  return WriteSprite(dir + "/" + name + ".bmp", dir + "/" + name + "_mask.bmp", img);
}

bool Sound(const QString& dir, const QString& name, const std::vector<float>& s) {
  // Works on a copy because the fade changes samples in place, and fades before the conversion to
  // 16 bits.
  std::vector<float> v = s;
  FadeEdges(v, 8, 64);
  return WriteWav16(dir + "/" + name + ".wav", ToPcm16(v));
}

}  // namespace

// Creates missing parent folders too. True means that each file was written.
bool WriteProgramArt(const QString& dir) {
  QDir().mkpath(dir);
  bool ok = PictureAndMask(dir, "scoreboard", ScoreBoard()) && PictureAndMask(dir, "nameboard", NameBoard());
  const char* names[3] = {"arrow_left", "arrow_across", "arrow_right"};
  // The index doubles as PassArrow's direction, so the order of the names matters. Direction 2
  // gives arrow_right_1 to arrow_right_3 and arrow_right_mask.
  for (int d = 0; d < 3; ++d) {
    for (int s = 1; s <= 3; ++s)
      ok = ok &&
           WriteBmp24(dir + QStringLiteral("/%1_%2.bmp").arg(names[d]).arg(s), UnpremultipliedOpaque(PassArrow(d, s)));
    // State 1 stands for all three here, which holds as long as PassArrow keeps its alpha
    // independent of the state.
    ok = ok && WriteMask8(dir + QStringLiteral("/%1_mask.bmp").arg(names[d]), PassArrow(d, 1));
  }
  for (int f = 0; f < 5; ++f) ok = ok && PictureAndMask(dir, QStringLiteral("mascot%1").arg(f), Mascot(f));
  for (int f = 0; f < 4; ++f) ok = ok && PictureAndMask(dir, QStringLiteral("won%1").arg(f), GameWon(f));
  for (int f = 0; f < 3; ++f) ok = ok && PictureAndMask(dir, QStringLiteral("lost%1").arg(f), GameLost(f));
  ok = ok && PictureAndMask(dir, "credits", Credits());
  ok = ok && WriteBmp24(dir + "/about.bmp", About());
  ok = ok && WriteBmp24(dir + "/chat_happy.bmp", ChatButton(ChatFace::Happy, false)) &&
       WriteBmp24(dir + "/chat_happy_down.bmp", ChatButton(ChatFace::Happy, true)) &&
       WriteBmp24(dir + "/chat_sad.bmp", ChatButton(ChatFace::Sad, false)) &&
       WriteBmp24(dir + "/chat_sad_down.bmp", ChatButton(ChatFace::Sad, true)) &&
       WriteBmp24(dir + "/chat_wink.bmp", ChatButton(ChatFace::Wink, false)) &&
       WriteBmp24(dir + "/chat_cry.bmp", ChatButton(ChatFace::Cry, false));

  ok = ok && Sound(dir, "shuffle", sounds::Shuffle()) && Sound(dir, "card", sounds::CardFlick()) &&
       Sound(dir, "illegal", sounds::Thud()) && Sound(dir, "quit", sounds::Farewell()) &&
       Sound(dir, "tally_up", sounds::TallyTick(true)) && Sound(dir, "tally_down", sounds::TallyTick(false)) &&
       Sound(dir, "bubble", sounds::Chime()) && Sound(dir, "pasted", sounds::Snap()) &&
       Sound(dir, "arrived", sounds::Arrived()) && Sound(dir, "won", sounds::Fanfare()) &&
       Sound(dir, "lost", sounds::Groan());
  // Goes straight to the 8-bit writer, so it gets no fade from Sound.
  ok = ok && WriteWav8(dir + "/keepalive.wav", sounds::KeepAlive());
  return ok;
}

}  // namespace reviva::art::program
