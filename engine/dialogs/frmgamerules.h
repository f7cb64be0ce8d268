#pragma once
// The "Rules" dialog: the game-to points, the handicap and the eight rule flags. In a solo game
// and for the host it edits the player's own rules and makes changed rules the ones in force;
// a player who joined a table sees the host's rules and changes nothing.
#include <QDialog>

#include "gamestate.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class Tfrmgamerules : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrmgamerules(QWidget* parent = nullptr);
  ~Tfrmgamerules() override;

  // Filled before the dialog shows.
  RulesRecord rules;

  // The controls, in tab order.
  QPushButton* Button2;  // "Ok"
  QPushButton* Button3;  // "Cancel"
  QComboBox* gameTo;
  QComboBox* handicap;
  QCheckBox* jackPenalty;
  QCheckBox* queenBonus;
  QCheckBox* noTricksPenalty;
  QCheckBox* passing;
  QCheckBox* twoClubsLeads;  // ticked: twoClubsLeads is 0
  QCheckBox* mustLeadTwoClubs;
  QCheckBox* bleedFirstTrick;
  QCheckBox* queenIsHeart;  // ticked: queenIsHeart is 0
  QPushButton* Button1;     // "Help"

  // The controls from the record; everything is read-only unless this machine decides.
  void FormShow();
  void twoClubsLeadsClick();
  void Button2Click();
  void Button3Click();
  void Button1Click();

  // Modal results.
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;

  static constexpr int kHelpTopic = 2;

 protected:
  void showEvent(QShowEvent* event) override;

 public slots:
  // Escape and the close box cancel.
  void reject() override;

 private:
  bool editable_ = true;
};

// The instance the main window creates at start-up.
extern Tfrmgamerules* frmgamerules;

// Game > Rules: the dialog shows the player's own rules in a solo game and for the host, the
// rules in force otherwise; returns the modal result. The main window makes its message hook
// inert around this call.
int ShowRulesDialog(Tfrmgamerules& dialog);
