/*
 * Gives every caller the same seam, built on the first call.
 */
#include "networkseat.h"

reviva::Seam<NetworkSeat>& NetworkSeatSeam() {
  static reviva::Seam<NetworkSeat> seam;
  return seam;
}
