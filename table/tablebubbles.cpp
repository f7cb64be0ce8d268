/*
 * Creates an information bubble and three seat bubbles over the main window and publishes them
 * through global pointers. It watches the window's events to decide when the seat bubbles must go;
 * the information bubble is left alone. SetTable passes the table on to all four.
 */
#include "tablebubbles.h"

#include <QEvent>
#include <QWidget>

#include "formbubble.h"
#include "gamestate.h"

TableBubbles::TableBubbles(QWidget& mainWindow, std::function<int32_t()> displayTime) : main_(mainWindow) {
  information_ = std::make_unique<TfrmBubble>(displayTime, &main_);
  for (auto& bubble : seats_) bubble = std::make_unique<TfrmBubble>(displayTime, &main_);
  frmBubble = information_.get();
  bubLeft = seats_[0].get();
  bubCenter = seats_[1].get();
  bubRight = seats_[2].get();
  main_.installEventFilter(this);
}

// The window must still exist here. A global is cleared only while it points at this object's
// bubble, so a newer owner's pointer survives.
TableBubbles::~TableBubbles() {
  main_.removeEventFilter(this);
  if (frmBubble == information_.get()) frmBubble = nullptr;
  if (bubLeft == seats_[0].get()) bubLeft = nullptr;
  if (bubCenter == seats_[1].get()) bubCenter = nullptr;
  if (bubRight == seats_[2].get()) bubRight = nullptr;
}

void TableBubbles::SetTable(TableWidget* table) {
  information_->SetTable(table);
  for (auto& bubble : seats_) bubble->SetTable(table);
}

TfrmBubble* TableBubbles::ForSeat(Seat seat) {
  if (seat < 2 || seat > 4) return nullptr;
  return seats_[seat - 2].get();
}

void TableBubbles::HideSeatBubbles() {
  for (auto& bubble : seats_) bubble->hide();
}

bool TableBubbles::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_) {
    if ((event->type() == QEvent::Move && gGameState != kStateIdle) || event->type() == QEvent::Resize)
      HideSeatBubbles();
  }
  // False lets the window handle the event itself.
  return false;
}
