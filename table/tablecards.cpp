/*
 * Composes the changing cards, piles, animation and marker on the location's back buffer, taking
 * every position and sprite from its layout. Showing an element follows one path: restore the
 * background, compose what lies there from the bottom up, then copy the area to the screen. Around
 * the trick cards and piles the puppets and overlays are composed again too, inside a clip, so
 * that layers reaching beyond the area stay untouched outside it. Hand and pile drawing read the
 * global hands and trick counts, which must be up to date before a call.
 */
#include "tablecards.h"

#include <QPainter>
#include <QPen>

#include "gamestate.h"
#include "location.h"
#include "pacing.h"
#include "soundeffects.h"
#include "tablepuppets.h"
#include "ticks.h"

namespace {

// Composing order of the piles: each pile erases its own rectangle first, so where two meet the
// later seat wins.
constexpr Seat kPileOrder[4] = {1, 4, 2, 3};

bool IsSeat(Seat seat) { return seat >= 1 && seat <= 4; }

// Restores the clip on every path out of a drawing.
class ClipScope {
 public:
  // The clip is narrowed within the one already set and put back by the destructor, so scopes must
  // end in reverse order, as nested blocks do.
  ClipScope(TableBuffer& buffer, const Rect& r) : buffer_(buffer), previous_(buffer.PushClipRect(r)) {}
  ~ClipScope() { buffer_.PopClipRect(previous_); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  TableBuffer& buffer_;
  std::optional<Rect> previous_;
};

}  // namespace

TableCards::TableCards(TfrmLocation& location) : location_(location) {}

void TableCards::DrawHandCardToBuffer(Card card, int32_t x, int32_t y) {
  TableLayout& layout = location_.Layout();
  if (card == kNoCard) {
    location_.ComposeSprite(Rect{x, y, x, y}, layout.GetLocationRect(kSpriteCardBack));
    return;
  }
  // Values between the deck and kNoCard are neither a face nor the back, and draw nothing.
  if (card >= kDeckSize) return;
  // The face goes first because suit and rank are composed on top of it.
  location_.ComposeSprite(Rect{x, y, x, y}, layout.GetLocationRect(kSpriteHandFace));
  location_.ComposeSprite(layout.GetHandSuitRect(x, y, card), layout.GetHandSuitSprite(card));
  location_.ComposeSprite(layout.GetHandRankRect(x, y, card), layout.GetHandRankSprite(card));
}

void TableCards::DrawHandSlotToBuffer(Card card, int16_t slot) {
  if (!IsHandSlotShown(slot)) return;
  const Rect r = location_.Layout().GetHandSlotRect(slot);
  DrawHandCardToBuffer(card, r.left, r.top);
}

void TableCards::DrawHandToBuffer() {
  for (int16_t slot = 0; slot < kHandSlots; ++slot) {
    // An empty slot has to be skipped here, since DrawHandCardToBuffer would draw kNoCard as a
    // card back. The slot's shown flag is tested afterwards, so a card can be in the hand and
    // still stay hidden.
    if (gHands[1][slot] != kNoCard) DrawHandSlotToBuffer(gHands[1][slot], slot);
  }
}

void TableCards::EraseHandCardAt(int32_t x, int32_t y) {
  const Rect r = location_.Layout().GetHandCardRect(x, y);
  location_.Erase(r);
  location_.Show(r);
}

void TableCards::BlitSpriteToScreen(Card card, int32_t x, int32_t y) {
  // Rejected before the erase, so an invalid card leaves the area as it was.
  if (card >= kDeckSize && card != kNoCard) return;
  const Rect r = location_.Layout().GetHandCardRect(x, y);
  location_.Erase(r);
  DrawHandCardToBuffer(card, x, y);
  location_.Show(r);
}

void TableCards::EraseHandSlot(int16_t slot) {
  if (slot < 0 || slot >= kHandSlotFlags) return;
  // Clearing the flag also keeps later DrawHandToBuffer calls from bringing the card back, though
  // it is still in gHands.
  slotShown_[slot] = 0;
  const Rect r = location_.Layout().GetHandSlotRect(slot);
  EraseHandCardAt(r.left, r.top);
}

void TableCards::ShowHandSlot(Card card, int16_t slot) {
  if (slot < 0 || slot >= kHandSlotFlags) return;
  slotShown_[slot] = 1;
  const Rect r = location_.Layout().GetHandSlotRect(slot);
  BlitSpriteToScreen(card, r.left, r.top);
}

void TableCards::SetHandSlotsShown(uint8_t flag) {
  // Covers the slots of a hand only; flags from kHandSlots up to kHandSlotFlags keep their value.
  for (int slot = 0; slot < kHandSlots; ++slot) slotShown_[slot] = flag;
}

bool TableCards::IsHandSlotShown(int16_t slot) const {
  return slot >= 0 && slot < kHandSlotFlags && slotShown_[slot] != 0;
}

void TableCards::OutlineHandSlot(int16_t slot) {
  if (slot == -1) return;
  const Rect r = location_.Layout().GetHandSlotRect(slot);
  location_.Buffer().Paint([&](QPainter& painter) {
    QPen pen(QColor(0, 0, 255));
    pen.setWidth(4);
    // Mitred joins keep the corners square.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const QPoint corners[5] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    painter.drawPolyline(corners, 5);
  });
  location_.Show(r);
}

void TableCards::RemoveHandSlotOutline(int16_t slot) {
  if (slot == -1) return;
  const Rect slotRect = location_.Layout().GetHandSlotRect(slot);
  // The 4-pixel pen is centred on the slot's edge and so reaches about 2 pixels outside it; a
  // margin of 3 takes all of it away.
  const Rect grown{slotRect.left - 3, slotRect.top - 3, slotRect.right + 3, slotRect.bottom + 3};
  location_.Erase(grown);
  // The card comes back according to gHands alone; the slot's shown flag is not asked.
  if (slot >= 0 && slot < kHandSlots && gHands[1][slot] != kNoCard)
    DrawHandCardToBuffer(gHands[1][slot], slotRect.left, slotRect.top);
  location_.Show(grown);
}

void TableCards::DrawTrickCardToBuffer(Seat seat, Card card) {
  if (!IsSeat(seat) || card >= kDeckSize) return;
  TableLayout& layout = location_.Layout();
  location_.ComposeSprite(layout.GetTrickCardRect(seat), layout.GetTrickCardSprite(seat));
  location_.ComposeSprite(layout.GetTrickSuitRect(seat, card), layout.GetTrickSuitSprite(seat, card));
  location_.ComposeSprite(layout.GetTrickRankRect(seat, card), layout.GetTrickRankSprite(seat, card));
}

void TableCards::DrawTrickCards(const Trick trick) {
  for (Seat seat = 1; seat <= 4; ++seat) {
    // The trick is indexed by seat, so entry 0 is not read. kNoCard marks a seat that has not
    // played.
    if (trick[seat] < kNoCard) DrawTrickCardToBuffer(seat, trick[seat]);
  }
}

void TableCards::ShowTrickCard(Seat seat, Card card) {
  if (!IsSeat(seat) || card >= kDeckSize) return;
  const Rect r = location_.Layout().GetTrickCardRect(seat);
  {
    // The piles are erased and composed again; kept to the card so no character beside it
    // loses its picture in the back buffer.
    ClipScope clip(location_.Buffer(), r);
    // Order matters: piles lie under the card, the seat's puppet body over it and the overlays on
    // top.
    DrawTrickPilesToBuffer();
    DrawTrickCardToBuffer(seat, card);
    GetTablePuppets().DrawPuppetBody(seat);
    GetTablePuppets().RedrawTableOverlays(seat);
  }
  location_.Show(r);
}

void TableCards::EraseTrickCard(Seat seat) {
  if (!IsSeat(seat)) return;
  const Rect r = location_.Layout().GetTrickCardRect(seat);
  // Unlike ShowTrickCard, this needs an erase of its own: DrawTrickPilesToBuffer clears only the
  // rectangles of piles that exist, and the old card would remain elsewhere.
  location_.Erase(r);
  {
    ClipScope clip(location_.Buffer(), r);
    DrawTrickPilesToBuffer();
    GetTablePuppets().DrawPuppetBody(seat);
    GetTablePuppets().RedrawTableOverlays(seat);
  }
  location_.Show(r);
}

void TableCards::EraseTrickCards() {
  for (const Seat seat : {Seat{2}, Seat{3}, Seat{4}, Seat{1}}) EraseTrickCard(seat);
}

void TableCards::DrawPassedCards(const Card cards[3]) {
  for (int16_t i = 0; i < 3; ++i) {
    // Here kNoCard means no card in that place, whereas DealPassedCards shows it as a card back.
    if (cards[i] == kNoCard) continue;
    const Rect r = location_.Layout().GetPassedCardRect(i);
    DrawHandCardToBuffer(cards[i], r.left, r.top);
  }
}

void TableCards::ErasePassedCards(int16_t count) {
  for (int16_t i = 0; i < count && i < 3; ++i) {
    const Rect r = location_.Layout().GetPassedCardRect(i);
    location_.Erase(r);
    location_.Show(r);
  }
}

void TableCards::DealPassedCards(const Card* cards, int16_t count, uint8_t withSound) {
  // The row holds three cards, so a larger count is cut to three; zero or less deals nothing.
  for (int16_t i = 0; i < count && i < 3; ++i) {
    const Rect r = location_.Layout().GetPassedCardRect(i);
    BlitSpriteToScreen(cards[i], r.left, r.top);
    if (withSound) {
      GetSoundEffects().PlaySoundEffectSlot0(kSoundCardPlayed);
      // The pause belongs to the sound: without it the cards appear one after another with no
      // wait.
      GetPacing().WaitTicks(PassedCardDealTicks(gGameDelay));
    }
  }
}

void TableCards::DrawTrickPileToBuffer(Seat seat) {
  if (!IsSeat(seat)) return;
  // A seat without tricks has no pile, and its rectangle is not its to erase: what lies there
  // (a hand card, a passed card) stays. EraseTrickPile clears a pile that goes.
  const int32_t taken = gTricksTaken[seat];
  if (taken <= 0) return;
  TableLayout& layout = location_.Layout();
  const Rect pile = layout.GetTrickPileRect(seat);
  location_.Erase(pile);
  location_.ComposeSprite(pile, layout.GetTrickPileSprite(seat));
  // GetTrickPileStepRect has no overlay above kHandSlots, so a larger count shows the highest one.
  const int32_t n = taken > kHandSlots ? kHandSlots : taken;
  location_.ComposeSprite(layout.GetTrickPileStepPosition(seat, n), layout.GetTrickPileStepRect(seat, n));
}

void TableCards::DrawTrickPilesToBuffer() {
  for (const Seat seat : kPileOrder) DrawTrickPileToBuffer(seat);
}

void TableCards::ShowTrickPile(Seat seat) {
  // Without tricks nothing is even shown; taking a pile off the table is left to EraseTrickPile.
  if (!IsSeat(seat) || gTricksTaken[seat] <= 0) return;
  const Rect r = location_.Layout().GetTrickPileRect(seat);
  {
    ClipScope clip(location_.Buffer(), r);
    DrawTrickPileToBuffer(seat);
    GetTablePuppets().DrawPuppetBody(seat);
    GetTablePuppets().RedrawTableOverlays(seat);
  }
  location_.Show(r);
}

void TableCards::RedrawTrickPiles() {
  for (const Seat seat : kPileOrder) ShowTrickPile(seat);
}

// Does not look at gTricksTaken, so it works whether the count has been reset yet or not. The pile
// itself is not composed again, only the puppet and the overlays that share its area.
void TableCards::EraseTrickPile(Seat seat) {
  if (!IsSeat(seat)) return;
  const Rect r = location_.Layout().GetTrickPileRect(seat);
  {
    ClipScope clip(location_.Buffer(), r);
    location_.Erase(r);
    GetTablePuppets().DrawPuppet(seat);
    GetTablePuppets().RedrawTableOverlays(seat);
  }
  location_.Show(r);
}

void TableCards::EraseTrickPiles() {
  for (const Seat seat : kPileOrder) EraseTrickPile(seat);
}

void TableCards::DrawLocationAnimationFrame(int16_t frame) {
  // Frame 3 repeats the frame drawn last, which lets a redraw keep the animation where it stands.
  // Any other value outside 0 to 2 restarts it at 0: 2 then 3 draws 2 again, while 7 draws 0.
  if (frame != 3) animationFrame_ = (frame >= 0 && frame <= 2) ? frame : 0;
  TableLayout& layout = location_.Layout();
  location_.ComposeSprite(layout.GetLocationAnimationRect(), layout.GetLocationAnimationSprite(animationFrame_));
}

void TableCards::ShowLocationAnimationFrame(int16_t frame) {
  const Rect r = location_.Layout().GetLocationAnimationRect();
  location_.Erase(r);
  {
    ClipScope clip(location_.Buffer(), r);
    // The animation is composed over the piles and the puppet bodies over the animation.
    DrawTrickPilesToBuffer();
    DrawLocationAnimationFrame(frame);
    for (const Seat seat : {Seat{3}, Seat{2}, Seat{4}}) GetTablePuppets().DrawPuppetBody(seat);
    // Seat 1's pile is composed a second time because it must end up in front of the animation and
    // the puppets.
    DrawTrickPileToBuffer(1);
  }
  location_.Show(r);
}

void TableCards::SetMarkerKind(int16_t kind) { markerKind_ = kind; }

void TableCards::EraseMarker() {
  if (markerKind_ == 0) return;
  const Rect r = location_.Layout().GetMarkerRect(markerKind_);
  location_.Erase(r);
  // Cleared before the redraw, so that whatever asks GetMarkerKind during it finds no marker.
  markerKind_ = 0;
  location_.RedrawTable();
}
