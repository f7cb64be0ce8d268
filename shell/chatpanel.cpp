/*
 * Works out from plain numbers, without touching a window, what hiding or showing the chat panel
 * changes; a window already in the wanted state gets the default layout, which asks for nothing.
 */
#include "chatpanel.h"

ChatPanelLayout HideChatPanelLayout(int clientHeight) {
  ChatPanelLayout layout;
  if (clientHeight <= kTableHeight) return layout;
  layout.resize = true;
  layout.clientHeight = kHiddenClientHeight;
  layout.minClientHeight = kHiddenClientHeight;
  layout.maxClientHeight = kHiddenClientHeight;
  return layout;
}

ChatPanelLayout ShowChatPanelLayout(int clientHeight, int screenHeight, int windowTop) {
  ChatPanelLayout layout;
  if (clientHeight >= kShownMinClientHeight) return layout;
  layout.resize = true;
  layout.minClientHeight = kShownMinClientHeight;
  layout.maxClientHeight = 0;
  if (screenHeight > 600) {
    layout.clientHeight = kShownMinClientHeight + 100;
  } else if (screenHeight == 600) {
    // A top of 66 moves up to 1, while 65 stays put; the client height becomes 472 + 50 = 522
    // either way.
    if (windowTop > 65) layout.moveUp = 65;
    layout.clientHeight = kShownMinClientHeight + 50;
  } else {
    layout.clientHeight = kShownMinClientHeight;
  }
  return layout;
}
