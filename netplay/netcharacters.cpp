/*
 * Holds the one seam that network play reaches the characters through.
 */
#include "netcharacters.h"

reviva::Seam<NetCharacters>& NetCharactersSeam() {
  static reviva::Seam<NetCharacters> seam;
  return seam;
}
