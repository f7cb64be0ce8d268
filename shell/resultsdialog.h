#pragma once
// The Statistics dialog: the solo statistics as text beside the information icon, with "Ok"
// and "Reset". The text is made by the engine (SoloStatsText), which also resets the
// statistics when the dialog closes with Reset.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class TfrmResultsDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's results: Ok and Reset.
  static constexpr int kOkResult = 1;
  static constexpr int kResetResult = 2;

  explicit TfrmResultsDialog(QWidget* parent = nullptr);
  ~TfrmResultsDialog() override;

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  void FormCreate();
  void Button1Click() { done(kOkResult); }
  void Button2Click() { done(kResetResult); }

  // The text's lines are split by carriage returns, as the game writes them.
  void SetText(const std::string& windows1252);
  // Modal; 1 for Ok (or the window closed), 2 for Reset.
  int Show(const std::string& windows1252);
};

extern TfrmResultsDialog* frmResultsDialog;
