/*
 * Shows a text in a balloon-shaped window and hides it again after its display time. ShowBubble
 * turns the table point into a screen point, lets PlaceBubble choose the text and place, then has
 * MakeBubbleRegion size, fill and mask the window before it is moved and shown. MeasureText serves
 * both the placing and the sizing, so the tip lands where it was worked out. Timer1 then compares
 * the clock with shownAt_ until the bubble is due to go.
 */
#include "formbubble.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "tablebuffer.h"
#include "tabletext.h"
#include "tablewidget.h"
#include "tickcount.h"

TfrmBubble* frmBubble = nullptr;
TfrmBubble* bubLeft = nullptr;
TfrmBubble* bubCenter = nullptr;
TfrmBubble* bubRight = nullptr;

namespace {

constexpr int kTimerInterval = 500;  // ms
constexpr int kCornerRadius = 7;     // corners of 14 x 14
constexpr Qt::Alignment kLabelAlignment = Qt::AlignHCenter | Qt::AlignTop;

// A carriage return breaks a line as a line feed does, alone or before one.
QString LabelText(QString text) {
  // Pairs go first: with the order reversed, "a\r\nb" would become two line feeds and show an
  // empty line.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QRegion BubbleRegion(QSize window, uint8_t kind) {
  const reviva::BubbleShape shape = reviva::ShapeBubble(window, kind);
  QPainterPath body;
  body.addRoundedRect(QRectF(shape.body), kCornerRadius, kCornerRadius);
  QRegion region(body.toFillPolygon().toPolygon(), Qt::WindingFill);
  if (shape.thought) {
    // The ellipses do not touch the body or each other, so each gets an outline of its own.
    for (const QRect& ellipse : shape.trail) region += QRegion(ellipse, QRegion::Ellipse);
  } else {
    region += QRegion(QPolygon({shape.tail[0], shape.tail[1], shape.tail[2]}), Qt::WindingFill);
  }
  return region;
}

// The pixels of the region that touch its outside: a frame one pixel wide, inside the shape.
QRegion FrameOf(const QRegion& region) {
  // A pixel is inner when its left, right, upper and lower neighbours all belong to the region; a
  // 5 x 5 square keeps an inner 3 x 3 and gets a frame of 16 pixels.
  const QRegion inner =
      region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) & region.translated(0, -1);
  return region - inner;
}

}  // namespace

TfrmBubble::TfrmBubble(std::function<int32_t()> displayTime, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      displayTime_(std::move(displayTime)) {
  // Showing a bubble must leave the main window active, since MainWindowActive is asked again
  // before the next one is shown.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setFont(TableFont());
  // The same limits SizeBubble clamps to, so resize takes its sizes unchanged.
  setMinimumSize(reviva::kBubbleMinWidth, reviva::kBubbleMinHeight);
  setMaximumWidth(reviva::kBubbleMaxWidth);
  resize(reviva::kBubbleFirstSize);

  Contents1 = new QLabel(this);
  Contents1->setTextFormat(Qt::PlainText);
  Contents1->setAlignment(kLabelAlignment);
  Contents1->setWordWrap(true);
  Contents1->setGeometry(reviva::kBubbleMargin, reviva::kBubbleMargin, reviva::kBubbleLabelMaxWidth, 20);
  Contents1->setFocusPolicy(Qt::NoFocus);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, &TfrmBubble::Timer1Timer);
}

QSize TfrmBubble::MeasureText(const QFont& font, const QString& text, int maxWidth) {
  // SizeBubble still widens the label of an empty text to its minimum of 75.
  if (text.isEmpty()) return QSize(0, 0);
  const QFontMetrics metrics(font);
  const QRect bounds = metrics.boundingRect(
      QRect(0, 0, maxWidth, 1 << 20), int(kLabelAlignment) | Qt::TextWordWrap | Qt::TextExpandTabs, LabelText(text));
  // More than one line fills the whole width, as the label lays it out.
  if (bounds.height() > metrics.height()) return QSize(maxWidth, bounds.height());
  return bounds.size();
}

