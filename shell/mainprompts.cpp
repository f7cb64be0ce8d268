#include "mainprompts.h"

#include "mainwindow.h"

int32_t MainPrompts::AskShootMoonChoice() {
  main_.BeginModal();
  const int32_t choice = ShotMoonPrompts::AskShootMoonChoice();
  main_.EndModal();
  return choice;
}

void MainPrompts::HideChatPanel() { main_.HideChatPanel(); }

void MainPrompts::ShowChatPanel() { main_.ShowChatPanel(); }

void MainPrompts::CheckOpponentPlugins(int32_t flags) { main_.CheckOpponentPlugins(flags != 0); }
