/*
 * Holds the one seam, created on first use, behind GetRulesNetwork.
 */
#include "rulesnetwork.h"

reviva::Seam<RulesNetwork>& RulesNetworkSeam() {
  static reviva::Seam<RulesNetwork> seam;
  return seam;
}
