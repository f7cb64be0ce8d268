#pragma once
// Seat 1 played by the computer through the table's own input, as a player at the table would:
// it clicks the card the computer players choose for seat 1, picks its pass the same way and
// confirms it with Enter, clicks through every wait and answers its own moon by key. The clicks
// land in the middle of the installed table's rectangles: headless, those of ScriptedTable.
#include <cstdint>

#include "cards.h"
#include "gameinput.h"
#include "tableview.h"

namespace reviva {

// Hand slot i at x 20i..20i+19, y 400..480; pass place p at x 20p.., y 200..280; the pass arrow at
// 300..350 both ways; a press elsewhere hits nothing.
class ScriptedTable : public TableView {
 public:
  Rect GetHandSlotRect(int16_t slot) override;
  Rect GetPassedCardRect(int16_t place) override;
  Rect GetPassArrowRect() override;
};

GameInput PressOnSlot(int16_t slot);
GameInput PressOnPlace(int16_t place);
GameInput PressOnArrow();
GameInput PressOnNothing();

class ScriptedSeatOne {
 public:
  // moonKey answers seat 1's moon: 'G' the others take 26 each, 'T' seat 1 takes -26.
  explicit ScriptedSeatOne(uint8_t moonKey = 'G') : moonKey_(moonKey) {}

  // The input for the next StepGame.
  GameInput Next();
  // A press on the next card of the pass decided for this hand, from the hand as dealt.
  GameInput PassCardInput();
  // The next pass is decided afresh.
  void NewHand() { passDecided_ = false; }

 private:
  GameInput PassInput();
  int16_t PlaySlot();

  uint8_t moonKey_;
  // Decided once a hand, from the hand as dealt, then clicked card by card.
  PassSet pass_ = {255, 255, 255, 255};
  bool passDecided_ = false;
};

}  // namespace reviva
