// The table's drawing costs offscreen on the game's own location and characters: a full redraw,
// one card's show and the characters' frames (a blink, a mouth frame, a gesture frame, a pose),
// at scale 1 and at a full-screen scale, each beside its floor (the bare copy of the same area to
// the screen, with nothing composed).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gamestate.h"
#include "location.h"
#include "locationfiles.h"
#include "players.h"
#include "random.h"
#include "screentableview.h"
#include "seam.h"
#include "tablepuppets.h"
#include "tablewidget.h"

namespace {

constexpr int kRepeats = 1000;
constexpr int kBatches = 9;

// Microseconds per call in the best of a few batches: on a shared machine the slower ones
// measure the neighbours.
double Time(const std::function<void(int)>& step) {
  for (int i = 0; i < 50; ++i) step(i);
  std::vector<double> batches;
  for (int b = 0; b < kBatches; ++b) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRepeats; ++i) step(i);
    batches.push_back(double(timer.nsecsElapsed()) / 1000.0 / kRepeats);
  }
  return *std::min_element(batches.begin(), batches.end());
}

void DealATrickInPlay(ScreenTableView& view) {
  reviva::SeedRandomWith(7);
  ShuffleDeck(gDeck);
  DealHands(gDeck, gHands[1], gHands[2], gHands[3], gHands[4]);
  view.SetHandSlotsShown(1);
  gTrickNumber = 3;
  gHands[1][0] = gHands[1][5] = gHands[1][9] = kNoCard;
  gTricks[3][2] = gHands[2][4];
  gTricks[3][3] = gHands[3][7];
  gTricksTaken[1] = 1;
  gTricksTaken[2] = 2;
  gTricksTaken[4] = 1;
  const int16_t totals[5] = {0, 14, 3, 26, 9};
  view.RevivaLocation().SetScoreBoardScores(totals);
  gGameState = kStateTrickPlay;
}

void Row(const char* what, double scale, double us, double floor) {
  std::printf("%-22s %5.2f %10.1f us %10.1f us %8.1fx\n", what, scale, us, floor, floor > 0 ? us / floor : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::string folder = argc > 1 ? argv[1] : REVIVA_RUN_DIR;
  // An 800 x 600 picture on a 1920 x 1080 screen.
  const double fullScreen = argc > 2 ? std::atof(argv[2]) : 1.8;

  ResetGameState();
  ResetLocationGlobals();
  TfrmLocation location;
  location.SetFolder(folder);
  ScreenTableView view(location);
  if (location.LoadLocationPlugin(kDefaultLocationFile)) {
    std::fprintf(stderr, "bench-table: cannot load %s from %s\n", kDefaultLocationFile, folder.c_str());
    return 1;
  }
  DealATrickInPlay(view);

  TfrmPlayers players;
  players.SetFolder(folder);
  static constexpr const char* kCharacters[] = {"plaTov.dll", "plaRix.dll", "plaBem.dll"};
  for (Seat seat = 2; seat <= 4; ++seat) {
    if (players.LoadPlayerPlugin(seat, kCharacters[seat - 2])) {
      std::fprintf(stderr, "bench-table: cannot load %s from %s\n", kCharacters[seat - 2], folder.c_str());
      return 1;
    }
  }
  players.SetStage(&view);
  const reviva::ScopedInstall<TablePuppets, TablePuppets> puppetsInstalled(TablePuppetsSeam(), players);

  TableWidget widget(location.Buffer());
  view.SetWidget(&widget);
  std::printf("table %d x %d, %d calls per batch, best of %d batches\n", location.Buffer().Width(),
              location.Buffer().Height(), kRepeats, kBatches);
  std::printf("%-22s %5s %13s %13s %9s\n", "", "scale", "time", "floor", "ratio");
  for (const double scale : {1.0, fullScreen}) {
    widget.SetScale(scale);
    widget.resize(widget.ScaledSize());
    widget.show();
    QCoreApplication::processEvents();
    const Rect whole{0, 0, location.Buffer().Width(), location.Buffer().Height()};
    const double redraw = Time([&](int) { view.RedrawTable(); });
    const double redrawFloor = Time([&](int) { widget.ShowRect(whole); });
    // Hand slots 1-4, 6-8 and 10-12 hold cards; each show erases, composes and shows one.
    static constexpr int16_t kSlots[] = {1, 2, 3, 4, 6, 7, 8, 10, 11, 12};
    const auto slot = [](int i) { return kSlots[i % 10]; };
    const double card = Time([&](int i) { view.ShowHandSlot(gHands[1][slot(i)], slot(i)); });
    const double cardFloor = Time([&](int i) { widget.ShowRect(view.GetHandSlotRect(slot(i))); });
    Row("full table redraw", scale, redraw, redrawFloor);
    Row("one card shown", scale, card, cardFloor);

    // Across's frames: it stands behind the others, so each redraws the most around it.
    const Seat across = 3;
    const double blink = Time([&](int i) { players.SetEyes(across, int16_t(i % 2)); });
    const double blinkFloor = Time([&](int) { widget.ShowRect(players.GetEyesRect(across, 1)); });
    const double mouth = Time([&](int i) { players.SetMouth(across, int16_t(1 + i % 2)); });
    const double mouthFloor = Time([&](int) { widget.ShowRect(players.GetMouthRect(across)); });
    const double gesture = Time([&](int i) { players.SetGesture(across, int16_t(1 + i % 2)); });
    const Rect gestureArea = UnionRect(players.GetBodyRect(across), players.GetGestureRect(across));
    const double gestureFloor = Time([&](int) { widget.ShowRect(gestureArea); });
    const double pose = Time([&](int i) { players.SetPose(across, int16_t(i % 3)); });
    const Rect poseArea = UnionRect(players.GetBodyRect(across), players.GetPoseRect(across, 1));
    const double poseFloor = Time([&](int) { widget.ShowRect(poseArea); });
    players.SetEyes(across, 0);
    Row("a blink", scale, blink, blinkFloor);
    Row("a mouth frame", scale, mouth, mouthFloor);
    Row("a gesture frame", scale, gesture, gestureFloor);
    Row("a pose", scale, pose, poseFloor);
  }
  view.SetWidget(nullptr);
  players.SetStage(nullptr);
  ResetGameState();
  return 0;
}
