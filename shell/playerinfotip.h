#pragma once
// The information tip: a press on an opponent shows what the computer player is thinking
// (telepathy) or who sits there (a network table) in the table's information bubble, for as
// long as the button stays down. The event loop keeps running meanwhile, but the game's tick
// and the message hook are held and the mouse is grabbed until the button comes up, the grab
// is lost or the main window stops being the active one.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <string>

#include "cards.h"
#include "formbubble.h"
#include "playerinfo.h"
#include "tablewidget.h"

class ShellWindows;
class TfrmPlayers;

// The sound of a bubble that opens.
constexpr int32_t kSoundBubble = 9136;

class PlayerInfoTip : public QObject, public PlayerInfo {
  Q_OBJECT

 public:
  PlayerInfoTip(TfrmPlayers& players, ShellWindows& windows);
  ~PlayerInfoTip() override;

  void SetBubble(TfrmBubble* bubble) { bubble_ = bubble; }
  // The table the presses come from; it holds the mouse while the tip shows.
  void SetTable(TableWidget* table) { table_ = table; }

  void ShowPlayerInfo(int32_t x, int32_t y) override;
  // Shows a text at a table point and keeps it until the primary button is up.
  void ShowInfoBubble(const std::string& text, int x, int y);
  // The seat's text, as the tip would show it.
  std::string InfoTextForSeat(Seat seat);

  // While the tip shows, the game's tick waits.
  bool Held() const { return held_; }
  // The button came up (or the tip lost the mouse): the bubble goes and the game goes on.
  void EndHold();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BeginHold();
  void CheckHold();

  TfrmPlayers& players_;
  ShellWindows& windows_;
  QPointer<TfrmBubble> bubble_;
  QPointer<TableWidget> table_;
  QTimer poll_;
  bool held_ = false;
};
