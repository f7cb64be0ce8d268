/*
 * Turns layout ids into rectangles for positions and sprites. A lookup asks the plug-in's strings
 * first and the program's own second, and parses the text found. The other methods build on that
 * lookup: they add a seat, suit, rank or step to a base id, then give the position the size of the
 * sprite that goes there. Seats are 1 to 4, and most invalid seats or cards yield an empty
 * rectangle. A change of plug-in must go through SetPlugIn, because its rectangles are cached.
 */
#include "tablelayout.h"

#include <cstdio>
#include <utility>

#include "resourcemodule.h"

namespace {

// The original read layout texts into a buffer of 256 characters.
constexpr size_t kLayoutTextMax = 255;

bool IsSeat(Seat seat) { return seat >= 1 && seat <= 4; }
bool IsCardFace(Card card) { return card < kDeckSize; }
int32_t SeatOffset(Seat seat) { return static_cast<int32_t>(seat) - 1; }

// Shortens the caller's string in place before parsing it.
Rect ParseLayoutText(std::string& text) {
  if (text.size() > kLayoutTextMax) text.resize(kLayoutTextMax);
  return ParseLayoutRect(text);
}

// Signed halves truncated toward zero, as the original's division was.
int32_t Half(int32_t value) { return value / 2; }

}  // namespace

// The right and bottom of position are ignored: position 40,60 with a sprite 20 wide and 30 high
// gives 40,60,60,90.
Rect PositionOfSizeOf(const Rect& position, const Rect& size) {
  Rect r;
  r.left = position.left;
  r.top = position.top;
  r.right = position.left + RectWidth(size);
  r.bottom = position.top + RectHeight(size);
  return r;
}

TableLayout::TableLayout(reviva::StringLookup programStrings, Report report)
    : programStrings_(std::move(programStrings)), report_(std::move(report)) {}

// The plug-in is kept by pointer and must stay valid until it is replaced; null leaves only the
// program's strings. Clearing both sets drops the old plug-in's rectangles and lets a missing id
// be reported anew.
void TableLayout::SetPlugIn(const reviva::res::ResourceModule* plugIn) {
  plugIn_ = plugIn;
  plugInRects_.clear();
  reported_.clear();
}

const std::optional<Rect>& TableLayout::PlugInRect(int32_t id) {
  const auto known = plugInRects_.find(id);
  if (known != plugInRects_.end()) return known->second;
  std::optional<Rect> r;
  if (plugIn_ != nullptr && id >= 0) {
    if (auto text = plugIn_->String(static_cast<uint32_t>(id)); text && !text->empty()) r = ParseLayoutText(*text);
  }
  // A miss is cached as well, so an id the plug-in lacks is looked up there only once.
  return plugInRects_.emplace(id, r).first->second;
}

Rect TableLayout::GetLocationRect(int32_t id) {
  if (const auto& own = PlugInRect(id)) return *own;
  std::optional<std::string> text;
  if (programStrings_ && id >= 0) text = programStrings_(static_cast<uint32_t>(id));
  // An empty text counts as missing, in the plug-in as well as here.
  if (!text || text->empty()) {
    // Lookups run inside drawings; the message is queued and shown once per id.
    if (reported_.insert(id).second && report_) {
      char message[64];
      std::snprintf(message, sizeof message, "Error loading location rectangle id %d.", id);
      report_(message);
    }
    return Rect{};
  }
  return ParseLayoutText(*text);
}

Rect TableLayout::GetHandOrigin() {
  const Rect r = GetLocationRect(kRectHandOrigin);
  return Rect{r.left, r.top, r.left, r.top};
}

// Only the left number of this entry is used; it is the distance between the left edges of
// neighbouring cards.
int16_t TableLayout::GetHandSpacing() { return static_cast<int16_t>(GetLocationRect(kRectHandSpacing).left); }

Rect TableLayout::GetHandSlotRect(int32_t slot) {
  Rect origin = GetLocationRect(kRectHandOrigin);
  // With an origin of 100 and a spacing of 20, slot 3 starts at 160. The slot is not checked, so
  // callers keep it in range.
  origin.left += slot * GetHandSpacing();
  return PositionOfSizeOf(origin, GetLocationRect(kSpriteHandFace));
}

