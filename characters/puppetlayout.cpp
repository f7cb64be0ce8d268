/*
 * Fills a PuppetRecord from a character's library: pictures come through the caller's sprite
 * source, places and flags through the readers of TfrmPlayers. Reading the pictures leaves the
 * layer values as they are; ResetPuppetState puts those to zero, so that a character starts with
 * its body alone. The photo place is read by a separate function.
 */
#include "puppetlayout.h"

#include "players.h"

namespace {

Rect PictureRect(const PuppetPicture& picture) { return GetPictureRect(picture.width(), picture.height()); }

bool IsEmptyRect(const Rect& r) { return r.top == r.bottom || r.left == r.right; }

}  // namespace

void ReadPuppetLayers(PuppetRecord& next, const reviva::res::ResourceModule& m, int off,
                      const PuppetSpriteSource& sprite) {
  // These helpers add off to each number, so the ids below are bases: with off 2 the body picture
  // and its place are both read under 5002.
  const auto rect = [&](int32_t id) { return TfrmPlayers::ReadPuppetRect(m, id + off); };
  const auto flag = [&](int32_t id) { return uint8_t(TfrmPlayers::ReadPuppetFlag(m, id + off) ? 1 : 0); };
  const auto id = [&](uint32_t base) { return base + uint32_t(off); };
  next.body = sprite(id(5000));
  next.bodyRect = PictureRect(next.body.picture);
  next.bodyPlace = rect(5000);

  next.poseSheet = sprite(id(5100));
  // The sources are cuts within the one sheet, while the place is a position on the table.
  next.poseSources[0] = rect(6105);
  next.poseSources[1] = rect(6110);
  next.posePlace = rect(5100);
  // One flag in the library serves every slot, so PoseCoversBody can index by the pose number.
  for (auto& f : next.poseFlags) f = flag(5100);

  next.mouthSheet = sprite(id(5400));
  next.mouthSources[0] = rect(6400);
  next.mouthSources[1] = rect(6410);
  next.mouthPlace = rect(5400);
  for (auto& f : next.mouthFlags) f = flag(5400);

  next.attentionEyes = sprite(id(5200));
  next.attentionEyesRect = PictureRect(next.attentionEyes.picture);
  next.closedEyes = sprite(id(5210));
  next.closedEyesRect = PictureRect(next.closedEyes.picture);
  next.attentionEyesPlace = rect(5200);
  next.closedEyesPlace = rect(5210);
  // Must follow both reads above: closed eyes with no place of their own take that of the
  // attention eyes.
  if (IsEmptyRect(next.closedEyesPlace)) next.closedEyesPlace = next.attentionEyesPlace;
  next.eyesFlags[0] = flag(5200);
  next.eyesFlags[1] = flag(5210);

  next.gestures[0] = sprite(id(5300));
  next.gestures[1] = sprite(id(5310));
  next.gestureRect = PictureRect(next.gestures[0].picture);
  next.gesturePlace = rect(5300);
  next.gestureFlags[0] = flag(5300);
  next.gestureFlags[1] = flag(5310);

  // A frame the character does not have (a picture character sent by another player has no
  // closed eyes and no mouth) must not stand in for the body: the body stays under it.
  if (next.poseSheet.picture.isNull())
    for (auto& f : next.poseFlags) f = 0;
  if (next.mouthSheet.picture.isNull())
    for (auto& f : next.mouthFlags) f = 0;
  if (next.attentionEyes.picture.isNull()) next.eyesFlags[0] = 0;
  if (next.closedEyes.picture.isNull()) next.eyesFlags[1] = 0;
  for (int g = 0; g < 2; ++g) {
    if (next.gestures[g].picture.isNull()) next.gestureFlags[g] = 0;
  }

  next.bubbleRect = rect(6500);
  next.bubbleAnchor = rect(6510);
  next.speechAnchor = next.bubbleAnchor;
}

// Leaves talking, eyesOpen and the blink and mouth deadlines as they are.
void ResetPuppetState(PuppetRecord& next) {
  next.speechText.clear();
  for (auto& line : next.speechHistory) line.clear();
  next.speechActive = 0;
  next.speechTime = 0;
  next.gestureLayer = 0;
  next.mouthLayer = 0;
  next.eyesLayer = 0;
  next.poseLayer = 0;
  // Zero means no pose is timed; a deadline left standing would let PoseExpired reset the pose
  // later.
  next.poseEnd = 0;
}

void ReadPuppetPhotoPlace(PuppetRecord& next, const reviva::res::ResourceModule& m, int off) {
  next.photoPlace = TfrmPlayers::ReadPuppetRect(m, 6600 + off);
  if (IsEmptyRect(next.photoPlace)) {
    static constexpr int kDx[3] = {34, 40, 46};
    static constexpr int kDy[3] = {19, 5, 19};
    // An empty rectangle still gives the origin. With off 2 the middle entries apply, so an empty
    // one at 300, 10 becomes 340, 15 to 410, 97. off / 2 must stay within 0 to 2.
    const int left = next.photoPlace.left + kDx[off / 2];
    const int top = next.photoPlace.top + kDy[off / 2];
    next.photoPlace = Rect{left, top, left + 70, top + 82};
  }
}
