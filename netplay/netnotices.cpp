/*
 * Hands out the installed notices or a silent default; the installed object is not owned.
 */
#include "netnotices.h"

namespace {
NetNotices gDefaultNetNotices;
NetNotices* gInstalledNetNotices = nullptr;
}  // namespace

NetNotices& GetNetNotices() { return gInstalledNetNotices ? *gInstalledNetNotices : gDefaultNetNotices; }

void SetNetNotices(NetNotices* notices) { gInstalledNetNotices = notices; }
