#pragma once
// The elements of the table that change during play, drawn from the location's sprite sheet:
// seat 1's hand with the tutor's outline, the trick cards, the passed cards, the trick piles,
// the ambient animation and the marker. The ...ToBuffer operations only compose; the others
// erase, compose and show their area.
#include <cstdint>

#include "cards.h"
#include "rects.h"

class TfrmLocation;

constexpr int kHandSlotFlags = 14;

class TableCards {
 public:
  explicit TableCards(TfrmLocation& location);

  // Hand (seat 1); a card of 255 is drawn as the back.
  void DrawHandCardToBuffer(Card card, int32_t x, int32_t y);
  void DrawHandSlotToBuffer(Card card, int16_t slot);
  void DrawHandToBuffer();
  void EraseHandCardAt(int32_t x, int32_t y);
  void BlitSpriteToScreen(Card card, int32_t x, int32_t y);
  void EraseHandSlot(int16_t slot);
  void ShowHandSlot(Card card, int16_t slot);
  void SetHandSlotsShown(uint8_t flag);
  bool IsHandSlotShown(int16_t slot) const;
  void OutlineHandSlot(int16_t slot);
  void RemoveHandSlotOutline(int16_t slot);

  // Trick cards.
  void DrawTrickCardToBuffer(Seat seat, Card card);
  void DrawTrickCards(const Trick trick);
  void ShowTrickCard(Seat seat, Card card);
  void EraseTrickCard(Seat seat);
  void EraseTrickCards();

  // Passed cards: the row of three.
  void DrawPassedCards(const Card cards[3]);
  void ErasePassedCards(int16_t count);
  void DealPassedCards(const Card* cards, int16_t count, uint8_t withSound);

  // Trick piles with their count overlays. A seat that took no trick has none: drawing or
  // showing it touches nothing.
  void DrawTrickPileToBuffer(Seat seat);
  void DrawTrickPilesToBuffer();
  void ShowTrickPile(Seat seat);
  void RedrawTrickPiles();
  void EraseTrickPile(Seat seat);
  void EraseTrickPiles();

  // Ambient animation (3: the frame drawn last) and the marker.
  void DrawLocationAnimationFrame(int16_t frame);
  void ShowLocationAnimationFrame(int16_t frame);
  int16_t LocationAnimationFrame() const { return animationFrame_; }
  void SetMarkerKind(int16_t kind);
  int16_t GetMarkerKind() const { return markerKind_; }
  void EraseMarker();

 private:
  TfrmLocation& location_;
  uint8_t slotShown_[kHandSlotFlags] = {};
  int16_t markerKind_ = 0;
  int16_t animationFrame_ = 0;
};
