#include "statusline.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "location.h"
#include "tabletext.h"

namespace {
// The original kept the text in 256 characters.
constexpr size_t kStatusTextMax = 255;
}  // namespace

StatusLine::StatusLine(TfrmLocation& location) : location_(location) {}

int StatusLine::TextWidth(const std::string& text) const {
  return QFontMetrics(TableFont()).horizontalAdvance(FromWindows1252(text));
}

Rect StatusLine::Compose(int oldWidth) {
  const Rect position = location_.Layout().GetLocationRect(kRectStatusLine);
  int32_t x = static_cast<int16_t>(position.left);
  const int32_t y = static_cast<int16_t>(position.top);
  const int32_t w = TextWidth(text_);
  const int32_t wide = std::max(oldWidth, w);
  int32_t xOld = x;
  if (x == -1) {
    const int32_t windowWidth = location_.WindowWidth();
    x = (windowWidth - w) / 2;
    xOld = (windowWidth - wide) / 2;
  }
  box_ = Rect{x - 5, y - 11, x + w + 5, y + 4};
  const Rect refresh{xOld - 5, y - 12, xOld + wide + 5, y + 4};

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
  location_.Show(Compose(oldWidth));
}

void StatusLine::DrawStatusTextToBuffer() {
  if (!shown_ || text_.empty()) return;
  Compose(TextWidth(text_));
}

void StatusLine::EraseStatusText() {
  if (box_.top == -1) return;
  location_.Erase(box_);
  location_.Show(box_);
  box_.top = -1;
  shown_ = false;
}

void StatusLine::ResetStatusText() {
  box_.top = -1;
  shown_ = false;
}
