#pragma once
// Main-window services that do nothing, for tests of the game's parts without the window.
#include "shellwindows.h"

struct QuietWindows : ShellWindows {
  void UpdateMenus() override {}
  void HideChatPanel() override {}
  void ShowChatPanel() override {}
  void BeginModal() override {}
  void EndModal() override {}
};
