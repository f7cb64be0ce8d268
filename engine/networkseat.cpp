#include "networkseat.h"

namespace {
NetworkSeat gDefaultNetworkSeat;
NetworkSeat* gInstalledNetworkSeat = nullptr;
}  // namespace

NetworkSeat& GetNetworkSeat() { return gInstalledNetworkSeat ? *gInstalledNetworkSeat : gDefaultNetworkSeat; }

void SetNetworkSeat(NetworkSeat* instance) { gInstalledNetworkSeat = instance; }
