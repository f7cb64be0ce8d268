#pragma once
// The bubble window: a white balloon with a black outline that floats over the main window
// without ever taking the focus, its tail's tip on a point of the table. Four of them exist:
// the information bubble of the table and one for each opponent's speech. A bubble hides itself
// by its own half-second timer once its display time has passed.
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "bubblegeometry.h"
#include "tablewidget.h"

class QLabel;
class QTimer;

class TfrmBubble : public QWidget {
  Q_OBJECT

 public:
  // displayTime: how long a bubble stays, in ticks (the preference); parent: the main window.
  TfrmBubble(std::function<int32_t()> displayTime, QWidget* parent = nullptr);

  // The table whose points the tips land on; its window is the main window.
  void SetTable(TableWidget* table) { table_ = table; }

  // Shows a text (Windows-1252) with the tip on a point of the table; only while the main
  // window is visible and active, otherwise the bubble keeps its old moment shown.
  void ShowBubble(int x, int y, const std::string& text, uint32_t shownAt, uint8_t kind);
  // Sizes the bubble for a text (none: keeps its size) and gives it its shape; the tip in
  // the bubble's own coordinates.
  QPoint MakeBubbleRegion(const QString* text, uint8_t kind);

  uint32_t ShownAt() const { return shownAt_; }
  uint8_t Kind() const { return kind_; }
  QString Text() const;
  // The tip's place on the screen as last placed.
  QPoint TipOnScreen() const { return pos() + tip_; }

  void Timer1Timer();
  void FormShow();
  void FormHide();
  void FormClose();
  void FormClick() {}

  // The form's components.
  QLabel* Contents1 = nullptr;
  QTimer* Timer1 = nullptr;

  // The bubble's text measured as its label shows it.
  static QSize MeasureText(const QFont& font, const QString& text, int maxWidth);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool MainWindowActive() const;

  std::function<int32_t()> displayTime_;
  QPointer<TableWidget> table_;
  QRegion region_;
  QPoint tip_;
  uint32_t shownAt_ = 0;
  uint8_t kind_ = 0;
};

// The four instances; the game's wiring creates them with the other forms.
extern TfrmBubble* frmBubble;
extern TfrmBubble* bubLeft;
extern TfrmBubble* bubCenter;
extern TfrmBubble* bubRight;

// ShowBubble as the rest of the game calls it; nothing without a bubble.
void ShowBubble(TfrmBubble* bubble, int x, int y, const std::string& text, uint32_t shownAt, uint8_t kind);
