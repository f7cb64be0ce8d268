#include "reactions.h"

namespace {
Reactions gDefaultReactions;
Reactions* gInstalledReactions = nullptr;
}  // namespace

Reactions& GetReactions() { return gInstalledReactions ? *gInstalledReactions : gDefaultReactions; }

void SetReactions(Reactions* instance) { gInstalledReactions = instance; }