Rect TableLayout::GetPassedCardRect(int32_t index) {
  Rect origin = GetLocationRect(kRectPassedCard);
  origin.left += index * GetHandSpacing();
  return PositionOfSizeOf(origin, GetLocationRect(kSpriteHandFace));
}

Rect TableLayout::GetHandCardRect(int32_t x, int32_t y) {
  return PositionOfSizeOf(Rect{x, y, x, y}, GetLocationRect(kSpriteHandFace));
}

Rect TableLayout::GetHandSuitSprite(Card card) {
  if (!IsCardFace(card)) return Rect{};
  // Cards are numbered suit by suit, 13 to a suit: card 30 is suit 2 (30 / 13) and rank 4 (30 %
  // 13).
  return GetLocationRect(kSpriteHandSuit + card / 13);
}

Rect TableLayout::GetHandRankSprite(Card card) {
  if (!IsCardFace(card)) return Rect{};
  return GetLocationRect(kSpriteHandRank + card % 13);
}

Rect TableLayout::GetHandSuitRect(int32_t x, int32_t y, Card card) {
  const Rect face = GetLocationRect(kSpriteHandFace);
  const Rect sprite = GetHandSuitSprite(card);
  // Centred across the face: a face 70 wide and a sprite 15 wide give 55 / 2 = 27 pixels from x.
  // Only the height comes from the layout, counted from y.
  const int32_t left = x + Half(RectWidth(face) - RectWidth(sprite));
  const int32_t top = y + GetLocationRect(kRectHandSuitTop).top;
  return PositionOfSizeOf(Rect{left, top, left, top}, sprite);
}

Rect TableLayout::GetHandRankRect(int32_t x, int32_t y, Card card) {
  const Rect face = GetLocationRect(kSpriteHandFace);
  const Rect sprite = GetHandRankSprite(card);
  const int32_t left = x + Half(RectWidth(face) - RectWidth(sprite));
  const int32_t top = y + GetLocationRect(kRectHandRankTop).top;
  return PositionOfSizeOf(Rect{left, top, left, top}, sprite);
}

Rect TableLayout::GetTrickCardRect(Seat seat) {
  if (!IsSeat(seat)) return Rect{};
  // Position ids lie 3 apart from seat to seat and sprite ids 20 apart, so seat 3 uses base + 6
  // and base + 40.
  return PositionOfSizeOf(GetLocationRect(kRectTrickCard + 3 * SeatOffset(seat)), GetTrickCardSprite(seat));
}

Rect TableLayout::GetTrickCardSprite(Seat seat) {
  if (!IsSeat(seat)) return Rect{};
  return GetLocationRect(kSpriteTrickCard + 20 * SeatOffset(seat));
}

Rect TableLayout::GetTrickSuitSprite(Seat seat, Card card) {
  if (!IsSeat(seat) || !IsCardFace(card)) return Rect{};
  return GetLocationRect(kSpriteTrickSuit + 20 * SeatOffset(seat) + card / 13);
}

Rect TableLayout::GetTrickRankSprite(Seat seat, Card card) {
  if (!IsSeat(seat) || !IsCardFace(card)) return Rect{};
  return GetLocationRect(kSpriteTrickRank + 20 * SeatOffset(seat) + card % 13);
}

// Each axis is decided on its own: kCentredOffset centres the sprite on the card, any other value
// counts from the card's left or top. A card at 200, 50 wide, with a sprite 20 wide puts a centred
// sprite at 215; an offset of 4 puts it at 204.
Rect TableLayout::PlaceOnTrickCard(Seat seat, int32_t offsetId, const Rect& sprite) {
  const Rect card = GetTrickCardRect(seat);
  const Rect offset = GetLocationRect(offsetId);
  Rect r;
  r.left =
      offset.left == kCentredOffset ? card.left + Half(RectWidth(card) - RectWidth(sprite)) : card.left + offset.left;
  r.top = offset.top == kCentredOffset ? card.top + Half(RectHeight(card) - RectHeight(sprite)) : card.top + offset.top;
  r.right = r.left + RectWidth(sprite);
  r.bottom = r.top + RectHeight(sprite);
  return r;
}

