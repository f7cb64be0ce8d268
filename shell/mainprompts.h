#pragma once
// The one way the game tells and asks the player: the engine, the table and the characters all
// reach it through GetShellPrompts(). The questions go to whoever answers them (the dialogs,
// or a test's recorder) while the main window's hook stays inert; the windows the game opens
// are the main window's and the plug-in manager's.
#include "shellprompts.h"

class ShellWindows;
class TfrmPlugIns;

class MainPrompts : public ShellPrompts {
 public:
  MainPrompts(ShellPrompts& answers, ShellWindows& windows, TfrmPlugIns& plugIns)
      : answers_(answers), windows_(windows), plugIns_(plugIns) {}

  void ShowMessage(const std::string& text) override;
  bool AskWelcome() override;
  bool AskPlayGame() override;
  bool AskRunFullScreen(const std::string& text) override;
  int32_t AskShootMoonChoice() override;
  int32_t ShowStatistics(const std::string& text) override;

  void HideChatPanel() override;
  void ShowChatPanel() override;
  void CheckOpponentPlugins(int32_t flags) override;
  bool PeekCreditsPicture(int32_t x, int32_t y) override;

 private:
  ShellPrompts& answers_;
  ShellWindows& windows_;
  TfrmPlugIns& plugIns_;
};
