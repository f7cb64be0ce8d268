#pragma once
// The question asked at the first start whether to run in full-screen mode.
#include <string>

#include "screenmode.h"

class ShellPrompts;

namespace reviva {

constexpr const char* kFullScreenQuestion =
    "This program runs best in full screen mode, which will temporarily change your monitor's "
    "resolution.  You can always change this option later in your preferences.  Run in full "
    "screen mode?";

// Asked only while no choice is stored, and not on a desktop that already is 800 x 600.
bool ShouldAskFullScreen(DisplaySize desktop, bool choiceStored);

// Asks when it should and sets gFullScreen from the answer; true when it asked.
bool AskFullScreenOnFirstRun(DisplaySize desktop, bool choiceStored, ShellPrompts& prompts);

}  // namespace reviva
