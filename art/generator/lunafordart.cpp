#include "lunafordart.h"

#include <QDir>

#include "binaryfile.h"
#include "bmpwriter.h"
#include "cardart.h"
#include "programart.h"
#include "rctext.h"
#include "sheetbuilder.h"
#include "sounds.h"
#include "tableart.h"
#include "wavwriter.h"

namespace reviva::art::lunaford {
namespace {

LayoutRect FromSheet(const QRect& r) { return {r.top(), r.left(), r.top() + r.height(), r.left() + r.width()}; }

// A table position with the size of the sprite drawn there (only left and top are read).
LayoutRect At(int left, int top, QSize size = {}) { return {top, left, top + size.height(), left + size.width()}; }

// Where each seat's things lie on the 618 x 420 table. The opponents sit at the sides and at
// the top (their pictures cover x 1-218 and 396-613 from y 31 down, and x 227-395 from y 35 to
// 200); the hand runs along the bottom, the trick sits in the free middle.
constexpr int kHandLeft = 5, kHandTop = 356, kHandStep = 47;
constexpr QPoint kTrick[4] = {{285, 266}, {233, 234}, {285, 201}, {337, 234}};  // seats 1..4
// Seat 1's pile lies across, right of its trick card, between the right-hand trick and the
// hand, so it covers no hand slot; the count coins sit inside their piles, so that a pile
// shown on its own (clipped to its rectangle) shows its coin whole.
constexpr QPoint kPile[4] = {{330, 301}, {170, 240}, {233, 166}, {398, 240}};  // seats 1..4
constexpr QPoint kBadgeOffset[4] = {{44, 26}, {26, 44}, {1, 44}, {1, 44}};     // seats 1..4
constexpr QPoint kPassed(239, 268);
constexpr QPoint kLantern(16, 0);
constexpr QPoint kMarker(293, 248);
constexpr QPoint kScorePad(119, 310);

}  // namespace

QString LayoutText(const LayoutRect& r) { return LayoutRectText(r.top, r.left, r.bottom, r.right); }

LocationArt BuildLocation() {
  LocationArt art;
  art.background = Background();
  art.views[0] = HarbourAtNight();
  art.views[1] = LighthouseAtDawn();

  SheetBuilder sheet(512);
  const QRect face = sheet.Add(cards::Face());
  QRect pips[4], ranks[13];
  for (int s = 0; s < 4; ++s) pips[s] = sheet.Add(cards::SuitOverlay(s));
  for (int r = 0; r < 13; ++r) ranks[r] = sheet.Add(cards::RankOverlay(r));
  const QRect back = sheet.Add(cards::Back());
  sheet.NewRow();
  const QRect pile = sheet.Add(cards::Pile());
  const QRect sidewaysPile = sheet.Add(cards::Pile(true));
  QRect lantern[3];
  for (int f = 0; f < 3; ++f) lantern[f] = sheet.Add(LanternFrame(f));
  const QRect marker = sheet.Add(Marker());
  const QRect pad = sheet.Add(program::ScoreBoard());
  QRect badges[14];
  for (int n = 1; n <= 13; ++n) badges[n] = sheet.Add(cards::CountBadge(n));
  art.sheet = sheet.Composed();

  Layout& L = art.layout;
  const QSize card(cards::kWidth, cards::kHeight);
  L[501] = At(kHandLeft, kHandTop, card);
  L[502] = {0, kHandStep, 0, 0};
  L[503] = At(kScorePad.x(), kScorePad.y(), pad.size());
  L[504] = At(kMarker.x(), kMarker.y(), marker.size());
  L[505] = {18, -1, 0, 0};
  L[507] = At(kLantern.x(), kLantern.y(), lantern[0].size());
  for (int k = 0; k < 4; ++k) {
    L[510 + 3 * k] = At(kTrick[k].x(), kTrick[k].y(), card);
    L[511 + 3 * k] = {0, 0, 0, 0};  // the suit and rank overlays cover the whole card
    L[512 + 3 * k] = {0, 0, 0, 0};
  }
  L[522] = {0, 0, 0, 0};
  L[523] = {0, 0, 0, 0};
  // Pile position ids by seat: 527 seat 1, 524 seat 2, 525 seat 3, 526 seat 4; the count
  // offsets follow the same order (537, 534, 535, 536).
  const int pileId[4] = {527, 524, 525, 526};
  const int badgeId[4] = {537, 534, 535, 536};
  for (int k = 0; k < 4; ++k) {
    L[pileId[k]] = At(kPile[k].x(), kPile[k].y(), k == 0 ? sidewaysPile.size() : pile.size());
    L[badgeId[k]] = {kBadgeOffset[k].y(), kBadgeOffset[k].x(), 0, 0};
  }
  L[529] = At(kViewRect.left(), kViewRect.top(), kViewRect.size());
  L[550] = L[504];
  L[551] = L[504];
  L[554] = At(kPassed.x(), kPassed.y(), card);

  L[600] = FromSheet(pad);
  for (int f = 0; f < 3; ++f) L[601 + f] = FromSheet(lantern[f]);
  L[604] = FromSheet(marker);
  for (int k = 0; k < 4; ++k) {
    L[609 + 20 * k] = FromSheet(k == 0 ? sidewaysPile : pile);
    L[610 + 20 * k] = FromSheet(face);
    for (int s = 0; s < 4; ++s) L[611 + 20 * k + s] = FromSheet(pips[s]);
    for (int r = 0; r < 13; ++r) L[615 + 20 * k + r] = FromSheet(ranks[r]);
  }
  L[690] = FromSheet(face);
  for (int s = 0; s < 4; ++s) L[691 + s] = FromSheet(pips[s]);
  for (int r = 0; r < 13; ++r) L[695 + r] = FromSheet(ranks[r]);
  L[708] = FromSheet(back);
  for (int n = 1; n <= 13; ++n)
    for (int base : {855, 873, 891, 909}) L[base + n] = FromSheet(badges[n]);
  return art;
}

bool WriteLocation(const LocationArt& art, const QString& dir) {
  QDir().mkpath(dir);
  bool ok = WriteBmp24(dir + "/background.bmp", art.background) && WriteBmp24(dir + "/view151.bmp", art.views[0]) &&
            WriteBmp24(dir + "/view152.bmp", art.views[1]) &&
            WriteSprite(dir + "/sheet.bmp", dir + "/sheetmask.bmp", art.sheet);
  ok = ok && WriteWav16(dir + "/pass.wav", ToPcm16(sounds::PassWhoosh()));
  ok = ok && WriteWav16(dir + "/popup.wav", ToPcm16(sounds::PopUp()));

  QString rc =
      QStringLiteral("// Generated by reviva_art_generator: Lunaford's layout rectangles.\nSTRINGTABLE\nBEGIN\n");
  for (const auto& [id, r] : art.layout) rc += RcStringLine(id, LayoutText(r)) + "\n";
  rc += "END\n";
  return ok && SaveBytes(dir + "/layout.rci", rc.toLatin1());
}

}  // namespace reviva::art::lunaford
