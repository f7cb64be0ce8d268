/*
 * Builds the Score Pad window and fills it. The constructor creates the labels and the history
 * list once, at fixed pixel positions; the stored numbers reach the labels only through
 * UpdateScorePad, which also fetches the names and reads gCannotShoot and gRules, so a change in
 * either shows at the next refresh. The history takes another path: its methods write lines
 * straight into the list widget, which is the only record of them.
 */
#include "frmstatistics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "gamestate.h"
#include "tablebuffer.h"
#include "tabletext.h"

TfrmStatistics* frmStatistics = nullptr;

namespace {

constexpr int kClientWidth = 176;
// The window's height limits, less the frame a window manager usually adds.
constexpr int kMinClientHeight = 346;
constexpr int kMaxClientHeight = 473;
constexpr int kListTop = 208;
constexpr int kListMargin = 4;
constexpr int kLineHeight = 14;
// Counted in bytes of the Windows-1252 name, before conversion. One byte is one character there,
// so the cut cannot split a character.
constexpr size_t kNameLength = 5;

// Rows of the SHOOT, QUEEN and JACK table from the top.
constexpr Seat kCountRows[4] = {1, 3, 2, 4};

QColor NumberColour(int16_t value) { return value < 0 ? reviva::kScorePadNegative : QColor(Qt::black); }

void SetColour(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  // Setting a palette makes Qt notify and repaint the label, so a refresh that changes no colour
  // stops here.
  if (colours.color(QPalette::WindowText) == colour) return;
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

void SetNumber(QLabel* label, int16_t value, const QColor& colour) {
  label->setText(QString::number(value));
  SetColour(label, colour);
}

// The one seat that can still shoot the moon in this hand, 0 when none or several can.
Seat OnlyPossibleShooter() {
  // A second seat with a zero flag ends the search. Flags 1, 0, 1, 1 for seats 1 to 4 give seat 2;
  // flags 1, 0, 0, 1 give 0.
  Seat only = 0;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (gCannotShoot[seat] != 0) continue;
    if (only != 0) return 0;
    only = seat;
  }
  return only;
}

}  // namespace

TfrmStatistics::TfrmStatistics(std::function<std::string(Seat)> names, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      names_(std::move(names)) {
  setWindowTitle(QStringLiteral("Score Pad"));
  setFont(TableFont());
  // The width is fixed, so resizeEvent has only the height to follow.
  setFixedWidth(kClientWidth);
  setMinimumHeight(kMinClientHeight);
  setMaximumHeight(kMaxClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(236, 233, 216));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);

  const auto label = [this](int x, int y, int width, Qt::Alignment alignment) {
    // The window is the parent, so it owns the label and deletes it.
    auto* made = new QLabel(this);
    made->setGeometry(x, y, width, 15);
    made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
  };
  QFont bold = font();
  // The size is in pixels because the positions around it are too; a point size would change with
  // the screen's resolution.
  bold.setPixelSize(10);
  bold.setBold(true);
  bold.setUnderline(true);
  const QFontMetrics boldMetrics(bold);
  const auto heading = [&](const char* text, int x, int y) {
    const QString caption = QString::fromLatin1(text);
    // Measured with the bold font, because the label still has the window's font at this point.
    QLabel* made = label(x, y, boldMetrics.horizontalAdvance(caption) + 2, Qt::AlignLeft);
    made->setFont(bold);
    made->setText(caption);
    SetColour(made, reviva::kScorePadHeading);
    return made;
  };

  Label1 = heading("SCORE", 6, 6);
  SandBags = heading("HAND", 6, 62);
  // The three count columns from the right edge, each value centred under its heading.
  Jack = heading("JACK", 0, 120);
  Queen = heading("QUEEN", 0, 120);
  Label4 = heading("SHOOT", 0, 120);
  // The headings were made at x 0 because their widths depend on the font. This walk starts at 172
  // and puts each one 5 pixels left of the one before: a JACK 30 pixels wide starts at 142, and
  // QUEEN then ends at 137.
  int right = kClientWidth - 4;
  for (QLabel* column : {Jack, Queen, Label4}) {
    column->move(right - column->width(), column->y());
    right = column->x() - 5;
  }

  // Seat 1 top left, 2 top right, 3 bottom left, 4 bottom right.
  for (Seat seat = 1; seat <= 4; ++seat) {
    // Odd seats go left and even seats right. Seat 3 gets x 8 and row 1, so its score stands at y
    // 40, and its value ends at 86, clear of the right column at 92.
    const int x = (seat % 2 == 1) ? 8 : 92;
    const int row = seat <= 2 ? 0 : 1;
    ScoreNames[seat] = label(x, 24 + 16 * row, 48, Qt::AlignLeft);
    ScoreValues[seat] = label(x + 48, 24 + 16 * row, 30, Qt::AlignRight);
    HandNames[seat] = label(x, 80 + 16 * row, 48, Qt::AlignLeft);
    HandValues[seat] = label(x + 48, 80 + 16 * row, 30, Qt::AlignRight);
  }
  const auto under = [&](const QLabel* column, int y) {
    return label(column->x(), y, column->width(), Qt::AlignHCenter);
  };
  for (int row = 0; row < 4; ++row) {
    const Seat seat = kCountRows[row];
    const int y = 138 + 16 * row;
    // Names get the space left of SHOOT, so the headings must already be in their final places.
    CountNames[seat] = label(8, y, Label4->x() - 8, Qt::AlignLeft);
    ShootValues[seat] = under(Label4, y);
    QueenValues[seat] = under(Queen, y);
    JackValues[seat] = under(Jack, y);
  }

  ListBox1 = new QListWidget(this);
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::TypeWriter);
  // Qt tries the families in order. The columns of AddScoreLine are padded with spaces and line up
  // only in a fixed-pitch font.
  courier.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
  courier.setPixelSize(10);
  ListBox1->setFont(courier);
  // Lets Qt measure one row for all. It holds because AddScorePadLine gives each item the same
  // height.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
  ListBox1->setFocusPolicy(Qt::NoFocus);
  ListBox1->setGeometry(kListMargin, kListTop, kClientWidth - 2 * kListMargin,
                        kMinClientHeight - kListTop - kListMargin);

  resize(kClientWidth, kMinClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - kClientWidth) / 2, area.top() + (area.height() - kMinClientHeight) / 2);
  }
  // Comes last because it writes through the label pointers set above.
  UpdateScorePad();
}

