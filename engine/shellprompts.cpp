/*
 * Creates the single ShellPrompts seam on first use and shares it.
 */
#include "shellprompts.h"

reviva::Seam<ShellPrompts>& ShellPromptsSeam() {
  static reviva::Seam<ShellPrompts> seam;
  return seam;
}
