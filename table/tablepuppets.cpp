/*
 * Holds the one seam, built on first use, behind GetTablePuppets.
 */
#include "tablepuppets.h"

reviva::Seam<TablePuppets>& TablePuppetsSeam() {
  static reviva::Seam<TablePuppets> seam;
  return seam;
}
