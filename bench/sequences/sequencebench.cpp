// What a frame of the table's animations costs on the interface thread: a step of the deal (a
// card shown with its sound), of the score tally (the name board drawn), of the mascot and the
// game-over show (a picture blended), a step that is not due yet, and a full redraw beside them.
// Draws on the Lunaford table in a shown table widget (offscreen unless QT_QPA_PLATFORM says
// otherwise), with the sound on SDL's dummy driver.
//
//   bench-sequences [--rounds N] [--pictures DIR]   (DIR: the table after each kind of frame)
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "frmgamehelpers.h"
#include "gamestate.h"
#include "location.h"
#include "programresources.h"
#include "screensequencecanvas.h"
#include "screentableview.h"
#include "soundeffectplayers.h"
#include "soundsystem.h"
#include "tablewidget.h"
#include "tickcount.h"

namespace {

using Clock = std::chrono::steady_clock;

uint64_t gMilliseconds = 1000000;

// Runs start, then steps the sequence, moving the clock on a second before each step so every
// step is due; the time of the steps that drew, averaged.
double MicrosecondsPerFrame(TfrmGameHelpers& helpers, const std::function<void()>& start, int rounds, int* frames) {
  double total = 0;
  *frames = 0;
  for (int r = 0; r < rounds; ++r) {
    start();
    while (helpers.CurrentSequence() != kSequenceNone && *frames < rounds * 40) {
      gMilliseconds += 1000;
      const auto before = Clock::now();
      helpers.DoSequenceStep();
      total += std::chrono::duration<double, std::micro>(Clock::now() - before).count();
      ++*frames;
    }
  }
  return *frames ? total / *frames : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 20;
  std::string pictures;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--pictures") == 0) pictures = argv[i + 1];
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  reviva::SetMillisecondClock([] { return gMilliseconds; });
  reviva::StartSound([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });

  const auto& program = reviva::ProgramResources();
  TfrmLocation location(&program);
  location.SetFolder(REVIVA_RUN_DIR);
  if (location.LoadLocationPlugin("locLunaford.dll")) return 1;
  ScreenTableView view(location);
  TableWidget widget(location.Buffer());
  widget.resize(widget.TableSize());
  widget.show();
  view.SetWidget(&widget);
  reviva::SoundEffectPlayers sound([&] { return location.PlugIn(); }, program, [] { return true; });
  ScreenSequenceCanvas canvas(view);
  TfrmGameHelpers::Host host;
  host.isSlotPlaying = [](int32_t slot) { return IsSlotPlaying(slot); };
  TfrmGameHelpers helpers(canvas, host);
  reviva::ScopedInstall<TableView> viewInstalled(TableViewSeam(), view);
  reviva::ScopedInstall<SoundEffects> soundInstalled(SoundEffectsSeam(), sound);
  gGameState = kStateTrickPlay;
  for (int16_t slot = 0; slot < kHandSlots; ++slot) gHands[1][slot] = Card(slot * 4);
  view.RedrawTable();

  const auto save = [&](const char* name) {
    if (!pictures.empty()) location.Buffer().BackBuffer().save(QString::fromStdString(pictures + "/" + name + ".png"));
  };
  std::printf("%-28s %8s %12s\n", "frame", "frames", "cost (us)");
  int frames = 0;
  double us = MicrosecondsPerFrame(
      helpers, [&] { helpers.StartDealAnimation(false); }, rounds, &frames);
  std::printf("%-28s %8d %12.1f\n", "deal: a card and its sound", frames, us);
  save("deal");

  const int16_t from[5] = {0, 10, 20, 30, 40};
  const int16_t to[5] = {0, 16, 33, 30, 67};
  us = MicrosecondsPerFrame(
      helpers, [&] { helpers.StartScoreTally(from, to); }, rounds, &frames);
  std::printf("%-28s %8d %12.1f\n", "tally: the name board", frames, us);
  save("tally");

  us = MicrosecondsPerFrame(
      helpers, [&] { helpers.StartMascotPopup(180); }, rounds, &frames);
  std::printf("%-28s %8d %12.1f\n", "mascot: a picture", frames, us);
  // One more, stopped after its first frame, so that the picture can be looked at.
  helpers.StartMascotPopup(180);
  helpers.DoSequenceStep();
  save("mascot");
  helpers.StopSequence();

  // The game-over show runs until a click; a round is its first forty steps.
  gGameMode = kModeSolo;
  double total = 0;
  frames = 0;
  for (int r = 0; r < rounds; ++r) {
    helpers.StartGameOver(r % 2 == 0, 2);
    for (int i = 0; i < 40; ++i) {
      gMilliseconds += 1000;
      const auto before = Clock::now();
      helpers.DoSequenceStep();
      total += std::chrono::duration<double, std::micro>(Clock::now() - before).count();
      ++frames;
    }
    if (r + 1 == rounds) save("gameover");
    helpers.StopSequence();
  }
  std::printf("%-28s %8d %12.1f\n", "game over: picture and piles", frames, total / frames);

  // A step that is not due compares the clock and goes.
  helpers.StartDealAnimation(true);
  helpers.DoSequenceStep();
  const int idle = rounds * 50000;
  auto before = Clock::now();
  for (int i = 0; i < idle; ++i) helpers.DoSequenceStep();
  std::printf("%-28s %8d %12.3f\n", "a step not yet due", idle,
              std::chrono::duration<double, std::micro>(Clock::now() - before).count() / idle);
  helpers.StopSequence();

  before = Clock::now();
  for (int r = 0; r < rounds; ++r) view.RedrawTable();
  std::printf("%-28s %8d %12.1f\n", "full table redraw", rounds,
              std::chrono::duration<double, std::micro>(Clock::now() - before).count() / rounds);
  view.SetWidget(nullptr);
  ShutdownSound();
  return 0;
}
