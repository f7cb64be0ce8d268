#pragma once
// A small table for the computer players' tests: hands from card lists, tricks, scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "aistate.h"
#include "cards.h"
#include "gamestate.h"
#include "random.h"
#include "resetfortests.h"
#include "scripteddraws.h"
#include "thoughts.h"

// Fresh game and computer-player state, default rules, trick play, nothing on the table.
class AiTable : public ::testing::Test {
 protected:
  void SetUp() override {
    gGameMode = kModeSolo;
    gGameState = kStateTrickPlay;
  }

  reviva::ResetForTestsScope fresh;

  // The seat's hand: the cards sorted into the top slots, empty slots first (as dealt hands
  // hold them after play), or packed from slot 0 when `fromZero`.
  static void SetHand(int seat, std::initializer_list<int> cards) { SetHand(seat, std::vector<int>(cards)); }
  static void SetHand(int seat, std::vector<int> sorted) {
    std::sort(sorted.begin(), sorted.end());
    ClearHand(gHands[seat]);
    const int first = kHandSlots - int(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) gHands[seat][first + int(i)] = uint8_t(sorted[i]);
  }
  // Completed or current trick row t: cards of seats 1-4, -1 for none.
  static void SetTrick(int t, int s1, int s2, int s3, int s4) {
    const int cards[5] = {-1, s1, s2, s3, s4};
    for (int seat = 1; seat <= 4; ++seat) gTricks[t][seat] = cards[seat] < 0 ? kNoCard : uint8_t(cards[seat]);
  }
  // Trick play at trick t with leader and seat to play.
  static void At(int trick, int leader, int toPlay) {
    gTrickNumber = int16_t(trick);
    gTrickLeader = Seat(leader);
    gSeatToPlay = Seat(toPlay);
  }
  static int CardAt(int seat, int slot) { return slot < 0 ? -1 : gHands[seat][slot]; }
  static std::vector<int> Candidates() {
    std::vector<int> out;
    for (uint8_t c : fgPossibleCards)
      if (c != kNoCard) out.push_back(c);
    return out;
  }
  static void Skill(int seat, int skill, int style = 2) {
    gOpponents.skill[seat] = uint8_t(skill);
    gOpponents.style[seat] = uint8_t(style);
  }
};
