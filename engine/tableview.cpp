/*
 * Creates the single TableView seam on first use and shares it.
 */
#include "tableview.h"

reviva::Seam<TableView>& TableViewSeam() {
  static reviva::Seam<TableView> seam;
  return seam;
}
