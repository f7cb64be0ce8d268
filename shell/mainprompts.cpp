/*
 * Puts the game's questions to answers_ and its window requests to windows_ and plugIns_. While a
 * question is open, an OpenQuestion keeps the table's hook inert.
 */
#include "mainprompts.h"

#include "plugins.h"
#include "shellwindows.h"

namespace {

// The hook takes no clicks or keys for the table while the player is being asked.
class OpenQuestion {
 public:
  // Lives as long as the calling method's scope, so EndModal runs only after the answer has been
  // obtained.
  explicit OpenQuestion(ShellWindows& windows) : windows_(windows) { windows_.BeginModal(); }
  ~OpenQuestion() { windows_.EndModal(); }
  // Not copyable, because each BeginModal must be matched by exactly one EndModal.
  OpenQuestion(const OpenQuestion&) = delete;
  OpenQuestion& operator=(const OpenQuestion&) = delete;

 private:
  ShellWindows& windows_;
};

}  // namespace

void MainPrompts::ShowMessage(const std::string& text) {
  OpenQuestion open(windows_);
  answers_.ShowMessage(text);
}

bool MainPrompts::AskWelcome() {
  OpenQuestion open(windows_);
  return answers_.AskWelcome();
}

bool MainPrompts::AskPlayGame() {
  OpenQuestion open(windows_);
  return answers_.AskPlayGame();
}

bool MainPrompts::AskRunFullScreen(const std::string& text) {
  OpenQuestion open(windows_);
  return answers_.AskRunFullScreen(text);
}

int32_t MainPrompts::AskShootMoonChoice() {
  OpenQuestion open(windows_);
  return answers_.AskShootMoonChoice();
}

int32_t MainPrompts::ShowStatistics(const std::string& text) {
  OpenQuestion open(windows_);
  return answers_.ShowStatistics(text);
}

void MainPrompts::HideChatPanel() { windows_.HideChatPanel(); }

// Asks for the table chat and not for the panel itself, so the call is not the plain reverse of
// HideChatPanel.
void MainPrompts::ShowChatPanel() { windows_.ShowTableChat(); }

// Any flag at all counts as true: 0 gives false, 1 and 4 both give true.
void MainPrompts::CheckOpponentPlugins(int32_t flags) { plugIns_.CheckOpponentPlugins(flags != 0); }

bool MainPrompts::PeekCreditsPicture(int32_t x, int32_t y) { return windows_.PeekCreditsPicture(x, y); }
