#pragma once
// What the parts of the game need of the main window: its menus refreshed, its chat panel, its
// message hook kept inert while a question is open, and the hidden credits picture.
#include <cstdint>

class ShellWindows {
 public:
  virtual ~ShellWindows() = default;
  virtual void UpdateMenus() = 0;
  virtual void HideChatPanel() = 0;
  virtual void ShowChatPanel() = 0;
  // The chat a table starts with: the chat panel, or the chat window where there is one.
  virtual void ShowTableChat() { ShowChatPanel(); }
  virtual void BeginModal() = 0;
  virtual void EndModal() = 0;
  // True when a press at this table point showed the credits picture.
  virtual bool PeekCreditsPicture(int32_t /*x*/, int32_t /*y*/) { return false; }
};
