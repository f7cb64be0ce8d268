#pragma once
// What the game asks of the table picture: drawing and erasing the hand, the trick, the piles,
// the passed cards, the pass arrow, the score board and the status line, the table's rectangles
// for hit tests, and the pointer. The base class does nothing, so the game runs headless.
#include <cstdint>
#include <string>

#include "cards.h"
#include "rects.h"
#include "seam.h"

class TableView {
 public:
  virtual ~TableView() = default;

  // The whole table composed again and shown.
  virtual void RedrawTable() {}

  // Seat 1's hand.
  virtual void EraseHandSlot(int16_t /*slot*/) {}
  virtual void ShowHandSlot(Card /*card*/, int16_t /*slot*/) {}
  virtual void SetHandSlotsShown(uint8_t /*flag*/) {}
  virtual void OutlineHandSlot(int16_t /*slot*/) {}
  virtual void RemoveHandSlotOutline(int16_t /*slot*/) {}

  // The trick and the piles.
  virtual void ShowTrickCard(Seat /*seat*/, Card /*card*/) {}
  virtual void EraseTrickCards() {}
  virtual void RedrawTrickPiles() {}
  virtual void EraseTrickPiles() {}

  // The passed cards on the table: drawn or erased at a pass place, or laid one by one.
  virtual void ShowPassedCard(int16_t /*place*/, Card /*card*/) {}
  virtual void ErasePassedCard(int16_t /*place*/) {}
  virtual void DealPassedCards(const PassSet /*cards*/, int16_t /*count*/) {}
  virtual void ErasePassedCards(int16_t /*count*/) {}

  // The pass arrow: 0 hidden, 1 shown, 2 ready, 3 highlighted; direction 3 keeps the direction.
  virtual void ShowPassArrow(uint8_t /*state*/, uint8_t /*direction*/) {}
  virtual void HidePassArrow() {}
  virtual uint8_t GetPassArrowState() { return 0; }
  // The left button went down on the arrow. A view that can follow the button holds the arrow
  // (state 3) and answers false: the release decides. One that cannot answers true, and the
  // press confirms at once.
  virtual bool TrackPassArrowPress() { return true; }
  // Ends the hold of the arrow; whether one was on. The view ends it by itself, unconfirmed,
  // when the window loses the button or the focus, or the arrow is hidden.
  virtual bool EndPassArrowHold() { return false; }

  // The score board.
  virtual void ShowScoreBoardImage() {}
  virtual void HideScoreBoard() {}

  // The status line (a yellow box) and the marker.
  virtual void UpdateStatusText(const std::string& /*text*/) {}
  virtual void EraseStatusText() {}
  virtual void ResetStatusText() {}
  virtual void SetMarkerKind(int16_t /*kind*/) {}
  virtual void EraseMarker() {}

  // The location's ambient animation (frame 0-2).
  virtual void ShowLocationAnimationFrame(int16_t /*frame*/) {}

  // A table message: shown on the status line when table messages are on.
  virtual void ShowTableMessage(const std::string& /*text*/) {}

  // The pointer as the system's wait cursor, or back to normal.
  virtual void SetWaitCursor(bool /*waiting*/) {}

  // Rectangles in client coordinates; the empty rectangle hits nothing.
  virtual Rect GetHandSlotRect(int16_t /*slot*/) { return Rect{0, 0, -1, -1}; }
  virtual Rect GetPassedCardRect(int16_t /*place*/) { return Rect{0, 0, -1, -1}; }
  virtual Rect GetPassArrowRect() { return Rect{0, 0, -1, -1}; }
  // Where the location's ambient animation is drawn; a click on it starts the auto-finish.
  virtual Rect GetLocationAnimationRect() { return Rect{0, 0, -1, -1}; }
  // The score-pad picture; a click on it shows or hides the Score Pad.
  virtual Rect GetScorePadSpriteRect() { return Rect{0, 0, -1, -1}; }
  virtual Rect GetClientRect() { return Rect{0, 0, 640, 480}; }
};

reviva::Seam<TableView>& TableViewSeam();
inline TableView& GetTableView() { return TableViewSeam().Get(); }
