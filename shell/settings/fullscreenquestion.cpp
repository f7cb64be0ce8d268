/*
 * Decides whether the first-run question is due; only then does the answer overwrite gFullScreen,
 * which otherwise keeps the value loaded before the call.
 */
#include "fullscreenquestion.h"

#include "preferences.h"
#include "shellprompts.h"

namespace reviva {

bool ShouldAskFullScreen(DisplaySize desktop, bool choiceStored) {
  return !choiceStored && !(desktop == kFullScreenSize);
}

bool AskFullScreenOnFirstRun(DisplaySize desktop, bool choiceStored, ShellPrompts& prompts) {
  if (!ShouldAskFullScreen(desktop, choiceStored)) return false;
  gFullScreen = prompts.AskRunFullScreen(kFullScreenQuestion) ? 1 : 0;
  return true;
}

}  // namespace reviva
