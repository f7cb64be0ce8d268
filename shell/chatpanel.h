#pragma once
// The sizes of the main window as the chat panel below the table is shown or hidden. Heights
// are of the client area under the menu bar.
constexpr int kTableHeight = 420;
constexpr int kChatPanelHeight = 52;
constexpr int kClientWidth = 618;
// The client heights that go with the original's window heights of 464 (hidden) and 516.
constexpr int kHiddenClientHeight = kTableHeight - 2;
constexpr int kShownMinClientHeight = kTableHeight + kChatPanelHeight;

struct ChatPanelLayout {
  bool resize = false;  // false: the size stays as it is
  int clientHeight = 0;
  int minClientHeight = 0;
  int maxClientHeight = 0;  // 0: no limit
  int moveUp = 0;           // pixels the window moves up
};

// Hiding fixes the height at the table's when the panel was showing.
ChatPanelLayout HideChatPanelLayout(int clientHeight);
// Showing grows the window by the screen's height: more room on a tall screen, and on a screen
// exactly 600 high the window moves up when its top leaves room for it.
ChatPanelLayout ShowChatPanelLayout(int clientHeight, int screenHeight, int windowTop);
