/*
 * Turns finished tricks into hand points, hand points into totals, and a finished game into a
 * winner with solo statistics or a network rating. AwardTrick adds to the per-seat counters while
 * the hand runs. ScoreHand then looks for a shooter: without one it adds to the totals at once,
 * with one it leaves them alone until ApplyShootTheMoon has the choice. Both routes set GameIsOver
 * and PlayStep, from which the trick play goes on. The state lives in the game's shared globals,
 * with seats at index 1 to 4.
 */
#include "scoring.h"

#include <algorithm>
#include <cstdio>

#include "characters.h"
#include "gamestate.h"
#include "networkseat.h"
#include "reactions.h"
#include "scorepad.h"
#include "sequencer.h"
#include "shellprompts.h"
#include "tableview.h"
#include "ticks.h"
#include "undo.h"

namespace {

bool IsSeat(Seat seat) { return seat >= 1 && seat <= 4; }

// Needs final hand points and must run once per hand, since a second call would add them again. A
// total equal to gameTo already ends the game.
void AddHandPointsToTotals() {
  ScorePad& pad = GetScorePad();
  for (Seat seat = 1; seat <= 4; ++seat) {
    gTotalScores[seat] = int16_t(gTotalScores[seat] + gHandPoints[seat]);
    pad.SetScorePadHandPoints(seat, gHandPoints[seat]);
    pad.SetScorePadTotal(seat, gTotalScores[seat]);
    if (int32_t(gTotalScores[seat]) >= gRules.gameTo) gMain.GameIsOver = 1;
  }
}

// Takes 5 points off a seat that won no trick, which helps it, as the lowest total wins.
void ApplyNoTricksPenalty() {
  if (!gRules.noTricksPenalty) return;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (gTricksTaken[seat] == 0) {
      gHandPoints[seat] = int16_t(gHandPoints[seat] - 5);
      GetScorePad().SetScorePadHandPoints(seat, gHandPoints[seat]);
    }
  }
}

// 3 won of 4 played gives 75. With no games played it avoids the division by zero.
float WinningPercent() {
  if (gSoloPlayed > 0) return float(gSoloWon) * 100.0f / float(gSoloPlayed);
  return gSoloWon > 0 ? 100.0f : 0.0f;
}

}  // namespace

namespace reviva {

// Two hearts and the queen give 15 with queenBonus, 2 without it.
int16_t TrickMoonPoints(const Trick trick) {
  int16_t points = CountTrickCardsOfSuit(trick, kHearts);
  if (gRules.queenBonus && TrickHasCard(trick, kQueenOfSpades)) points = int16_t(points + 13);
  return points;
}

// Can be negative: three hearts and the jack give 3 - 10 = -7 with jackPenalty.
int16_t TrickPoints(const Trick trick) {
  int16_t points = TrickMoonPoints(trick);
  if (gRules.jackPenalty && TrickHasCard(trick, kJackOfDiamonds)) points = int16_t(points - 10);
  return points;
}

// Not the same as TrickMoonPoints > 0: without queenBonus the queen alone scores 0 but still
// counts here.
bool TrickHoldsPoints(const Trick trick) {
  return CountTrickCardsOfSuit(trick, kHearts) > 0 || TrickHasCard(trick, kQueenOfSpades);
}

}  // namespace reviva

// Call it once per complete trick: it moves gTrickNumber on and makes the winner the next leader.
void AwardTrick(Seat winner) {
  if (!IsSeat(winner) || gTrickNumber < 0 || gTrickNumber > 12) return;
  ScorePad& pad = GetScorePad();
  gTrickLeader = winner;
  gSeatToPlay = winner;
  ++gTricksTaken[winner];

  // Taken before the number moves on, so everything below reads the finished trick.
  const uint8_t* trick = gTricks[gTrickNumber];
  // The queen and jack counts rise whatever the rules say; only the points depend on queenBonus
  // and jackPenalty.
  if (TrickHasCard(trick, kQueenOfSpades)) {
    ++gQueenCount[winner];
    pad.SetScorePadQueenCount(winner, gQueenCount[winner]);
  }
  if (TrickHasCard(trick, kJackOfDiamonds)) {
    ++gJackCount[winner];
    pad.SetScorePadJackCount(winner, gJackCount[winner]);
  }
  // Two sums are kept because the jack counts in the hand points but not in the moon points, so a
  // shooter can give back hearts and queen and keep the jack.
  gHandPoints[winner] = int16_t(gHandPoints[winner] + reviva::TrickPoints(trick));
  gMoonPointsTaken[winner] = int16_t(gMoonPointsTaken[winner] + reviva::TrickMoonPoints(trick));
  pad.SetScorePadHandPoints(winner, gHandPoints[winner]);

  // If seat 2 takes a heart, seats 1, 3 and 4 are marked; if seat 3 takes one later, seat 2 is
  // marked too and nobody can shoot any more.
  if (reviva::TrickHoldsPoints(trick)) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (seat != winner) gCannotShoot[seat] = 1;
    }
  }

  TableView& view = GetTableView();
  view.ShowScoreBoardImage();
  ++gTrickNumber;
  // The number is 13 after the last trick, whose cards stay drawn for ScoreHand, which erases them
  // only for a shooter.
  if (gTrickNumber != 13) view.EraseTrickCards();
  view.RedrawTrickPiles();
  pad.UpdateScorePad();
}