void TfrmStatistics::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // At the smallest window height, 346, the list gets 346 - 208 - 4 = 134 pixels. The lower bound
  // keeps one line's height.
  ListBox1->resize(ListBox1->width(), std::max(kLineHeight, height() - kListTop - kListMargin));
}

void TfrmStatistics::UpdateScorePad() {
  for (Seat seat = 1; seat <= 4; ++seat) {
    // Calling an empty std::function throws, so without a name source the labels show just " :".
    const std::string name = names_ ? names_(seat) : std::string();
    const QString shown = FromWindows1252(name.substr(0, kNameLength)) + QStringLiteral(" :");
    for (QLabel* label : {ScoreNames[seat], HandNames[seat], CountNames[seat]}) label->setText(shown);
    SetNumber(ScoreValues[seat], totals_[seat], NumberColour(totals_[seat]));
    SetNumber(HandValues[seat], handPoints_[seat], NumberColour(handPoints_[seat]));
    SetNumber(QueenValues[seat], queenCounts_[seat], NumberColour(queenCounts_[seat]));
    SetNumber(JackValues[seat], jackCounts_[seat], NumberColour(jackCounts_[seat]));
  }
  // Found before the loop, since it depends on all four seats. A result of 0 matches no seat and
  // leaves the shoot counts black.
  const Seat shooter = OnlyPossibleShooter();
  for (Seat seat = 1; seat <= 4; ++seat)
    SetNumber(ShootValues[seat], shootCounts_[seat], seat == shooter ? reviva::kScorePadShooter : QColor(Qt::black));

  // A rule that is off hides its column. The hidden labels still got their numbers above, so they
  // are right when shown again.
  const bool queen = gRules.queenBonus != 0;
  const bool jack = gRules.jackPenalty != 0;
  Queen->setVisible(queen);
  Jack->setVisible(jack);
  for (Seat seat = 1; seat <= 4; ++seat) {
    QueenValues[seat]->setVisible(queen);
    JackValues[seat]->setVisible(jack);
  }
}

bool TfrmStatistics::IsHistoryEmpty() { return ListBox1->count() == 0; }

void TfrmStatistics::ClearHistory() { ListBox1->clear(); }

void TfrmStatistics::AddScorePadLine(const std::string& line) {
  // With 1000 lines present the oldest 20 go and the new one makes 981, so a full list is trimmed
  // once in twenty lines and not at each one. takeItem hands the item over to the caller, hence
  // the delete.
  if (ListBox1->count() >= kHistoryLimit) {
    for (int i = 0; i < kHistoryTrim && ListBox1->count() > 0; ++i) delete ListBox1->takeItem(0);
  }
  auto* item = new QListWidgetItem(FromWindows1252(line));
  item->setSizeHint(QSize(0, kLineHeight));
  ListBox1->addItem(item);
  ListBox1->scrollToBottom();
}

void TfrmStatistics::AddGameSeparator() {
  AddScorePadLine("========================");
  AddScorePadLine(" ");
}

void TfrmStatistics::AddHandSeparator() { AddScorePadLine("------------------------"); }

void TfrmStatistics::AddScoreLine(const int16_t values[5]) {
  char line[32];
  // The widest int16_t, -32768, takes 6 characters, so four need at most 24 and fit with the
  // terminator. Index 0 is not read. Values 12, -5, 100 and 0 give "   12   -5  100    0".
  std::snprintf(line, sizeof line, "%5d%5d%5d%5d", values[1], values[2], values[3], values[4]);
  AddScorePadLine(line);
}
