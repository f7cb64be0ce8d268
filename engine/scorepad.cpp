/*
 * Creates the single ScorePad seam on first use and shares it.
 */
#include "scorepad.h"

reviva::Seam<ScorePad>& ScorePadSeam() {
  static reviva::Seam<ScorePad> seam;
  return seam;
}
