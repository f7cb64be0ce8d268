/*
 * Creates the single Sequencer seam on first use and shares it.
 */
#include "sequencer.h"

reviva::Seam<Sequencer>& SequencerSeam() {
  static reviva::Seam<Sequencer> seam;
  return seam;
}
