/*
 * Keeps a fixed row of pictures with their paths, the newest in slot 0, and the number of the
 * selected slot or -1. Adding and deleting shift the slots so that the order stays, and History
 * turns the row into paths alone.
 */
#include "glimmetimages.h"

#include <QPainter>

#include "prefreaders.h"
#include "rects.h"

namespace {
constexpr Rect kGlimmetMaxSize{0, 0, 64, 80};
}  // namespace

QImage GlimmetImages::Fitted(const QImage& picture) {
  if (picture.isNull()) return QImage();
  const Rect fit = FitRect(GetPictureRect(picture.width(), picture.height()), kGlimmetMaxSize, kFitDontEnlarge);
  const int width = fit.right - fit.left;
  const int height = fit.bottom - fit.top;
  // Counted in 64 bits so that large sides cannot overflow. An empty fit, or one with more pixels
  // than the picture, is dropped and the picture keeps its size; 64 by 80 from 128 by 160 is 5120
  // against 20480 and is drawn.
  const int64_t area = int64_t(width) * height;
  if (area <= 0 || area > int64_t(picture.width()) * picture.height())
    return picture.convertToFormat(QImage::Format_RGB32);
  QImage fitted(width, height, QImage::Format_RGB32);
  // The format has no alpha, so transparent parts come out white.
  fitted.fill(Qt::white);
  QPainter painter(&fitted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, width, height), picture);
  return fitted;
}

void GlimmetImages::Add(const QImage& picture, const std::string& path) {
  // From the last slot down, so each is moved on before it is overwritten; the oldest drops out.
  for (int slot = reviva::kGlimmetSlots - 1; slot > 0; --slot)
    slots_[size_t(slot)] = std::move(slots_[size_t(slot - 1)]);
  slots_[0] = Slot{Fitted(picture), reviva::Truncated(path, reviva::kGlimmetPathMax)};
  selected_ = 0;
}

void GlimmetImages::Select(int slot) {
  selected_ = slot >= 0 && slot < reviva::kGlimmetSlots && !slots_[size_t(slot)].picture.isNull() ? slot : -1;
}

void GlimmetImages::DeleteSelected() {
  if (!HasSelection()) return;
  for (int slot = selected_; slot < reviva::kGlimmetSlots - 1; ++slot)
    slots_[size_t(slot)] = std::move(slots_[size_t(slot + 1)]);
  slots_[reviva::kGlimmetSlots - 1] = Slot{};
  selected_ = -1;
}

reviva::GlimmetHistory GlimmetImages::History() const {
  reviva::GlimmetHistory history;
  for (int slot = 0; slot < reviva::kGlimmetSlots; ++slot) {
    if (!slots_[size_t(slot)].picture.isNull()) history.paths[size_t(slot)] = slots_[size_t(slot)].path;
  }
  // A selected picture without a path is reported as no selection.
  history.selected = HasSelection() && !history.paths[size_t(selected_)].empty() ? selected_ : -1;
  return history;
}
