#pragma once
// The four bubble windows, created with the other forms: the table's information bubble and
// one for each opponent's speech. A move or resize of the main window hides the speech bubbles,
// which would otherwise point at the places the characters had.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

#include "cards.h"

class TableWidget;
class TfrmBubble;
class QWidget;

class TableBubbles : public QObject {
  Q_OBJECT

 public:
  // mainWindow: the window the bubbles float over; displayTime: the preference, in ticks.
  TableBubbles(QWidget& mainWindow, std::function<int32_t()> displayTime);
  ~TableBubbles() override;

  void SetTable(TableWidget* table);
  TfrmBubble& Information() { return *information_; }
  // Seat 2 Left, 3 Across, 4 Right; nullptr for any other seat.
  TfrmBubble* ForSeat(Seat seat);
  void HideSeatBubbles();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& main_;
  std::unique_ptr<TfrmBubble> information_;
  std::unique_ptr<TfrmBubble> seats_[3];
};
