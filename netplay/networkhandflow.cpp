/*
 * Keeps the one hand-flow seam in a function-local static, built on first use.
 */
#include "networkhandflow.h"

reviva::Seam<NetworkHandFlow>& NetworkHandFlowSeam() {
  static reviva::Seam<NetworkHandFlow> seam;
  return seam;
}
