#include "pacing.h"

#include "gamestate.h"
#include "random.h"

int16_t DrawThinkDelay(int16_t gameDelay) {
  switch (gameDelay) {
    case 0:
      // The draw keeps the random sequence the same at every level.
      RandomRange(1, 9);
      return 4;
    case 1:
      return int16_t(RandomRange(0, 9) * 1 + 6);
    case 2:
      return int16_t(RandomRange(0, 12) * 2 + 6);
    case 3:
      return int16_t(RandomRange(0, 14) * 3 + 6);
    case 4:
      return int16_t(RandomRange(0, 16) * 4 + 6);
    default:
      return 4;
  }
}

int16_t Pacing::RandomThinkDelay() { return DrawThinkDelay(gGameDelay); }

reviva::Seam<Pacing>& PacingSeam() {
  static reviva::Seam<Pacing> seam;
  return seam;
}
