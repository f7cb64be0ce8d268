#include "statusline.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "location.h"
#include "tabletext.h"

namespace {
// The original kept the text in 256 characters.
constexpr size_t kStatusTextMax = 255;
// Between the box and the area it keeps clear of.
constexpr int32_t kKeepClearGap = 3;

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// The box of a text of width w at (x, y), its frame included.
Rect BoxAt(int32_t x, int32_t y, int32_t w) { return Rect{x - 5, y - 12, x + w + 5, y + 4}; }
}  // namespace

StatusLine::StatusLine(TfrmLocation& location) : location_(location) {}

void StatusLine::SetKeepClear(std::function<Rect()> area, std::function<void()> redrawAll) {
  keepClear_ = std::move(area);
  redrawAll_ = std::move(redrawAll);
}

bool StatusLine::TouchesKept(const Rect& area) const {
  if (!keepClear_ || !redrawAll_) return false;
  const Rect kept = keepClear_();
  return kept.right > kept.left && kept.bottom > kept.top && Overlaps(area, kept);
}

int StatusLine::TextWidth(const std::string& text) const {
  return QFontMetrics(TableFont()).horizontalAdvance(FromWindows1252(text));
}

StatusLine::Placement StatusLine::Place(int oldWidth) const {
  const Rect position = location_.Layout().GetLocationRect(kRectStatusLine);
  Placement p;
  p.x = static_cast<int16_t>(position.left);
  p.y = static_cast<int16_t>(position.top);
  p.w = TextWidth(text_);
  const int32_t wide = std::max(oldWidth, p.w);
  int32_t xOld = p.x;
  if (p.x == -1) {
    const int32_t windowWidth = location_.WindowWidth();
    p.x = (windowWidth - p.w) / 2;
    xOld = (windowWidth - wide) / 2;
  }
  p.refresh = Rect{xOld - 5, p.y - 12, xOld + wide + 5, p.y + 4};
  if (TouchesKept(BoxAt(p.x, p.y, p.w))) {
    // Left of the kept area when the text fits there, else right of it.
    const Rect kept = keepClear_();
    const int32_t left = kept.left - kKeepClearGap - 5 - p.w;
    p.x = left - 5 >= 0 ? left : kept.right + kKeepClearGap + 5;
  }
  return p;
}

Rect StatusLine::Compose(int oldWidth) {
  const Placement p = Place(oldWidth);
  const int32_t x = p.x;
  const int32_t y = p.y;
  const int32_t w = p.w;
  // Beside the kept area only the box itself is erased, so the kept area stays whole.
  const Rect refresh = TouchesKept(p.refresh) ? BoxAt(x, y, w) : p.refresh;
  box_ = Rect{x - 5, y - 11, x + w + 5, y + 4};

  location_.Erase(refresh);
  const QString text = FromWindows1252(text_);
  const Rect box = box_;
  location_.Buffer().Paint([&](QPainter& painter) {
    painter.fillRect(ToQRect(box), QColor(255, 255, 0));
    painter.setPen(QColor(0, 0, 0));
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPoint(x, y - 11 + metrics.ascent()), text);
    // The frame stands one pixel above the filled box.
    const Rect frame{box.left, box.top - 1, box.right, box.bottom};
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(frame.left, frame.top, RectWidth(frame) - 1, RectHeight(frame) - 1));
  });
  box_.top = y - 12;
  shown_ = true;
  return refresh;
}

void StatusLine::UpdateStatusText(const std::optional<std::string>& text) {
  const int oldWidth = TextWidth(text_);
  if (!text && text_.empty()) {
    location_.Show(box_);
    return;
  }
  if (text && *text != text_) text_ = text->substr(0, kStatusTextMax);
  const bool oldBoxTouches = box_.top != -1 && TouchesKept(box_);
  if (oldBoxTouches || TouchesKept(Place(oldWidth).refresh)) {
    // Erasing beside the kept area would cut into it: the whole table is composed again.
    shown_ = true;
    redrawAll_();
    return;
  }
  location_.Show(Compose(oldWidth));
}

void StatusLine::DrawStatusTextToBuffer() {
  if (!shown_ || text_.empty()) return;
  Compose(TextWidth(text_));
}

void StatusLine::EraseStatusText() {
  if (box_.top == -1) return;
  if (TouchesKept(box_)) {
    box_.top = -1;
    shown_ = false;
    redrawAll_();
    return;
  }
  location_.Erase(box_);
  location_.Show(box_);
  box_.top = -1;
  shown_ = false;
}

void StatusLine::ResetStatusText() {
  box_.top = -1;
  shown_ = false;
}
