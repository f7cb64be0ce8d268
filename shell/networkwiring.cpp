#include "networkwiring.h"

#include <QObject>
#include <QTimer>
#include <cstdio>

#include "computerseats.h"
#include "gameflow.h"
#include "gamestate.h"
#include "location.h"
#include "netplayers.h"
#include "networkseatone.h"
#include "peerbuilders.h"
#include "peerreceive.h"
#include "peersession.h"
#include "peerwake.h"
#include "preferences.h"
#include "random.h"
#include "sequencer.h"
#include "tabletext.h"
#include "trickplay.h"

namespace {

// A second look this long after a wake: the layer tells of a message just before it queues it.
constexpr int kWakeRecheckMs = 2;
// Cards landed in one go: a trick's four at most.
constexpr int kMaxLandings = 4;

}  // namespace

NetworkWiring::NetworkWiring(QWidget& owner, ShellWindows& windows, const std::string& folder, TfrmPlayers& players,
                             TfrmPlugIns& plugIns, TfrmLocation& location)
    : session_(owner, windows),
      characters_(folder, players, plugIns, location),
      waker_(std::make_unique<QObject>()),
      sessionInstalled_(NetSessionShellSeam(), session_),
      charactersInstalled_(NetCharactersSeam(), characters_),
      picturesInstalled_(NetPicturesSeam(), characters_),
      seatInstalled_(NetworkSeatSeam(), seat_),
      handFlowInstalled_(NetworkHandFlowSeam(), handFlow_),
      rulesInstalled_(RulesNetworkSeam(), session_) {
  SetNetNotices(&session_);
  QObject* waker = waker_.get();
  // Runs on the layer's I/O thread: it only posts. A post that arrives after the waker has gone
  // is dropped with it.
  InstallPeerMessageWake([waker, this] {
    QMetaObject::invokeMethod(
        waker, [this] { MessagesArrived(); }, Qt::QueuedConnection);
  });
}

NetworkWiring::~NetworkWiring() {
  InstallPeerMessageWake(nullptr);
  SetNetNotices(nullptr);
}

void NetworkWiring::UseTestTable(const TestTableOptions& options) {
  testTable_ = std::make_unique<TestTableService>(options);
  serviceInstalled_.emplace(TableServiceSeam(), *testTable_);
  if (options.seed) reviva::SeedRandomWith(*options.seed);
  if (options.autoPlay) {
    autoSeat_ = std::make_unique<reviva::NetworkSeatOne>();
    session_.SetQuiet(true);
    autoPrompts_.emplace(GetShellPrompts());
    promptsInstalled_.emplace(ShellPromptsSeam(), *autoPrompts_);
    report_.emplace();
    reportInstalled_.emplace(HandFlowListenerSeam(), *report_);
  }
}

void NetworkWiring::Tick() {
  PumpAndLand();
  if (!testTable_) return;
  AddTestComputers();
  if (autoSeat_ && StepAllowed()) autoSeat_->Step();
  LandPlayedCard();
  Report();
}

void NetworkWiring::MessagesArrived() {
  PeerWakeTaken();
  Pump();
  QTimer::singleShot(kWakeRecheckMs, waker_.get(), [this] { Pump(); });
}

void NetworkWiring::Pump() {
  if (!IsInNetworkGame() || (tickGate_ && !tickGate_())) return;
  PumpAndLand();
  if (testTable_) Report();
}

void NetworkWiring::PumpAndLand() {
  // A card that lands lets the messages it held through, which may bring the next card.
  for (int round = 0; round < kMaxLandings; ++round) {
    NetworkIdle();
    if (!LandPlayedCard()) return;
  }
}

bool NetworkWiring::LandPlayedCard() {
  // A played card goes on the table now rather than on the next tick: the messages behind it
  // wait until it has landed.
  if (!IsInNetworkGame() || gGameState != kStateTrickPlay || gMain.PlayStep != kPlayPlaceCard ||
      !GetSequencer().SequencesIdle() || !StepAllowed())
    return false;
  StepGame(GameInput::Tick());
  return true;
}

void NetworkWiring::AddTestComputers() {
  const int wanted = testTable_->Options().computers;
  while (computersAdded_ < wanted && IsNetworkHost() && gGameState == kStateNetWaiting &&
         gNetPlayerCount < kMaxNetPlayers) {
    AddPlayerMenuClick(computersAdded_++);
  }
}

void NetworkWiring::LocationChanged() {
  if (IsNetworkHost())
    NSHSendLocationMessage(gNetGame, kNSpAllPlayers, characters_.CurrentLocationName(), uint16_t(gLocationWord));
}

void NetworkWiring::Report() {
  std::string table;
  if (IsInNetworkGame()) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      const uint16_t index = SeatToNetPlayer(seat);
      table += (seat > 1 ? " " : "") + std::to_string(seat) + "=" +
               (index == kNoNetPlayer ? std::string("-") : GetNetPlayerName(index));
    }
  }
  // The game's end, once, while its totals still stand.
  const bool over = IsInNetworkGame() && gGameState == kStateTrickPlay && gMain.PlayStep == kPlayGameOver;
  if (over && !reportedGameOver_) {
    std::string totals;
    for (Seat seat = 1; seat <= 4; ++seat) totals += (seat > 1 ? "," : "") + std::to_string(gTotalScores[seat]);
    std::printf("game: over totals=%s\n", totals.c_str());
  }
  reportedGameOver_ = over;
  if (table != reportedTable_) {
    reportedTable_ = table;
    std::printf("table: %s\n", FromWindows1252(table.empty() ? "none" : table).toUtf8().constData());
  }
  std::fflush(stdout);
}
