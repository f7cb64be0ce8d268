#pragma once
// Everything the game tells or asks the player, and the shell's windows it opens. The base
// class answers like a player without a screen: it takes the default of each question, wants
// no full screen and is told nothing.
#include <cstdint>
#include <string>

#include "seam.h"

class ShellPrompts {
 public:
  virtual ~ShellPrompts() = default;

  // A message the player acknowledges (a plug-in that failed, a file that was dropped...).
  virtual void ShowMessage(const std::string& /*text*/) {}
  // The first run's welcome: true when the player wants to choose the opponents now.
  virtual bool AskWelcome() { return false; }
  // "Shall we play a game?" on the idle table: true for "Play".
  virtual bool AskPlayGame() { return true; }
  // The first run's full-screen question with its text: true for Yes.
  virtual bool AskRunFullScreen(const std::string& /*text*/) { return false; }
  // The shoot-the-moon dialog, modal: 1 "Stick 'Em With 26 Each!", anything else -26.
  virtual int32_t AskShootMoonChoice() { return 1; }
  // The Statistics dialog with the text, modal; 2 is its "Reset" button.
  virtual int32_t ShowStatistics(const std::string& /*text*/) { return 1; }

  // The chat panel of the main window.
  virtual void HideChatPanel() {}
  virtual void ShowChatPanel() {}
  // The opponents' character plug-ins checked again before a new game.
  virtual void CheckOpponentPlugins(int32_t /*flags*/) {}
  // A press on the table at this point may show the hidden credits picture while the button is
  // held; true when it did, and the press means nothing else.
  virtual bool PeekCreditsPicture(int32_t /*x*/, int32_t /*y*/) { return false; }
};

reviva::Seam<ShellPrompts>& ShellPromptsSeam();
inline ShellPrompts& GetShellPrompts() { return ShellPromptsSeam().Get(); }
