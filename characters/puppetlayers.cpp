/*
 * Turns the layer values of a PuppetRecord into blits on the table buffer and into the table area
 * those blits take up; the record itself is only read. Small selectors map a value to its sprite
 * or source rectangle, or to null when there is none, and the covers-body tests and drawing
 * functions build on them. PuppetLayerArea and DrawPuppetLayersOn go through the layers in the
 * same order and ask the same covers-body questions. They must be changed together, or the area
 * redrawn after a layer change would no longer match what was painted.
 */
#include "puppetlayers.h"

#include "blitsprite.h"
#include "tablebuffer.h"

namespace {

// Only the corner of place is used; its right and bottom have no effect, so a place never
// stretches or cuts a picture.
Rect At(const Rect& place, int width, int height) {
  return Rect{place.left, place.top, place.left + width, place.top + height};
}

int Width(const Rect& r) { return r.right - r.left; }
int Height(const Rect& r) { return r.bottom - r.top; }

// The blit would draw something: the picture and its mask decode, and the source lies within
// both (a source larger than the picture draws nothing at all).
bool Drawable(const PuppetSprite& sprite, const Rect& source) {
  if (!HasArea(source) || source.left < 0 || source.top < 0) return false;
  const QImage& picture = sprite.picture.Image();
  if (picture.isNull() || Width(source) > picture.width() || Height(source) > picture.height()) return false;
  if (source.left >= picture.width() || source.top >= picture.height()) return false;
  // A sprite without a mask is judged by its picture alone, but a mask that is present must decode
  // and be large enough too. The first isNull asks whether there is a mask, the one on its image
  // whether it could be read.
  if (sprite.mask.isNull()) return true;
  const QImage& mask = sprite.mask.Image();
  return !mask.isNull() && Width(source) <= mask.width() && Height(source) <= mask.height();
}

Rect Whole(const PuppetPicture& picture) { return Rect{0, 0, picture.width(), picture.height()}; }

// A missing picture is passed over quietly, so callers need not check for it. The record's
// alphaMask chooses the blit mode for all of the character's pictures alike.
void Blit(TableBuffer& buffer, const PuppetRecord& record, const PuppetSprite& sprite, const Rect& place,
          const Rect& source) {
  if (sprite.picture.isNull()) return;
  const QImage* mask = sprite.mask.isNull() ? nullptr : &sprite.mask.Image();
  buffer.BlitSprite(sprite.picture.Image(), mask, record.alphaMask ? kBlitBlend : kBlitPlain, place, source);
}

// Layer values count from 1 and the array from 0. Null for any other value keeps 0 or a stray
// number from indexing outside the array; the pose and mouth selectors work the same way.
const PuppetSprite* GestureSprite(const PuppetRecord& record, int gesture) {
  return gesture == 1 || gesture == 2 ? &record.gestures[gesture - 1] : nullptr;
}

// Both gestures are cut by the first one's size.
Rect GestureSource(const PuppetRecord& record) { return Whole(record.gestures[0].picture); }

const Rect* PoseSource(const PuppetRecord& record, int pose) {
  return pose == 1 || pose == 2 ? &record.poseSources[pose - 1] : nullptr;
}

const Rect* MouthSource(const PuppetRecord& record, int frame) {
  return frame == 1 || frame == 2 ? &record.mouthSources[frame - 1] : nullptr;
}

const PuppetSprite* EyesSprite(const PuppetRecord& record, int value) {
  if (value == 1) return &record.closedEyes;
  if (value == 2) return &record.attentionEyes;
  return nullptr;
}

const Rect& EyesPlace(const PuppetRecord& record, int value) {
  return value == 1 ? record.closedEyesPlace : record.attentionEyesPlace;
}

}  // namespace

Rect PuppetBodyRect(const PuppetRecord& record) {
  return At(record.bodyPlace, record.body.picture.width(), record.body.picture.height());
}

Rect PuppetGestureRect(const PuppetRecord& record) {
  return At(record.gesturePlace, record.gestures[0].picture.width(), record.gestures[0].picture.height());
}

Rect PuppetPoseRect(const PuppetRecord& record, int pose) {
  const Rect* source = PoseSource(record, pose);
  if (!source) return PuppetBodyRect(record);
  return At(record.posePlace, Width(*source), Height(*source));
}

// With frames of 40 by 20 and 44 by 24 placed at 100, 50 the area runs from there to 144, 74,
// whichever frame shows.
Rect PuppetMouthRect(const PuppetRecord& record) {
  const Rect first = At(record.mouthPlace, Width(record.mouthSources[0]), Height(record.mouthSources[0]));
  const Rect second = At(record.mouthPlace, Width(record.mouthSources[1]), Height(record.mouthSources[1]));
  return UnionRect(first, second);
}

Rect PuppetEyesRect(const PuppetRecord& record, int value) {
  const PuppetPicture& picture = value == 1 ? record.closedEyes.picture : record.attentionEyes.picture;
  return At(EyesPlace(record, value), picture.width(), picture.height());
}

// Mouth frames and eyes add nothing here, so the extent holds them only as far as they lie on the
// body, a pose or a gesture.
Rect PuppetExtent(const PuppetRecord& record) {
  Rect extent = PuppetBodyRect(record);
  extent = UnionRect(extent, PuppetGestureRect(record));
  extent = UnionRect(extent, PuppetPoseRect(record, 1));
  return UnionRect(extent, PuppetPoseRect(record, 2));
}

