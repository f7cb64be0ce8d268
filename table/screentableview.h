/*
 * Joins the engine's table interface to three drawing parts, for cards, status line and boards,
 * that all work on one borrowed location. Most overrides pass straight to one part; those that
 * combine parts, read the layout or need the widget are defined in the source file. The view adds
 * little state of its own: the widget, the message preference and the hold on the pass arrow.
 */
#pragma once
// The game's table view on screen: what the engine asks of the table, done on the location's
// back buffer and shown in the table widget.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "revivalocation.h"
#include "statusline.h"
#include "tablecards.h"
#include "tableview.h"

class TfrmLocation;
class TableWidget;

// The location must outlive the view. It has room for one redraw callback, so two views on the
// same location would replace each other's, and destroying either would clear it.
class ScreenTableView : public TableView {
 public:
  explicit ScreenTableView(TfrmLocation& location);
  ~ScreenTableView() override;

  // The widget that shows the table (none: offscreen, nothing is shown).
  void SetWidget(TableWidget* widget);
  // Table messages go to the status line only while the preference is on.
  void SetShowTableMessages(std::function<bool()> on) { showTableMessages_ = std::move(on); }

  TfrmLocation& Location() { return location_; }
  TableCards& Cards() { return cards_; }
  StatusLine& Status() { return status_; }
  // Hiding the arrow through this reference leaves a running hold in place; the view's own
  // HidePassArrow ends it too.
  TfrmRevivaLocation& RevivaLocation() { return reviva_; }

  // Also reached through the location's RedrawTable, which is how the parts ask for a full redraw.
  void RedrawTable() override;

  void EraseHandSlot(int16_t slot) override { cards_.EraseHandSlot(slot); }
  void ShowHandSlot(Card card, int16_t slot) override { cards_.ShowHandSlot(card, slot); }
  void SetHandSlotsShown(uint8_t flag) override { cards_.SetHandSlotsShown(flag); }
  void OutlineHandSlot(int16_t slot) override { cards_.OutlineHandSlot(slot); }
  void RemoveHandSlotOutline(int16_t slot) override { cards_.RemoveHandSlotOutline(slot); }

  void ShowTrickCard(Seat seat, Card card) override { cards_.ShowTrickCard(seat, card); }
  void EraseTrickCards() override { cards_.EraseTrickCards(); }
  void RedrawTrickPiles() override { cards_.RedrawTrickPiles(); }
  void EraseTrickPiles() override { cards_.EraseTrickPiles(); }

  void ShowPassedCard(int16_t place, Card card) override;
  void ErasePassedCard(int16_t place) override;
  void DealPassedCards(const PassSet cards, int16_t count) override { cards_.DealPassedCards(cards, count, 1); }
  void ErasePassedCards(int16_t count) override { cards_.ErasePassedCards(count); }

  // Draws only. Starting or ending a hold is left to the two methods below.
  void ShowPassArrow(uint8_t state, uint8_t direction) override { reviva_.ShowPassArrow(state, direction); }
  void HidePassArrow() override;
  uint8_t GetPassArrowState() override { return reviva_.GetPassArrowState(); }
  // True when the press is already over or there is no widget; false when a hold has begun and the
  // release is still to come.
  bool TrackPassArrowPress() override;
  // True when a hold was running, so the caller can tell a release that ends an arrow press from
  // any other.
  bool EndPassArrowHold() override;
  // The arrow is held down: the button's release has not come yet.
  bool PassArrowHeld() const { return hold_ != nullptr; }

  void ShowScoreBoardImage() override { reviva_.ShowScoreBoardImage(); }
  // Comes back to this view: the board clears its flag and asks the location for a redraw, which
  // runs RedrawTable here.
  void HideScoreBoard() override { reviva_.HideScoreBoard(); }

  void UpdateStatusText(const std::string& text) override { status_.UpdateStatusText(text); }
  void EraseStatusText() override { status_.EraseStatusText(); }
  void ResetStatusText() override { status_.ResetStatusText(); }
  void SetMarkerKind(int16_t kind) override { cards_.SetMarkerKind(kind); }
  void EraseMarker() override { cards_.EraseMarker(); }

  void ShowLocationAnimationFrame(int16_t frame) override { cards_.ShowLocationAnimationFrame(frame); }
  void ShowTableMessage(const std::string& text) override;
  void SetWaitCursor(bool waiting) override;

  Rect GetHandSlotRect(int16_t slot) override;
  Rect GetPassedCardRect(int16_t place) override;
  // Empty while the arrow has no direction.
  Rect GetPassArrowRect() override { return reviva_.GetPassArrowRect(); }
  Rect GetLocationAnimationRect() override;
  Rect GetScorePadSpriteRect() override;
  Rect GetClientRect() override;

 private:
  TfrmLocation& location_;
  TableCards cards_;
  StatusLine status_;
  TfrmRevivaLocation reviva_;
  void LoseHold();

  // Turns null when the widget is deleted, and the view then behaves as if offscreen.
  QPointer<TableWidget> widget_;
  // Kept as a plain QObject because the watcher's class is private to the source file; being
  // non-null is itself the "held" state.
  std::unique_ptr<QObject> hold_;  // watches the held arrow
  std::function<bool()> showTableMessages_;
};
