#include "sequencer.h"

namespace {
Sequencer gDefaultSequencer;
Sequencer* gInstalledSequencer = nullptr;
}  // namespace

Sequencer& GetSequencer() { return gInstalledSequencer ? *gInstalledSequencer : gDefaultSequencer; }

void SetSequencer(Sequencer* instance) { gInstalledSequencer = instance; }
