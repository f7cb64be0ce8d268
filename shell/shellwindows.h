#pragma once
// What the parts of the game need of the main window: its menus refreshed, its chat panel, and
// its message hook kept inert while a question is open.
class ShellWindows {
 public:
  virtual ~ShellWindows() = default;
  virtual void UpdateMenus() = 0;
  virtual void HideChatPanel() = 0;
  virtual void ShowChatPanel() = 0;
  virtual void BeginModal() = 0;
  virtual void EndModal() = 0;
};
