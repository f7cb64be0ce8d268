#include "fullscreenquestion.h"

#include "preferences.h"

namespace reviva {

bool ShouldAskFullScreen(DisplaySize desktop, bool choiceStored) {
  return !choiceStored && !(desktop == kFullScreenSize);
}

bool AskFullScreenOnFirstRun(DisplaySize desktop, bool choiceStored, FullScreenPrompt& prompt) {
  if (!ShouldAskFullScreen(desktop, choiceStored)) return false;
  gFullScreen = prompt.AskRunFullScreen(kFullScreenQuestion) ? 1 : 0;
  return true;
}

}  // namespace reviva
