#include "rulesnetwork.h"

namespace {
RulesNetwork gSoloRulesNetwork;
RulesNetwork* gInstalledRulesNetwork = nullptr;
}  // namespace

RulesNetwork& GetRulesNetwork() { return gInstalledRulesNetwork ? *gInstalledRulesNetwork : gSoloRulesNetwork; }

void SetRulesNetwork(RulesNetwork* network) { gInstalledRulesNetwork = network; }
