#include "screentableview.h"

#include <QEventLoop>
#include <QGuiApplication>

#include "gamestate.h"
#include "location.h"
#include "tablepuppets.h"
#include "tablewidget.h"

ScreenTableView::ScreenTableView(TfrmLocation& location)
    : location_(location), cards_(location), status_(location), reviva_(location) {
  location_.SetRedrawTable([this] { RedrawTable(); });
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
  const auto moved = QObject::connect(widget_, &TableWidget::mouseMoved, &loop, [&](QPoint p) {
    inside = InRect(p.x(), p.y(), reviva_.GetPassArrowRect());
    const uint8_t wanted = inside ? kArrowHighlighted : kArrowReady;
    if (wanted != reviva_.GetPassArrowState()) reviva_.ShowPassArrow(wanted, kArrowNoDirection);
  });
  const auto released =
      QObject::connect(widget_, &TableWidget::mouseReleased, &loop, [&](QPoint p, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        inside = InRect(p.x(), p.y(), reviva_.GetPassArrowRect());
        loop.quit();
      });
  loop.exec(QEventLoop::ExcludeSocketNotifiers);
  QObject::disconnect(moved);
  QObject::disconnect(released);
  return inside;
}

void ScreenTableView::ShowTableMessage(const std::string& text) {
  if (showTableMessages_) status_.UpdateStatusText(text);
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

Rect ScreenTableView::GetClientRect() {
  if (widget_) return Rect{0, 0, widget_->ClientSize().width(), widget_->ClientSize().height()};
  const TableBuffer& buffer = location_.Buffer();
  return Rect{0, 0, buffer.Width(), buffer.Height()};
}
