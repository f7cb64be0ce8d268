/*
 * Keeps one seam for the process, created when first asked for.
 */
#include "playerinfo.h"

reviva::Seam<PlayerInfo>& PlayerInfoSeam() {
  static reviva::Seam<PlayerInfo> seam;
  return seam;
}
