/*
 * Names the seats as seen from the local player in seat 1, and resets poses and idle animation for
 * seats 2 to 4, leaving seat 1 out.
 */
#include "characters.h"

std::string Characters::GetPlayerName(Seat seat) {
  switch (seat) {
    case 1:
      return "You";
    case 2:
      return "Left";
    case 3:
      return "Across";
    case 4:
      return "Right";
    default:
      return "";
  }
}

void ReturnOpponentPoses() {
  Characters& characters = GetCharacters();
  for (Seat seat = 2; seat <= 4; ++seat) {
    // An opponent already at pose 0 gets no SetPose call.
    if (characters.GetPose(seat) != 0) characters.SetPose(seat, 0);
  }
}

void ResetOpponentsToIdle() {
  Characters& characters = GetCharacters();
  for (Seat seat = 2; seat <= 4; ++seat) characters.ResetToIdle(seat);
}

reviva::Seam<Characters>& CharactersSeam() {
  static reviva::Seam<Characters> seam;
  return seam;
}
