#pragma once
// File > Boss Coming: a decoy that looks like a busy office program. While it is up a line
// chart wanders on, a progress bar follows it and four counters climb; its timer keeps the
// network served so that a network table does not stall. The Score Pad hides behind it.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TfrmBoss : public QDialog {
  Q_OBJECT

 public:
  // mainWindow: the window the decoy is centred over; none centres it on the screen.
  explicit TfrmBoss(QWidget* mainWindow = nullptr);
  ~TfrmBoss() override;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Button1 = nullptr;
  QTimer* Timer1 = nullptr;

  bool ScorePadWasShown = false;

  void FormShow();
  void FormHide();
  void Timer1Timer();
  void Button1Click();

  // The chart as drawn so far and its last point.
  const QImage& Chart() const { return chart_; }
  QPoint LastPoint() const { return QPoint(lastX_, lastY_); }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ClearChart();
  void ShowChart();

  QWidget* main_;
  QImage chart_;
  int lastX_ = 0;
  int lastY_ = 0;
};

extern TfrmBoss* frmBoss;

// Centred over the main window (halves towards zero), kept on the screen, never above or left
// of its top-left corner.
QPoint BossWindowPlace(const QRect& mainFrame, const QSize& ownFrame, const QRect& screen);
// The caption of a counter with n added to it.
QString AddToCounter(const QString& caption, int32_t n);
