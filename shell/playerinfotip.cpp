/*
 * Shows a bubble about an opponent while the left button is held. ShowPlayerInfo finds the seat
 * under the point, InfoTextForSeat builds its text, and ShowInfoBubble opens the bubble and starts
 * the hold. A poll timer and an application-wide event filter both watch for the end, and either
 * one leads to EndHold, which undoes what BeginHold set up.
 */
#include "playerinfotip.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "formbubble.h"
#include "gamestate.h"
#include "networkseat.h"
#include "playerinfotext.h"
#include "players.h"
#include "preferences.h"
#include "shellwindows.h"
#include "soundeffects.h"
#include "tablewidget.h"
#include "telepathy.h"
#include "tickcount.h"

namespace {

// How often the held tip looks whether the button is still down and the mouse still its own.
constexpr int kHoldPollMs = 20;

}  // namespace

PlayerInfoTip::PlayerInfoTip(TfrmPlayers& players, ShellWindows& windows) : players_(players), windows_(windows) {
  poll_.setInterval(kHoldPollMs);
  connect(&poll_, &QTimer::timeout, this, &PlayerInfoTip::CheckHold);
}

PlayerInfoTip::~PlayerInfoTip() {
  // Ending a running hold here keeps BeginModal paired with EndModal and hides the bubble.
  if (held_) EndHold();
}

std::string PlayerInfoTip::InfoTextForSeat(Seat seat) {
  if (gGameMode != kModeNetwork) {
    // Outside network play the text is the seat's thought, cut to the tip's limit; a null thought
    // gives an empty text.
    const char* thought = ThoughtForSeat(seat);
    return thought ? std::string(thought).substr(0, reviva::kInfoTextMax) : std::string();
  }
  reviva::NetworkPlayerDescription player;
  player.name = players_.GetPlayerName(seat, 0);
  player.shortName = players_.GetPlayerName(seat, 1);
  player.computer = GetNetworkSeat().IsComputerSeat(seat);
  player.gameState = gGameState;
  player.handPoints = gHandPoints[seat];
  std::string said;
  // Entries are numbered from 1 and read until the first call that returns false.
  for (int n = 1; players_.GetSpeechHistory(seat, n, said); ++n) player.speech.push_back(said);
  return reviva::NetworkPlayerInfoText(player);
}

void PlayerInfoTip::ShowPlayerInfo(int32_t x, int32_t y) {
  const bool network = gGameMode == kModeNetwork;
  if (!gTelepathy && !network) return;
  for (Seat seat = 2; seat <= 4; ++seat) {
    // 0xFFFF marks a seat with no network player, so there is nobody to describe.
    if (network && GetNetworkSeat().SeatToNetPlayer(seat) == 0xFFFF) continue;
    if (!InRect(x, y, players_.GetBubbleRect(seat))) continue;
    const QPoint anchor = players_.GetBubbleAnchor(seat);
    ShowInfoBubble(InfoTextForSeat(seat), anchor.x(), anchor.y());
  }
}

void PlayerInfoTip::ShowInfoBubble(const std::string& text, int x, int y) {
  if (gBubbleSounds) GetSoundEffects().PlaySoundEffect(kSoundBubble);
  ShowBubble(bubble_, x, y, text, TickCount(), reviva::kThoughtBubble);
  BeginHold();
}

void PlayerInfoTip::BeginHold() {
  // A second bubble during a hold must not call BeginModal again, because EndHold calls EndModal
  // just once.
  if (!held_) {
    held_ = true;
    windows_.BeginModal();
    qApp->installEventFilter(this);
  }
  // The bubble stays for as long as the button is held, whatever its display time.
  if (bubble_) bubble_->Timer1->stop();
  if (table_ && table_->isVisible()) table_->grabMouse();
  poll_.start();
  // Checked at once, since the button may already be up by now; waiting for the first poll would
  // leave the bubble standing for up to 20 ms more.
  CheckHold();
}

void PlayerInfoTip::CheckHold() {
  if (!held_) return;
  const bool buttonDown = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  const bool grabbed = !table_ || !table_->isVisible() || QWidget::mouseGrabber() == table_;
  // Without a table this is false, so the hold ends at the first check.
  const bool active = table_ && table_->window()->isActiveWindow();
  if (!buttonDown || !grabbed || !active) EndHold();
}

void PlayerInfoTip::EndHold() {
  if (!held_) return;
  // Cleared before the mouse is released, so that an ungrab event arriving meanwhile finds no hold
  // and EndModal runs once.
  held_ = false;
  poll_.stop();
  qApp->removeEventFilter(this);
  if (table_ && QWidget::mouseGrabber() == table_) table_->releaseMouse();
  if (bubble_) bubble_->hide();
  windows_.EndModal();
}

bool PlayerInfoTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) EndHold();
      break;
    case QEvent::ApplicationDeactivate:
    case QEvent::UngrabMouse:
      EndHold();
      break;
    case QEvent::WindowDeactivate:
      // The filter sees events of every widget, so only the table's own window counts here.
      if (table_ && watched == table_->window()) EndHold();
      break;
    default:
      break;
  }
  // Events are only observed; returning false lets them go on to their receivers.
  return false;
}
