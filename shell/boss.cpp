/*
 * Puts up a pretend chart program and keeps it moving by a timer. Each tick draws one more segment
 * from the last point into an image held in memory, copies that image to its label, moves the bar
 * and the counters and gives the network its turn. Showing the window starts the timer and puts
 * the score pad away; hiding it undoes both, with ScorePadWasShown carrying the pad's state from
 * one to the other.
 */
#include "boss.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "networkseat.h"
#include "random.h"
#include "scorepad.h"

TfrmBoss* frmBoss = nullptr;

namespace {

constexpr int kClientWidth = 769;
constexpr int kClientHeight = 512;
constexpr QRect kChartRect(416, 184, 345, 273);
constexpr int kTimerMilliseconds = 100;
const QColor kChartBrush = Qt::white;
const QColor kChartPen = Qt::black;

// "MS Sans Serif" 12 point as this system has it.
QFont LabelFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(16);
  return font;
}

}  // namespace

QPoint BossWindowPlace(const QRect& mainFrame, const QSize& ownFrame, const QRect& screen) {
  // Integer division halves towards zero, as the decoy always did.
  int left = mainFrame.left() - (ownFrame.width() - mainFrame.width()) / 2;
  // With a main frame at 100 that is 800 high and a decoy 600 high, this gives 100 - (600 - 800) /
  // 2 = 200, and both centres lie at 500.
  int top = mainFrame.top() - (ownFrame.height() - mainFrame.height()) / 2;
  // The far edge is limited first and the near edge last, so a decoy larger than the screen keeps
  // its top-left corner in view. The width is added to left() because QRect::right() is one less
  // than that sum.
  left = std::max(screen.left(), std::min(left, screen.left() + screen.width() - ownFrame.width()));
  top = std::max(screen.top(), std::min(top, screen.top() + screen.height() - ownFrame.height()));
  return QPoint(left, top);
}

// The caption itself is the counter's only store: "5000" and 29 give "5029". A caption that is no
// number counts as 0.
QString AddToCounter(const QString& caption, int32_t n) { return QString::number(caption.toLongLong() + n); }

TfrmBoss::TfrmBoss(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      main_(mainWindow) {
  setWindowTitle(QStringLiteral("Generic Corporate Chart Generator Pro"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(LabelFont());
  const auto label = [this](const char* caption, int left, int top) {
    auto* made = new QLabel(QString::fromLatin1(caption), this);
    made->move(left, top);
    made->adjustSize();
    return made;
  };
  Label2 = label("Reevaluating CPU priorites...", 32, 80);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(32, 112, 681, 16);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, kChartRect.width());
  ProgressBar1->setValue(0);
  Label1 = label("Things  Done Today", 416, 152);
  Image1 = new QLabel(this);
  Image1->setGeometry(kChartRect);
  Label3 = label("Time Played", 40, 256);
  Label7 = label("5000", 184, 256);
  Label4 = label("Time Wasted", 40, 296);
  Label8 = label("4000", 184, 296);
  Label5 = label("Time Remaining", 40, 336);
  Label9 = label("5000", 186, 336);
  Label6 = label("Cards Played", 40, 376);
  Label10 = label("400", 192, 376);
  // The labels were sized to their first captions and no layout resizes them, so longer numbers
  // would be cut off without this width.
  for (QLabel* counter : {Label7, Label8, Label9, Label10}) counter->setMinimumWidth(120);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(352, 472, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TfrmBoss::Button1Click);
  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimerMilliseconds);
  connect(Timer1, &QTimer::timeout, this, &TfrmBoss::Timer1Timer);

  chart_ = QImage(kChartRect.size(), QImage::Format_RGB32);
  // Needs both chart_ and Image1 in place, as it fills the one and shows it in the other.
  ClearChart();
  if (!frmBoss) frmBoss = this;
}

TfrmBoss::~TfrmBoss() {
  if (frmBoss == this) frmBoss = nullptr;
}

void TfrmBoss::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TfrmBoss::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  FormHide();
}

void TfrmBoss::FormShow() {
  QScreen* screen = main_ ? main_->screen() : QGuiApplication::primaryScreen();
  if (main_ && screen) move(BossWindowPlace(main_->frameGeometry(), frameGeometry().size(), screen->geometry()));
  ScorePad& pad = GetScorePad();
  // Remembered so that hiding the decoy brings back only a pad that was up before.
  ScorePadWasShown = pad.IsWindowShown();
  if (ScorePadWasShown) pad.ShowWindow(false);
  Timer1->start();
  lastY_ = chart_.height() / 2;
  ProgressBar1->setMaximum(chart_.width());
  ClearChart();
}

void TfrmBoss::FormHide() {
  if (ScorePadWasShown) GetScorePad().ShowWindow(true);
  // Cleared so that a second hide without a show between them does not bring up the pad again.
  ScorePadWasShown = false;
  Timer1->stop();
}

void TfrmBoss::Timer1Timer() {
  const int width = chart_.width();
  const int height = chart_.height();
  int x = lastX_ + 1;
  // At a width of 345 the last column drawn is 343; the next x, 344, starts a new page. lastX_
  // goes back to 0 as well, or the first segment would run back across the whole chart. lastY_
  // stays, so the line goes on at the height it had.
  if (x >= width - 1) {
    x = 0;
    lastX_ = 0;
    ClearChart();
  }
  int y = lastY_ + 10 * (1 - RandomBelow(3));
  y = std::max(0, std::min(y, height - 1));
  {
    // The inner block ends the painter, so the drawing is finished before ShowChart copies the
    // image.
    QPainter painter(&chart_);
    painter.setPen(kChartPen);
    painter.drawLine(lastX_, lastY_, x, y);
  }
  lastX_ = x;
  lastY_ = y;
  ProgressBar1->setValue(x);
  // Each counter gets a draw of its own, so they drift apart. Showing the decoy again does not
  // reset them; they climb on from where they stood.
  for (QLabel* counter : {Label7, Label8, Label9}) counter->setText(AddToCounter(counter->text(), RandomBelow(30)));
  Label10->setText(AddToCounter(Label10->text(), RandomBelow(4)));
  ShowChart();
  GetNetworkSeat().NetworkIdle();
}

void TfrmBoss::Button1Click() { done(1); }

void TfrmBoss::ClearChart() {
  chart_.fill(kChartBrush);
  ShowChart();
}

void TfrmBoss::ShowChart() { Image1->setPixmap(QPixmap::fromImage(chart_)); }
