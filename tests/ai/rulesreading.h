#pragma once
// The rules of play read once more, apart from the engine and the computer players, for the tests
// to judge them by: which cards a seat may play by the play rules that bind the local player, and
// by the candidate rules of the computer players, which differ from them on the first trick (a
// seat void in the suit led may discard hearts and the queen, and hearts led to it may not be
// followed with hearts unless bleeding is allowed).
#include <algorithm>
#include <set>
#include <vector>

#include "gamestate.h"

namespace reading {

constexpr int kQueen = 10;     // the queen of spades
constexpr int kTwoClubs = 26;  // the two of clubs
constexpr int kJackOfDiamonds = 48;

inline int SuitOf(int card) { return card / 13; }
inline bool IsHeart(int card) { return card >= 13 && card <= 25; }

struct PlaySituation {
  std::vector<int> hand;  // the cards the seat holds
  int trick = 0;          // 0 the first trick of the hand
  int led = -1;           // the card led to this trick; -1 when the seat leads
  bool broken = false;    // a heart, or the queen under queenIsHeart, has been played this hand
  RulesRecord rules;
};

// The play rules.
inline std::set<int> PlayRulesAllow(const PlaySituation& s) {
  const RulesRecord& r = s.rules;
  const bool first = s.trick == 0;
  auto holds = [&](auto test) { return std::any_of(s.hand.begin(), s.hand.end(), test); };
  auto holdsOnly = [&](auto test) { return std::all_of(s.hand.begin(), s.hand.end(), test); };
  auto heartLike = [&](int c) { return IsHeart(c) || (r.queenIsHeart && c == kQueen); };
  std::set<int> allowed;
  for (int c : s.hand) {
    bool ok;
    if (s.led >= 0) {
      const int suit = SuitOf(s.led);
      ok = SuitOf(c) == suit || !holds([&](int h) { return SuitOf(h) == suit; });
      if (ok && first && !r.bleedFirstTrick) {
        if (IsHeart(c) && !holdsOnly(IsHeart)) ok = false;
        const auto spades = std::count_if(s.hand.begin(), s.hand.end(), [](int h) { return SuitOf(h) == kSpades; });
        if (r.queenIsHeart && c == kQueen && spades != 1) ok = false;
      }
    } else if (first && r.twoClubsLeads) {
      ok = r.mustLeadTwoClubs ? c == kTwoClubs : SuitOf(c) == kClubs;
    } else {
      ok = s.broken || !heartLike(c) || holdsOnly(heartLike);
    }
    if (ok) allowed.insert(c);
  }
  // Nothing allowed would stall the hand: then every card is.
  if (allowed.empty()) allowed.insert(s.hand.begin(), s.hand.end());
  return allowed;
}

// The computer players' candidate rules.
inline std::set<int> ComputerRulesAllow(const PlaySituation& s) {
  const RulesRecord& r = s.rules;
  const bool first = s.trick == 0;
  std::set<int> allowed;
  for (int c : s.hand) {
    bool ok;
    if (s.led >= 0) {
      const bool heartsBarred = first && SuitOf(s.led) == kHearts && !r.bleedFirstTrick;
      ok = SuitOf(c) == SuitOf(s.led) && !heartsBarred;
    } else if (!first) {
      ok = s.broken || (!IsHeart(c) && !(r.queenIsHeart && c == kQueen));
    } else if (r.twoClubsLeads) {
      ok = r.mustLeadTwoClubs ? c == kTwoClubs : SuitOf(c) == kClubs;
    } else {
      ok = !IsHeart(c) && c != kQueen;
    }
    if (ok) allowed.insert(c);
  }
  // Following without a card to follow: anything.
  if (allowed.empty() && s.led >= 0) allowed.insert(s.hand.begin(), s.hand.end());
  // On the first trick the queen only when nothing else is allowed.
  if (first && allowed.size() > 1) allowed.erase(kQueen);
  if (allowed.empty()) allowed.insert(s.hand.begin(), s.hand.end());
  return allowed;
}

}  // namespace reading
