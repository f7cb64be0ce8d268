#include "shellprompts.h"

namespace {
ShellPrompts gDefaultShellPrompts;
ShellPrompts* gInstalledShellPrompts = nullptr;
}  // namespace

ShellPrompts& GetShellPrompts() { return gInstalledShellPrompts ? *gInstalledShellPrompts : gDefaultShellPrompts; }

void SetShellPrompts(ShellPrompts* instance) { gInstalledShellPrompts = instance; }
