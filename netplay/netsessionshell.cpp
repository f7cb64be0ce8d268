/*
 * Keeps the one shell seam in a function-local static, built on the first call.
 */
#include "netsessionshell.h"

reviva::Seam<NetSessionShell>& NetSessionShellSeam() {
  static reviva::Seam<NetSessionShell> seam;
  return seam;
}
