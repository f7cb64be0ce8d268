/*
 * Shares a single seam among its callers, built on first use.
 */
#include "reactions.h"

reviva::Seam<Reactions>& ReactionsSeam() {
  static reviva::Seam<Reactions> seam;
  return seam;
}