void ScoreHand() {
  // Saved before any total changes: the score tally runs from these values to the new totals.
  for (Seat seat = 1; seat <= 4; ++seat) gMain.PrevTotals[seat] = gTotalScores[seat];
  gMain.MoonShooter = kNoSeat;
  // Once points have fallen, a seat still unmarked is the one that won all the tricks holding
  // them.
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (gCannotShoot[seat] == 0) {
      gMain.MoonShooter = seat;
      break;
    }
  }
  const bool solo = gGameMode == kModeSolo;

  if (gMain.MoonShooter == kNoSeat) {
    ScorePad& pad = GetScorePad();
    for (Seat seat = 1; seat <= 4; ++seat) {
      // Deducted before the addition so that it reaches the total: a seat at 40 with 0 hand points
      // ends at 35.
      if (gRules.noTricksPenalty && gTricksTaken[seat] == 0) {
        gHandPoints[seat] = int16_t(gHandPoints[seat] - 5);
        pad.SetScorePadHandPoints(seat, gHandPoints[seat]);
      }
      gTotalScores[seat] = int16_t(gTotalScores[seat] + gHandPoints[seat]);
      pad.SetScorePadTotal(seat, gTotalScores[seat]);
    }
    // Cleared first, so the result rests on the totals as they stand after this hand.
    gMain.GameIsOver = 0;
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (int32_t(gTotalScores[seat]) >= gRules.gameTo) gMain.GameIsOver = 1;
    }
    pad.UpdateScorePad();
    gMain.PlayStep = 6;
    // The thirteenth trick stays the current one, on the table, while the scores show.
    if (gTrickNumber == 13) gTrickNumber = 12;
    if (solo) {
      ResetUndo();
      if (!gMain.GameIsOver) GetReactions().HandEndReaction();
    }
    return;
  }

  const Seat shooter = gMain.MoonShooter;
  GetTableView().EraseTrickCards();
  // 180 ticks, which is three seconds.
  if (shooter == 1) GetSequencer().StartMascotPopup(kMascotPopupTicks);
  std::string text = GetCharacters().GetPlayerName(shooter) + " shot the moon! ";
  if (shooter == 1) {
    text += "What do you want to do?";
  } else if (solo) {
    text += "Click to continue.";
  }
  GetTableView().UpdateStatusText(text);
  gMain.PlayStep = 4;
  if (solo) ResetUndo();
}

// With queenBonus and jackPenalty, a shooter who took all hearts, the queen and the jack stands at
// 16. Choice 1 brings him to 16 - 26 = -10 and gives the others 26 each; any other value brings
// him to 16 - 26 - 26 = -36.
void ApplyShootTheMoon(Seat shooter, uint8_t choice) {
  if (!IsSeat(shooter)) return;
  ScorePad& pad = GetScorePad();
  ++gShootCount[shooter];
  pad.SetScorePadShootCount(shooter, gShootCount[shooter]);

  // The shooter gives back what the hand gave him for hearts and the queen, whatever the rules
  // say now: he ends at 0 (choice 1) or at -26 (choice 0), plus the jack.
  const int16_t taken = gMoonPointsTaken[shooter];
  if (choice == 1) {
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (seat != shooter) gHandPoints[seat] = int16_t(gHandPoints[seat] + 26);
    }
    gHandPoints[shooter] = int16_t(gHandPoints[shooter] - taken);
  } else {
    gHandPoints[shooter] = int16_t(gHandPoints[shooter] - taken - 26);
  }
  // Has to come before the totals are added. A seat given 26 that took no trick ends the hand at
  // 21.
  ApplyNoTricksPenalty();

  gMain.MoonShooter = kNoSeat;
  // Cleared here because AddHandPointsToTotals only raises the flag.
  gMain.GameIsOver = 0;
  AddHandPointsToTotals();
  pad.UpdateScorePad();

  const bool solo = gGameMode == kModeSolo;
  gMain.PlayStep = (solo && shooter != 1) ? 5 : 6;
  GetReactions().MoonReaction(shooter);
}

// One pass keeps the lowest total so far and whether it is shared; a lower one clears the tie.
// Totals 30, 20, 20, 15 give 4, while 30, 20, 20, 40 give -1.
int16_t FindGameWinner(const int16_t totals[5]) {
  int16_t best = 1;
  bool tie = false;
  for (int16_t seat = 2; seat <= 4; ++seat) {
    if (totals[seat] < totals[best]) {
      best = seat;
      tie = false;
    } else if (totals[seat] == totals[best]) {
      tie = true;
    }
  }
  // The search starts at seat 1 and moves only on a strictly lower total, so best is still 1 when
  // seat 1 shares the lowest.
  if (tie && best != 1) return -1;
  return best;
}