Rect TableLayout::GetTrickSuitRect(Seat seat, Card card) {
  if (!IsSeat(seat) || !IsCardFace(card)) return Rect{};
  return PlaceOnTrickCard(seat, kRectTrickSuit + 3 * SeatOffset(seat), GetTrickSuitSprite(seat, card));
}

Rect TableLayout::GetTrickRankRect(Seat seat, Card card) {
  if (!IsSeat(seat) || !IsCardFace(card)) return Rect{};
  return PlaceOnTrickCard(seat, kRectTrickRank + 3 * SeatOffset(seat), GetTrickRankSprite(seat, card));
}

namespace {
// Pile position and count-overlay offset ids by seat 1-4.
constexpr int32_t kPilePosition[5] = {0, 527, 524, 525, 526};
// Both tables are indexed by seat, with entry 0 unused. Seat 1 has the highest id of each group,
// so these ids can't be computed from SeatOffset.
constexpr int32_t kPileOffset[5] = {0, 537, 534, 535, 536};
// Count overlays for n tricks are base + n.
constexpr int32_t kPileStepBase[5] = {0, 891, 855, 873, 909};
// Must equal seat 2's entry in kPileStepBase.
constexpr int32_t kPileStepBaseSeat2 = 855;
}  // namespace

Rect TableLayout::GetTrickPileSprite(Seat seat) {
  if (!IsSeat(seat)) return Rect{};
  return GetLocationRect(kSpriteTrickPile + 20 * SeatOffset(seat));
}

Rect TableLayout::GetTrickPileRect(Seat seat) {
  if (!IsSeat(seat)) return Rect{};
  return PositionOfSizeOf(GetLocationRect(kPilePosition[seat]), GetTrickPileSprite(seat));
}

Rect TableLayout::GetTrickPileStepRect(Seat seat, int32_t n) {
  if (!IsSeat(seat) || n < 1 || n > kHandSlots) return Rect{};
  // Seat 3 with 5 tricks reads id 873 + 5 = 878.
  const Rect step = GetLocationRect(kPileStepBase[seat] + n);
  // Locations without overlays of their own for seat 4 use those of seat 2.
  if (seat == 4 && step.top == 0) return GetLocationRect(kPileStepBaseSeat2 + n);
  return step;
}

// The count affects only the size; the corner is the pile's position plus the seat's offset. A
// count outside 1 to kHandSlots gives a rectangle without size.
Rect TableLayout::GetTrickPileStepPosition(Seat seat, int32_t n) {
  if (!IsSeat(seat)) return Rect{};
  Rect position = GetLocationRect(kPilePosition[seat]);
  const Rect offset = GetLocationRect(kPileOffset[seat]);
  position.left += offset.left;
  position.top += offset.top;
  return PositionOfSizeOf(position, GetTrickPileStepRect(seat, n));
}

Rect TableLayout::GetLocationAnimationSprite(int32_t frame) {
  return GetLocationRect(kSpriteAnimation + ((frame >= 0 && frame <= 2) ? frame : 0));
}

Rect TableLayout::GetLocationAnimationRect() {
  // The size is that of frame 0 for every frame, so the area erased between frames stays the same.
  return PositionOfSizeOf(GetLocationRect(kRectAnimation), GetLocationRect(kSpriteAnimation));
}

// Kinds 1 and 2 share one place, and all kinds share one sprite size. Kind 0, no marker, falls to
// the empty rectangle like any unknown kind.
Rect TableLayout::GetMarkerRect(int32_t kind) {
  int32_t id = 0;
  if (kind == 1 || kind == 2)
    id = kRectMarker12;
  else if (kind == 3)
    id = kRectMarker3;
  else if (kind == 4)
    id = kRectMarker4;
  else
    return Rect{};
  return PositionOfSizeOf(GetLocationRect(id), GetLocationRect(kSpriteMarker));
}

Rect TableLayout::GetScorePadSpriteRect() {
  return PositionOfSizeOf(GetLocationRect(kRectScorePad), GetLocationRect(kSpriteScorePad));
}