// A layer that covers the body changes the whole body area, because the body is not painted under
// it. With a body from 0, 0 to 100, 150 and a gesture from 10, 20 to 70, 60, the area is the
// gesture's alone, or the full body when the gesture covers it. The body alone gives no area,
// which is why ChangeLayers also takes the area from before the change: it is what tells where a
// vanished layer was.
Rect PuppetLayerArea(const PuppetRecord& record) {
  const int gesture = record.gestureLayer;
  const int pose = record.poseLayer;
  const int mouth = record.mouthLayer;
  const int eyes = record.eyesLayer;
  Rect area;
  bool covers = false;
  if (gesture == 1 || gesture == 2) {
    area = PuppetGestureRect(record);
    covers = GestureCoversBody(record, gesture);
  } else if (pose == 1 || pose == 2) {
    area = PuppetPoseRect(record, pose);
    covers = PoseCoversBody(record, pose);
  } else if (mouth == 1 || mouth == 2) {
    area = PuppetMouthRect(record);
    covers = MouthCoversBody(record, mouth);
  } else if (eyes == 1 || eyes == 2) {
    area = PuppetEyesRect(record, eyes);
    covers = EyesCoverBody(record, eyes);
  }
  return covers ? UnionRect(area, PuppetBodyRect(record)) : area;
}

bool GestureCoversBody(const PuppetRecord& record, int gesture) {
  const PuppetSprite* sprite = GestureSprite(record, gesture);
  // ReadPuppetLayers clears the flag of a picture that is missing; Drawable catches what the flag
  // cannot tell, such as a picture or mask that does not decode. The sprite test comes first
  // because it also guards the index gesture - 1.
  return sprite && record.gestureFlags[gesture - 1] && Drawable(*sprite, GestureSource(record));
}

bool PoseCoversBody(const PuppetRecord& record, int pose) {
  const Rect* source = PoseSource(record, pose);
  // The flags are indexed by the pose itself, the sources by pose - 1: pose 2 reads poseFlags[2]
  // but poseSources[1]. The null test in front keeps other values away from the array. Mouth
  // frames follow the same scheme.
  return source && record.poseFlags[pose] && Drawable(record.poseSheet, *source);
}

bool MouthCoversBody(const PuppetRecord& record, int frame) {
  const Rect* source = MouthSource(record, frame);
  return source && record.mouthFlags[frame] && Drawable(record.mouthSheet, *source);
}

bool EyesCoverBody(const PuppetRecord& record, int value) {
  const PuppetSprite* sprite = EyesSprite(record, value);
  // The slots run against the values: closed eyes, value 1, use slot 1, and attention eyes, value
  // 2, use slot 0, as ReadPuppetLayers fills them.
  return sprite && record.eyesFlags[value == 1 ? 1 : 0] && Drawable(*sprite, Whole(sprite->picture));
}

void DrawPuppetBodyOn(TableBuffer& buffer, const PuppetRecord& record) {
  Blit(buffer, record, record.body, record.bodyPlace, Whole(record.body.picture));
}

void DrawPuppetGestureOn(TableBuffer& buffer, const PuppetRecord& record, int gesture) {
  if (const PuppetSprite* sprite = GestureSprite(record, gesture))
    Blit(buffer, record, *sprite, record.gesturePlace, GestureSource(record));
}

void DrawPuppetPoseOn(TableBuffer& buffer, const PuppetRecord& record, int pose) {
  if (pose == 0) {
    DrawPuppetBodyOn(buffer, record);
  } else if (const Rect* source = PoseSource(record, pose)) {
    Blit(buffer, record, record.poseSheet, record.posePlace, *source);
  }
}

void DrawPuppetMouthOn(TableBuffer& buffer, const PuppetRecord& record, int frame) {
  if (frame == 0) {
    DrawPuppetPoseOn(buffer, record, 0);
  } else if (const Rect* source = MouthSource(record, frame)) {
    Blit(buffer, record, record.mouthSheet, record.mouthPlace, *source);
  }
}

void DrawPuppetEyesOn(TableBuffer& buffer, const PuppetRecord& record, int value) {
  if (value == 0) {
    DrawPuppetBodyOn(buffer, record);
  } else if (const PuppetSprite* sprite = EyesSprite(record, value)) {
    Blit(buffer, record, *sprite, EyesPlace(record, value), Whole(sprite->picture));
  }
}

void DrawPuppetLayersOn(TableBuffer& buffer, const PuppetRecord& record) {
  const int gesture = record.gestureLayer;
  const int pose = record.poseLayer;
  const int mouth = record.mouthLayer;
  const int eyes = record.eyesLayer;
  // The first layer with value 1 or 2 wins and the rest are ignored: with gesture 0, pose 2 and
  // eyes 1 only the pose is drawn. Any other value counts as not set and falls through to the next
  // layer.
  if (gesture == 1 || gesture == 2) {
    // The body has to go down before the layer that lies on it. It is left out under a covering
    // layer, since it would otherwise show wherever that layer is smaller or transparent.
    if (!GestureCoversBody(record, gesture)) DrawPuppetBodyOn(buffer, record);
    DrawPuppetGestureOn(buffer, record, gesture);
  } else if (pose == 1 || pose == 2) {
    if (!PoseCoversBody(record, pose)) DrawPuppetBodyOn(buffer, record);
    DrawPuppetPoseOn(buffer, record, pose);
  } else if (mouth == 1 || mouth == 2) {
    if (!MouthCoversBody(record, mouth)) DrawPuppetBodyOn(buffer, record);
    DrawPuppetMouthOn(buffer, record, mouth);
  } else if (eyes == 1 || eyes == 2) {
    if (!EyesCoverBody(record, eyes)) DrawPuppetBodyOn(buffer, record);
    DrawPuppetEyesOn(buffer, record, eyes);
  } else {
    DrawPuppetBodyOn(buffer, record);
  }
}
