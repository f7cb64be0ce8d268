#pragma once
// The game's questions and the shell's windows as the engine asks for them, answered by the
// main window.
#include "shotmoonprompts.h"

class Tfrmmain;

class MainPrompts : public ShotMoonPrompts {
 public:
  MainPrompts(Tfrmmain& main, TfrmShotMoon& dialog) : ShotMoonPrompts(dialog), main_(main) {}

  int32_t AskShootMoonChoice() override;
  void HideChatPanel() override;
  void ShowChatPanel() override;
  void CheckOpponentPlugins(int32_t flags) override;

 private:
  Tfrmmain& main_;
};
