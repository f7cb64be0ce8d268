#include "scorepad.h"

namespace {
ScorePad gDefaultScorePad;
ScorePad* gInstalledScorePad = nullptr;
}  // namespace

ScorePad& GetScorePad() { return gInstalledScorePad ? *gInstalledScorePad : gDefaultScorePad; }

void SetScorePad(ScorePad* instance) { gInstalledScorePad = instance; }
