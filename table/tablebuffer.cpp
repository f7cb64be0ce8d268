/*
 * Keeps a clean picture and a working copy of the same size, so an area is restored by copying it
 * from one to the other. Drawing goes only to the working copy, within a clip that nested callers
 * narrow and then restore. Nothing reaches the screen until Show passes an area to the screen
 * callback.
 */
#include "tablebuffer.h"

#include <algorithm>

#include "blitsprite.h"

// Rect excludes its right and bottom edges, while QRect's corner points are inclusive: left 10,
// right 30 becomes columns 10 to 29, width 20.
QRect ToQRect(const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

void CopyRectToCanvas(const QImage& source, QImage& destination, const Rect& dst, const Rect& src,
                      const std::optional<QRect>& clip) {
  if (source.isNull() || destination.isNull()) return;
  if (dst.right <= dst.left || dst.bottom <= dst.top) return;
  if (src.right <= src.left || src.bottom <= src.top) return;
  if (clip && clip->isEmpty()) return;
  QPainter painter(&destination);
  // Source mode replaces pixels instead of blending them, so nothing of the old content shows
  // through.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (clip) painter.setClipRect(*clip);
  painter.drawImage(ToQRect(dst), source, ToQRect(src));
}

TableBuffer::TableBuffer() = default;

void TableBuffer::SetBackground(const QImage& background) {
  clean_ = background.convertToFormat(QImage::Format_RGB32);
  back_ = clean_.copy();
}

std::optional<Rect> TableBuffer::PushClipRect(const Rect& r) {
  std::optional<Rect> previous = clip_;
  Rect next = r;
  if (clip_) {
    next.left = std::max(next.left, clip_->left);
    next.top = std::max(next.top, clip_->top);
    next.right = std::min(next.right, clip_->right);
    next.bottom = std::min(next.bottom, clip_->bottom);
  }
  // Areas that don't meet leave right below left here; ClipBox turns that into an empty box.
  clip_ = next;
  return previous;
}

void TableBuffer::PopClipRect(const std::optional<Rect>& previous) { clip_ = previous; }

QRect TableBuffer::ClipBox() const {
  const QRect whole = back_.rect();
  if (!clip_) return whole;
  if (clip_->right <= clip_->left || clip_->bottom <= clip_->top) return QRect();
  return ToQRect(*clip_).intersected(whole);
}

void TableBuffer::BlitSprite(const QImage& sprite, const QImage* mask, uint8_t mode, const Rect& dst, const Rect& src) {
  ::BlitSprite(back_, ClipBox(), sprite, mask, mode, dst, src);
}

void TableBuffer::Erase(const Rect& r) {
  const QRect clip = ClipBox();
  // Small redraws erase many areas outside their clip; those cost nothing.
  if (r.right <= r.left || r.bottom <= r.top || !clip.intersects(ToQRect(r))) return;
  CopyRectToCanvas(clean_, back_, r, r, clip);
}

void TableBuffer::Show(const Rect& r) {
  if (screen_ && r.right > r.left && r.bottom > r.top) screen_(r);
}

void TableBuffer::ShowAll() { Show(Rect{0, 0, back_.width(), back_.height()}); }

void TableBuffer::Paint(const std::function<void(QPainter&)>& draw) {
  const QRect box = ClipBox();
  // With nothing to draw on, the callback is not called at all.
  if (back_.isNull() || box.isEmpty()) return;
  QPainter painter(&back_);
  painter.setClipRect(box);
  painter.setFont(TableFont());
  draw(painter);
}

QFont TableFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}
