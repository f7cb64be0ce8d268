#pragma once
// "You've shot the moon!": the local player chooses between giving everybody else 26 points
// and taking -26 himself. The dialog only answers; the engine applies the choice.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmShotMoon : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmShotMoon(QWidget* parent = nullptr);
  ~TfrmShotMoon() override;

  QLabel* Label1;
  QPushButton* Button1;  // default: "Stick 'Em With 26 Each!"
  QPushButton* Button2;  // "Give Yourself -26 Points!"

  void Button1Click();
  void Button2Click();

  // Modal results.
  static constexpr int kStickThemWith26 = 1;
  static constexpr int kTakeMinus26 = 2;

 protected:
  // There is no close box, and Escape does not answer for the player.
  void keyPressEvent(QKeyEvent* event) override;
};

// The instance the main window creates at start-up, on the main window.
extern TfrmShotMoon* frmShotMoon;