QString TfrmBubble::Text() const { return Contents1->text(); }

// With a null text the label and window stay as they are and only the mask and tip are worked out
// anew. The kind is not stored here, so a caller whose kind differs from kind_ gets a mask that
// paintEvent does not match.
QPoint TfrmBubble::MakeBubbleRegion(const QString* text, uint8_t kind) {
  if (text) {
    const reviva::BubbleSize size = reviva::SizeBubble(MeasureText(font(), *text, reviva::kBubbleLabelMaxWidth), kind);
    Contents1->setGeometry(size.label);
    Contents1->setText(LabelText(*text));
    resize(size.window);
  }
  region_ = BubbleRegion(size(), kind);
  setMask(region_);
  tip_ = reviva::ShapeBubble(size(), kind).tip;
  return tip_;
}

bool TfrmBubble::MainWindowActive() const {
  // table_ is a QPointer and turns null when the table is destroyed; without a table no bubble is
  // shown.
  if (!table_) return false;
  const QWidget* main = table_->window();
  return main->isVisible() && main->isActiveWindow();
}

void TfrmBubble::ShowBubble(int x, int y, const std::string& text, uint32_t shownAt, uint8_t kind) {
  kind_ = kind;
  const QPoint anchor = table_ ? table_->ToScreen(QPoint(x, y)) : QPoint(x, y);
  const QScreen* screen = table_ ? table_->window()->screen() : this->screen();
  const int screenTop = screen ? screen->geometry().top() : 0;
  const QFont shown = font();
  const reviva::BubblePlacement placement =
      reviva::PlaceBubble(FromWindows1252(text), kind, anchor, screenTop,
                          [&shown](const QString& t, int maxWidth) { return MeasureText(shown, t, maxWidth); });
  MakeBubbleRegion(&placement.text, kind);
  move(placement.topLeft);
  // By now the text, shape and place are already the new ones. A bubble still on screen therefore
  // changes its text but keeps counting from its old shownAt_.
  if (!MainWindowActive()) return;
  shownAt_ = shownAt;
  raise();
  show();
  // Paints at once instead of waiting for the event loop to deliver the paint event.
  repaint();
  Timer1->start();
}

void TfrmBubble::Timer1Timer() {
  // Unsigned subtraction stays right when the tick count wraps: shown at 0xFFFFFFF0 and checked at
  // 0x10 gives 32.
  const uint32_t elapsed = TickCount() - shownAt_;
  // Compared as signed numbers, so a negative display time from a damaged setting hides at once.
  if (int64_t(elapsed) > int64_t(displayTime_ ? displayTime_() : 0)) {
    hide();
    Timer1->stop();
  }
}

// Runs from showEvent, so a bubble made visible other than through ShowBubble is timed too.
void TfrmBubble::FormShow() { Timer1->start(); }

void TfrmBubble::FormHide() { Timer1->stop(); }

void TfrmBubble::FormClose() { Timer1->stop(); }

void TfrmBubble::paintEvent(QPaintEvent*) {
  // Built from the current size and kind_, the region follows any resize; the frame lies inside
  // it, so the window's mask does not cut the outline off.
  const QRegion region = BubbleRegion(size(), kind_);
  QPainter painter(this);
  painter.setClipRegion(region);
  painter.fillRect(rect(), Qt::white);
  for (const QRect& r : FrameOf(region)) painter.fillRect(r, Qt::black);
}

void TfrmBubble::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TfrmBubble::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  FormHide();
}

void TfrmBubble::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TfrmBubble::mousePressEvent(QMouseEvent*) { FormClick(); }

void ShowBubble(TfrmBubble* bubble, int x, int y, const std::string& text, uint32_t shownAt, uint8_t kind) {
  if (bubble) bubble->ShowBubble(x, y, text, shownAt, kind);
}
