#pragma once
// The Score Pad: a small window with each seat's total, its points in this hand, how often it
// shot the moon and took the queen and the jack, and the history of the game's hands. The game
// stores the numbers into it and asks it to refresh; nothing shows until it does.
#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "cards.h"
#include "scorepad.h"

namespace reviva {
// The pad's colours: headings, a negative number, the one seat that can still shoot the moon.
inline const QColor kScorePadHeading{0, 0, 255};
inline const QColor kScorePadNegative{0, 128, 0};
inline const QColor kScorePadShooter{255, 0, 0};
}  // namespace reviva

class QLabel;
class QListWidget;

class TfrmStatistics : public QWidget, public ScorePad {
  Q_OBJECT

 public:
  // names: a seat's name as the characters give it. parent: the main window.
  explicit TfrmStatistics(std::function<std::string(Seat)> names, QWidget* parent = nullptr);

  void SetScorePadTotal(Seat seat, int16_t total) override { Store(totals_, seat, total); }
  void SetScorePadHandPoints(Seat seat, int16_t points) override { Store(handPoints_, seat, points); }
  void SetScorePadShootCount(Seat seat, int16_t count) override { Store(shootCounts_, seat, count); }
  void SetScorePadMoonAttempts(Seat seat, int16_t count) override { Store(moonAttempts_, seat, count); }
  void SetScorePadQueenCount(Seat seat, int16_t count) override { Store(queenCounts_, seat, count); }
  void SetScorePadJackCount(Seat seat, int16_t count) override { Store(jackCounts_, seat, count); }
  void UpdateScorePad() override;

  bool IsHistoryEmpty() override;
  void ClearHistory() override;
  void AddGameSeparator() override;
  void AddHandSeparator() override;
  void AddScoreLine(const int16_t values[5]) override;

  bool IsWindowShown() override { return isVisible(); }
  void ShowWindow(bool shown) override { setVisible(shown); }

  // The history holds at most this many lines; the oldest go twenty at a time.
  static constexpr int kHistoryLimit = 1000;
  static constexpr int kHistoryTrim = 20;

  // The form's components. Seats 1-4 (index 0 unused).
  QLabel* Label1 = nullptr;    // SCORE
  QLabel* SandBags = nullptr;  // HAND
  QLabel* Label4 = nullptr;    // SHOOT
  QLabel* Queen = nullptr;
  QLabel* Jack = nullptr;
  QLabel* ScoreNames[5] = {};
  QLabel* ScoreValues[5] = {};
  QLabel* HandNames[5] = {};
  QLabel* HandValues[5] = {};
  QLabel* CountNames[5] = {};
  QLabel* ShootValues[5] = {};
  QLabel* QueenValues[5] = {};
  QLabel* JackValues[5] = {};
  QListWidget* ListBox1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static void Store(int16_t (&numbers)[5], Seat seat, int16_t value) {
    if (seat >= 1 && seat <= 4) numbers[seat] = value;
  }
  void AddScorePadLine(const std::string& line);

  std::function<std::string(Seat)> names_;
  int16_t totals_[5] = {};
  int16_t handPoints_[5] = {};
  int16_t shootCounts_[5] = {};
  int16_t moonAttempts_[5] = {};
  int16_t queenCounts_[5] = {};
  int16_t jackCounts_[5] = {};
};

// The instance the game's wiring creates.
extern TfrmStatistics* frmStatistics;