// Has at least one seat, in rising order: totals 30, 20, 20, 40 give 2 and 3.
std::vector<Seat> LowestTotalSeats(const int16_t totals[5]) {
  const int16_t lowest = std::min({totals[1], totals[2], totals[3], totals[4]});
  std::vector<Seat> seats;
  for (Seat seat = 1; seat <= 4; ++seat) {
    if (totals[seat] == lowest) seats.push_back(seat);
  }
  return seats;
}

// The result is seen from seat 1: a shared lowest total that includes it counts as won, and -1
// counts as lost.
void EndGame() {
  if (gTrickNumber >= 0 && gTrickNumber <= 13) ClearTrick(gTricks[gTrickNumber]);

  const int16_t best = FindGameWinner(gTotalScores);
  const bool won = best == 1;

  if (gGameMode == kModeSolo) {
    ++gSoloPlayed;
    if (won) {
      ++gSoloWon;
    } else {
      ++gSoloLost;
    }
    // The streak counts equal results in a row, wins or losses: three wins and then a loss leave a
    // streak of 1 with gSoloLastWon 0.
    if (uint8_t(won) == gSoloLastWon) {
      ++gSoloStreak;
    } else {
      gSoloStreak = 1;
      gSoloLastWon = uint8_t(won);
    }
  } else {
    NetworkSeat& net = GetNetworkSeat();
    if (net.CountHumanNetPlayers() > 1 && net.GetLocalRating() != 0) {
      // Comes before the sends so that both carry the new rating.
      UpdateRating(won);
      const int32_t rating = net.GetLocalRating();
      if (net.IsGameOnServer()) net.SendPlayerRating(rating);
      net.SendRatingPoints(rating);
    }
    if (net.IsNetworkHost() && net.IsGameOnServer()) {
      // The results are distances below the highest total, so more is better: totals 100, 60, 80,
      // 40 send 0, 40, 20, 60.
      int32_t highest = -999;
      for (Seat seat = 1; seat <= 4; ++seat) highest = std::max<int32_t>(highest, gTotalScores[seat]);
      int32_t results[5] = {};
      for (Seat seat = 1; seat <= 4; ++seat) results[seat] = highest - gTotalScores[seat];
      net.SendResults(results);
    }
  }

  TableView& view = GetTableView();
  view.SetMarkerKind(1);
  view.RedrawTable();
  GetSequencer().StartGameOver(won, best);
}

// The gap between the others' average and mine sets the step, and gaps beyond 400 count as 400.
// For mine 1500 and others 1600 and 0, the average is 1600 and x is 0.25: a win adds 20, a loss
// takes 12. A win moves the rating by 1 to 32, a loss by -1 to -32, before the floor.
int32_t ComputeNewRating(int32_t mine, const std::vector<int32_t>& others, bool won) {
  if (others.empty()) return mine;
  int64_t sum = 0;
  for (int32_t rating : others) sum += rating == 0 ? 1600 : rating;
  const int32_t diff = int32_t(sum / int64_t(others.size())) - mine;
  // Worked in double and kept as a float, so multiples of 25 points give whole steps.
  float x = float(double(diff) * 0.0025);
  x = std::clamp(x, -1.0f, 1.0f);
  int32_t delta;
  if (won) {
    delta = std::max(1, int32_t((1.0 + double(x)) * 16.0));
  } else {
    delta = std::min(-1, int32_t((double(x) - 1.0) * 16.0));
  }
  // A rating of 105 that loses to equals would fall to 89 and stops at 100.
  return std::max(100, mine + delta);
}

void UpdateRating(bool won) {
  NetworkSeat& net = GetNetworkSeat();
  net.SetLocalRating(ComputeNewRating(net.GetLocalRating(), net.GetOtherRatings(), won));
}

std::string SoloResultLine() {
  char text[128];
  std::snprintf(text, sizeof text, "Won %d, Lost %d (%3.1f%%)", int(gSoloWon), int(gSoloLost),
                double(WinningPercent()));
  return text;
}

std::string SoloStatsText() {
  // Also keeps the percentage below from dividing by zero.
  if (gSoloPlayed <= 0) return "Because you have not yet finished \r a solo game, there are no results.";
  char text[256];
  std::snprintf(text, sizeof text, "Solo Games Played: %d\rWon: %d (%3.1f%%)\rLost: %d\rCurrent Streak: %s %d",
                int(gSoloPlayed), int(gSoloWon), double(gSoloWon) / double(gSoloPlayed) * 100.0, int(gSoloLost),
                gSoloLastWon ? "Won" : "Lost", int(gSoloStreak));
  return text;
}

void ShowSoloStats() {
  if (GetShellPrompts().ShowStatistics(SoloStatsText()) == 2) {
    gSoloWon = 0;
    gSoloLost = 0;
    gSoloPlayed = 0;
    gSoloStreak = 0;
    // With streak 0 and the last result set to won, the next game gives a streak of 1 either way:
    // a win adds one, a loss starts again at 1.
    gSoloLastWon = 1;
  }
}
