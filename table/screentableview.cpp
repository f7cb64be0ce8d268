/*
 * Carries out the engine's requests with the cards, the status line and the boards, which share
 * the location's back buffer. RedrawTable composes the whole picture from them in a fixed order,
 * and the location calls it through a callback that the constructor sets and the destructor
 * clears. A held pass arrow is followed by an event filter instead of a waiting loop:
 * TrackPassArrowPress starts the hold, EndPassArrowHold ends it, and LoseHold ends it when the
 * release will not come.
 */
#include "screentableview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <functional>

#include "gamestate.h"
#include "location.h"
#include "tablepuppets.h"
#include "tablewidget.h"

namespace {

// Watches, while the arrow is held, for the signs that the release will never reach the table:
// the window losing the focus or the activation, the application going to the background, a
// move without the left button (its release went elsewhere). Nothing waits for the release.
class HoldWatcher : public QObject {
 public:
  HoldWatcher(TableWidget& table, std::function<void()> lost) : table_(table), lost_(std::move(lost)) {
    // Installed on the application because the signs arrive at different objects: the window, its
    // handle, the table or the application itself.
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~HoldWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (Lost(watched, event)) {
      // Ending the hold deletes the watcher; the call runs on a copy.
      const std::function<void()> lost = lost_;
      lost();
    }
    // No member may be touched after the call, as the watcher may be gone. False lets the event go
    // on to its receiver.
    return false;
  }

 private:
  bool Lost(QObject* watched, QEvent* event) const {
    switch (event->type()) {
      case QEvent::ApplicationDeactivate:
        return true;
      case QEvent::WindowDeactivate:
      case QEvent::UngrabMouse:
        return watched == table_.window() || watched == &table_;
      case QEvent::FocusOut:
        // This focus loss is the native window's, so it is compared with the window handle and not
        // with a widget.
        return watched == static_cast<QObject*>(table_.window()->windowHandle());
      case QEvent::MouseMove:
        // Qt delivers a move to the QWindow and then to widgets; only the window's event is
        // judged.
        return watched->isWindowType() && !(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton);
      default:
        return false;
    }
  }

  TableWidget& table_;
  std::function<void()> lost_;
};

}  // namespace

ScreenTableView::ScreenTableView(TfrmLocation& location)
    : location_(location), cards_(location), status_(location), reviva_(location) {
  location_.SetRedrawTable([this] { RedrawTable(); });
  // The totals on the name board stay readable beside any text.
  status_.SetKeepClear([this] { return reviva_.IsScoreBoardShown() ? reviva_.GetNameBoardRect() : Rect{}; },
                       [this] { RedrawTable(); });
}

// The callback captures this view, so the location must still exist here to have it removed.
ScreenTableView::~ScreenTableView() {
  hold_.reset();
  location_.SetRedrawTable(nullptr);
}

void ScreenTableView::SetWidget(TableWidget* widget) {
  // The watcher refers to the old widget, so the hold ends before the widget changes.
  EndPassArrowHold();
  widget_ = widget;
  if (widget_) widget_->Attach();
}

// Later steps cover earlier ones, so the order is the stacking order. Nothing reaches the screen
// before ShowAll.
void ScreenTableView::RedrawTable() {
  TableBuffer& buffer = location_.Buffer();
  const Rect whole{0, 0, buffer.Width(), buffer.Height()};
  TablePuppets& puppets = GetTablePuppets();
  buffer.Erase(whole);
  cards_.DrawTrickPilesToBuffer();
  // Drawn here beneath the cards and puppets, and again after the hand so that it ends up above
  // them.
  status_.DrawStatusTextToBuffer();
  // The range keeps the index within tricks 0 to 13; outside it no trick is drawn.
  if (gTrickNumber >= 0 && gTrickNumber < 14) cards_.DrawTrickCards(gTricks[gTrickNumber]);
  reviva_.DrawScoreBoardBackground();
  puppets.DrawPuppet(3);
  puppets.DrawPuppet(2);
  cards_.DrawLocationAnimationFrame(3);
  puppets.DrawPuppet(4);
  // The test is needed because DrawScoreBoard sets the shown flag itself and would bring a hidden
  // board back.
  if (reviva_.IsScoreBoardShown()) reviva_.DrawScoreBoard();
  cards_.DrawHandToBuffer();
  status_.DrawStatusTextToBuffer();
  if (gGameState == kStatePassing) {
    reviva_.DrawPassArrow(kArrowKeepState, kArrowNoDirection);
    cards_.DrawPassedCards(gPassSet);
  }
  buffer.ShowAll();
}

void ScreenTableView::ShowPassedCard(int16_t place, Card card) {
  const Rect r = location_.Layout().GetPassedCardRect(place);
  cards_.BlitSpriteToScreen(card, r.left, r.top);
}

void ScreenTableView::ErasePassedCard(int16_t place) {
  const Rect r = location_.Layout().GetPassedCardRect(place);
  cards_.EraseHandCardAt(r.left, r.top);
}

bool ScreenTableView::TrackPassArrowPress() {
  EndPassArrowHold();
  // Asks for the button's present state, as it may already be up when the press is handled. No
  // hold starts then, since no release would follow to end it.
  if (!widget_ || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return true;
  reviva_.ShowPassArrow(kArrowHighlighted, kArrowNoDirection);
  // The release comes as an input of its own; the game goes on meanwhile.
  hold_ = std::make_unique<HoldWatcher>(*widget_, [this] { LoseHold(); });
  return false;
}

bool ScreenTableView::EndPassArrowHold() {
  if (!hold_) return false;
  hold_.reset();
  return true;
}

void ScreenTableView::LoseHold() {
  // This deletes the watcher whose event filter is still running, which is why that filter calls a
  // copy of the function.
  if (!EndPassArrowHold()) return;
  // Only a highlighted arrow goes back to ready; a state set in the meantime is left alone.
  if (reviva_.GetPassArrowState() == kArrowHighlighted) reviva_.ShowPassArrow(kArrowReady, kArrowNoDirection);
}

void ScreenTableView::HidePassArrow() {
  // Ends the hold as well, so PassArrowHeld does not stay true for an arrow that is gone.
  EndPassArrowHold();
  reviva_.HidePassArrow();
}

void ScreenTableView::ShowTableMessage(const std::string& text) {
  // With no preference function set, messages are shown.
  if (!showTableMessages_ || showTableMessages_()) status_.UpdateStatusText(text);
}

void ScreenTableView::SetWaitCursor(bool waiting) {
  if (!widget_) return;
  if (waiting)
    widget_->setCursor(Qt::WaitCursor);
  else
    widget_->unsetCursor();
}

Rect ScreenTableView::GetHandSlotRect(int16_t slot) { return location_.Layout().GetHandSlotRect(slot); }

Rect ScreenTableView::GetPassedCardRect(int16_t place) { return location_.Layout().GetPassedCardRect(place); }

Rect ScreenTableView::GetLocationAnimationRect() { return location_.Layout().GetLocationAnimationRect(); }

Rect ScreenTableView::GetScorePadSpriteRect() { return location_.Layout().GetScorePadSpriteRect(); }

Rect ScreenTableView::GetClientRect() {
  // The widget's size counts while there is one; offscreen the buffer's size stands in, so
  // centring still works.
  if (widget_) return Rect{0, 0, widget_->ClientSize().width(), widget_->ClientSize().height()};
  const TableBuffer& buffer = location_.Buffer();
  return Rect{0, 0, buffer.Width(), buffer.Height()};
}
