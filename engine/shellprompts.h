#pragma once
// The questions and windows of the shell that the game opens. The base class answers like a
// player who takes the default everywhere.
#include <cstdint>
#include <string>

#include "seam.h"

class ShellPrompts {
 public:
  virtual ~ShellPrompts() = default;

  // The shoot-the-moon dialog, modal: 1 "Stick 'Em With 26 Each!", anything else -26.
  virtual int32_t AskShootMoonChoice() { return 1; }
  // The Statistics dialog with the text, modal; 2 is its "Reset" button.
  virtual int32_t ShowStatistics(const std::string& /*text*/) { return 1; }
  // The chat panel of the main window.
  virtual void HideChatPanel() {}
  virtual void ShowChatPanel() {}
  // The opponents' character plug-ins checked again before a new game.
  virtual void CheckOpponentPlugins(int32_t /*flags*/) {}
};

reviva::Seam<ShellPrompts>& ShellPromptsSeam();
inline ShellPrompts& GetShellPrompts() { return ShellPromptsSeam().Get(); }
