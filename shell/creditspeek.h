#pragma once
// The hidden credits picture: drawn into the table while the player holds the button down on the
// table's top-left corner in a solo game. Nothing waits for the release: the press shows the
// picture and returns, and the release puts the table back. So do a grab that is lost and the
// focus leaving the window, when no release would come. Meanwhile the main timer stands still
// and the hook takes nothing for the table.
#include <QObject>
#include <cstdint>

class QTimer;
class QWidget;
class ShellWindows;
class TfrmLocation;

class CreditsPeek : public QObject {
  Q_OBJECT

 public:
  CreditsPeek(TfrmLocation& location, QWidget& window, QTimer& timer, ShellWindows& windows);
  ~CreditsPeek() override;

  // True when the press at this table point showed the picture.
  bool PeekCreditsPicture(int32_t x, int32_t y);
  bool Shown() const { return shown_; }
  // The table as it was, the timer running again.
  void End();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TfrmLocation& location_;
  QWidget& window_;
  QTimer& timer_;
  ShellWindows& windows_;
  bool shown_ = false;
};
