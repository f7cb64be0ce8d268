/*
 * Walks the network player table to give the other players' seats their characters, ask for
 * pictures that are lacking and collect the computers' skill and style in gOpponents.
 * CheckPlayerPlugins only clears marks; the asking itself happens in RefreshPlayerPlugins.
 */
#include "seatcharacters.h"

#include "computerplayers.h"
#include "gamestate.h"
#include "netcharacters.h"
#include "netplayers.h"
#include "networkhandflow.h"
#include "scorepad.h"

namespace {

// The seat's picture slot: Left 0, Across 1, Right 2.
int SeatToCacheSlot(Seat seat) { return seat >= 2 && seat <= 4 ? seat - 2 : 0; }

}  // namespace

void RefreshPlayerPlugins() {
  NetCharacters& characters = GetNetCharacters();
  characters.BeginPlugInUpdate();
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    if (i == gMyNetPlayerIndex) continue;
    const Seat seat = NetPlayerToSeat(i);
    bool pictureCharacter = false;
    const bool given = characters.ChangePuppetPlugInByNetPlayer(seat, i, &pictureCharacter);
    SetNetPlayerPuppetResolved(i, 1);
    SetNetPlayerUsesPicture(i, given ? 0 : 1);
    const bool human = GetNetPlayerSkill(i) == 0;
    // Pictures are asked for only when no character was given, the character is a picture one, its
    // player is human and no earlier request is marked.
    if (!given && pictureCharacter && human && !gNetPlayers[i].picturesAsked) {
      GetNetworkHandFlow().NetworkGameMissingPlayerHFPuppet(i, SeatToCacheSlot(seat));
    }
    if (!human) {
      gOpponents.skill[seat] = GetNetPlayerSkill(i);
      gOpponents.style[seat] = GetNetPlayerStyle(i);
    }
  }
  GetScorePad().UpdateScorePad();
  // Follows the loop, so the settings of all the computers are in.
  GetComputerPlayers().SetAiStyle(gOpponents);
  characters.EndPlugInUpdate();
}

void CheckPlayerPlugins() {
  NetCharacters& characters = GetNetCharacters();
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    if (GetNetPlayerSkill(i) != 0 || !characters.IsHFPuppet(GetNetPlayerPuppet(i))) continue;
    SetNetPlayerPuppetResolved(i, 0);
    SetNetPlayerPicturesRequested(i, 0);
  }
}
