#pragma once
// The game's questions and messages as the player sees them: message boxes over the main
// window (the start-up's full-screen question, asked before the window is placed, in the middle
// of the screen), the shoot-the-moon dialog and the Statistics dialog.
#include <memory>

#include "shellprompts.h"

class QWidget;
class TfrmResultsDialog;
class TfrmShotMoon;

class PromptDialogs : public ShellPrompts {
 public:
  explicit PromptDialogs(QWidget* owner);
  ~PromptDialogs() override;

  void ShowMessage(const std::string& text) override;
  bool AskWelcome() override;
  bool AskPlayGame() override;
  bool AskRunFullScreen(const std::string& text) override;
  // The dialog's modal result: 1 "Stick 'Em With 26 Each!", 2 "Give Yourself -26 Points!", 0
  // when it was closed otherwise.
  int32_t AskShootMoonChoice() override;
  // The Statistics dialog: 1 Ok, 2 Reset.
  int32_t ShowStatistics(const std::string& text) override;

  // Made when first asked for: nothing of them costs the start-up.
  TfrmShotMoon& ShotMoon();
  bool ShotMoonMade() const { return shotMoon_ != nullptr; }
  TfrmResultsDialog& Results();

 private:
  QWidget* owner_;
  std::unique_ptr<TfrmShotMoon> shotMoon_;
  std::unique_ptr<TfrmResultsDialog> results_;
};
