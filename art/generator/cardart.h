#pragma once
// The playing cards as the table composes them: a blank face, then a full-card suit overlay,
// then a full-card rank overlay. The suit overlay lays a suit-coloured block under each corner
// index and the rank overlay covers that block with face colour everywhere except inside the
// letters, so the rank appears in the suit's colour although one rank sprite serves all suits.
#include <QImage>

namespace reviva::art::cards {

constexpr int kWidth = 44;
constexpr int kHeight = 62;

QImage Face();
QImage SuitOverlay(int suit);  // 0 spades, 1 hearts, 2 clubs, 3 diamonds
QImage RankOverlay(int rank);  // 0 two ... 12 ace
QImage Back();
QImage Pile(bool sideways = false);  // a few backs, slightly offset; sideways: lying across
QImage CountBadge(int n);            // n 1..13

// A whole card as the game composes it (for review and the mock table).
QImage Composed(int suit, int rank);

}  // namespace reviva::art::cards
