#pragma once
// The engine's moon question answered with the shoot-the-moon dialog. The main window derives
// its prompts from this class for the other questions of the game.
#include "frmshotmoon.h"
#include "shellprompts.h"

class ShotMoonPrompts : public ShellPrompts {
 public:
  explicit ShotMoonPrompts(TfrmShotMoon& dialog) : dialog_(dialog) {}

  // The dialog's modal result: 1 "Stick 'Em With 26 Each!", 2 "Give Yourself -26 Points!",
  // 0 when it was closed otherwise.
  int32_t AskShootMoonChoice() override;

 private:
  TfrmShotMoon& dialog_;
};
