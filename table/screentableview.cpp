#include "screentableview.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <functional>

#include "gamestate.h"
#include "location.h"
#include "tablepuppets.h"
#include "tablewidget.h"

namespace {

// Follows the pointer while the left button is down. The main window's hook takes the press
// before any widget sees it, so Qt never hands the table widget the moves and the release that
// go with it; they are watched where they arrive, at the window.
class PressFollower : public QObject {
 public:
  PressFollower(TableWidget& table, std::function<void(QPoint)> moved, std::function<void(QPoint)> released)
      : table_(table), moved_(std::move(moved)), released_(std::move(released)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PressFollower() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!watched->isWindowType() || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = table_.ToTable(table_.mapFromGlobal(mouse->globalPosition()));
    if (type == QEvent::MouseMove)
      moved_(at);
    else if (mouse->button() == Qt::LeftButton)
      released_(at);
    return false;
  }

 private:
  TableWidget& table_;
  std::function<void(QPoint)> moved_;
  std::function<void(QPoint)> released_;
};

}  // namespace

ScreenTableView::ScreenTableView(TfrmLocation& location)
    : location_(location), cards_(location), status_(location), reviva_(location) {
  location_.SetRedrawTable([this] { RedrawTable(); });
  // The totals on the name board stay readable beside any text.
  status_.SetKeepClear([this] { return reviva_.IsScoreBoardShown() ? reviva_.GetNameBoardRect() : Rect{}; },
                       [this] { RedrawTable(); });
}

ScreenTableView::~ScreenTableView() { location_.SetRedrawTable(nullptr); }

void ScreenTableView::SetWidget(TableWidget* widget) {
  widget_ = widget;
  if (widget_) widget_->Attach();
}

void ScreenTableView::RedrawTable() {
  TableBuffer& buffer = location_.Buffer();
  const Rect whole{0, 0, buffer.Width(), buffer.Height()};
  TablePuppets& puppets = GetTablePuppets();
  buffer.Erase(whole);
  cards_.DrawTrickPilesToBuffer();
  status_.DrawStatusTextToBuffer();
  if (gTrickNumber >= 0 && gTrickNumber < 14) cards_.DrawTrickCards(gTricks[gTrickNumber]);
  reviva_.DrawScoreBoardBackground();
  puppets.DrawPuppet(3);
  puppets.DrawPuppet(2);
  cards_.DrawLocationAnimationFrame(3);
  puppets.DrawPuppet(4);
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
  if (!widget_ || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return true;
  reviva_.ShowPassArrow(kArrowHighlighted, kArrowNoDirection);
  bool inside = true;
  QEventLoop loop;
  const PressFollower follower(
      *widget_,
      [&](QPoint p) {
        inside = InRect(p.x(), p.y(), reviva_.GetPassArrowRect());
        const uint8_t wanted = inside ? kArrowHighlighted : kArrowReady;
        if (wanted != reviva_.GetPassArrowState()) reviva_.ShowPassArrow(wanted, kArrowNoDirection);
      },
      [&](QPoint p) {
        inside = InRect(p.x(), p.y(), reviva_.GetPassArrowRect());
        loop.quit();
      });
  loop.exec(QEventLoop::ExcludeSocketNotifiers);
  return inside;
}

void ScreenTableView::ShowTableMessage(const std::string& text) {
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
  if (widget_) return Rect{0, 0, widget_->ClientSize().width(), widget_->ClientSize().height()};
  const TableBuffer& buffer = location_.Buffer();
  return Rect{0, 0, buffer.Width(), buffer.Height()};
}
