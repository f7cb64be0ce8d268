#include "tablepuppets.h"

namespace {
TablePuppets gNoPuppets;
TablePuppets* gInstalledPuppets = nullptr;
}  // namespace

TablePuppets& GetTablePuppets() { return gInstalledPuppets ? *gInstalledPuppets : gNoPuppets; }

void SetTablePuppets(TablePuppets* puppets) { gInstalledPuppets = puppets; }
