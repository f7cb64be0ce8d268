#pragma once
// What the game tells the player, recorded for as long as this object lives.
#include <string>
#include <vector>

#include "seam.h"
#include "shellprompts.h"

struct ToldMessages : ShellPrompts {
  std::vector<std::string> messages;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

 private:
  reviva::ScopedInstall<ShellPrompts, ShellPrompts> installed_{ShellPromptsSeam(), *this};
};
