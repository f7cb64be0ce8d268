#pragma once
// The table's geometry: layout rectangles looked up in the location plug-in, then in the
// program's own string table, and the card, pile, animation and marker rectangles built from
// them. Nothing is cached, so a new location takes effect with the next drawing.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "cards.h"
#include "layoutrect.h"
#include "programstrings.h"
#include "rects.h"

namespace reviva::res {
class ResourceModule;
}

// Table rectangles of the location plug-in.
constexpr int32_t kRectHandOrigin = 501;
constexpr int32_t kRectHandSpacing = 502;
constexpr int32_t kRectScorePad = 503;
constexpr int32_t kRectMarker12 = 504;
constexpr int32_t kRectStatusLine = 505;
constexpr int32_t kRectAnimation = 507;
constexpr int32_t kRectTrickCard = 510;  // + 3k
constexpr int32_t kRectTrickSuit = 511;  // + 3k
constexpr int32_t kRectTrickRank = 512;  // + 3k
constexpr int32_t kRectHandSuitTop = 522;
constexpr int32_t kRectHandRankTop = 523;
constexpr int32_t kRectView = 529;
constexpr int32_t kRectMarker3 = 550;
constexpr int32_t kRectMarker4 = 551;
constexpr int32_t kRectPassedCard = 554;
// Sheet rectangles.
constexpr int32_t kSpriteScorePad = 600;
constexpr int32_t kSpriteAnimation = 601;  // + frame
constexpr int32_t kSpriteMarker = 604;
constexpr int32_t kSpriteTrickPile = 609;  // + 20k
constexpr int32_t kSpriteTrickCard = 610;  // + 20k
constexpr int32_t kSpriteTrickSuit = 611;  // + 20k + suit
constexpr int32_t kSpriteTrickRank = 615;  // + 20k + rank
constexpr int32_t kSpriteHandFace = 690;
constexpr int32_t kSpriteHandSuit = 691;  // + suit
constexpr int32_t kSpriteHandRank = 695;  // + rank
constexpr int32_t kSpriteCardBack = 708;
// An offset of 1000 centres a pip or glyph on that axis of the trick card.
constexpr int32_t kCentredOffset = 1000;

// Left and top of `position`, size of `size`.
Rect PositionOfSizeOf(const Rect& position, const Rect& size);

class TableLayout {
 public:
  // Receives "Error loading location rectangle id %d." texts; it must not draw.
  using Report = std::function<void(const std::string&)>;

  TableLayout(reviva::StringLookup programStrings, Report report);

  // The plug-in the lookups read first (none: only the program's table). A new plug-in may
  // report each missing id once more.
  void SetPlugIn(const reviva::res::ResourceModule* plugIn);

  // The id's rectangle; one found nowhere is reported once per id and plug-in and reads empty.
  // The plug-in's own are read and parsed once per plug-in: a redraw asks for hundreds.
  Rect GetLocationRect(int32_t id);

  Rect GetHandOrigin();
  int16_t GetHandSpacing();
  Rect GetHandSlotRect(int32_t slot);
  Rect GetPassedCardRect(int32_t index);
  Rect GetHandCardRect(int32_t x, int32_t y);
  // Pip and glyph of a hand card drawn at (x, y).
  Rect GetHandSuitRect(int32_t x, int32_t y, Card card);
  Rect GetHandRankRect(int32_t x, int32_t y, Card card);
  Rect GetHandSuitSprite(Card card);
  Rect GetHandRankSprite(Card card);

  Rect GetTrickCardRect(Seat seat);
  Rect GetTrickCardSprite(Seat seat);
  Rect GetTrickSuitSprite(Seat seat, Card card);
  Rect GetTrickRankSprite(Seat seat, Card card);
  Rect GetTrickSuitRect(Seat seat, Card card);
  Rect GetTrickRankRect(Seat seat, Card card);

  Rect GetTrickPileRect(Seat seat);
  Rect GetTrickPileSprite(Seat seat);
  // The count overlay's sheet rectangle for n tricks taken, and where it goes on the table.
  Rect GetTrickPileStepRect(Seat seat, int32_t n);
  Rect GetTrickPileStepPosition(Seat seat, int32_t n);

  Rect GetLocationAnimationRect();
  Rect GetLocationAnimationSprite(int32_t frame);
  Rect GetMarkerRect(int32_t kind);
  Rect GetScorePadSpriteRect();

 private:
  Rect PlaceOnTrickCard(Seat seat, int32_t offsetId, const Rect& sprite);
  // The plug-in's rectangle of the id, none when it has no text for it.
  const std::optional<Rect>& PlugInRect(int32_t id);

  reviva::StringLookup programStrings_;
  Report report_;
  const reviva::res::ResourceModule* plugIn_ = nullptr;
  std::unordered_map<int32_t, std::optional<Rect>> plugInRects_;
  std::set<int32_t> reported_;
};
