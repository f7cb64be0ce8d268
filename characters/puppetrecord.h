#pragma once
// One opponent seat's character: the plug-in it came from, its names and gender, its pictures
// and their places, and its animation and speech state.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "puppetpicture.h"
#include "rects.h"
#include "resourcemodule.h"

enum PuppetGender : uint8_t { kPuppetFemale = 1, kPuppetMale = 2, kPuppetPrivate = 4 };

struct PuppetSprite {
  PuppetPicture picture;
  PuppetPicture mask;
};

struct PuppetRecord {
  // The plug-in, read as data; the voice and phrase lookups use the same module.
  std::shared_ptr<const reviva::res::ResourceModule> library;
  std::shared_ptr<const reviva::res::ResourceModule> voiceLibrary;
  bool HasLibrary() const { return library != nullptr; }

  uint8_t talking = 0;
  uint8_t eyesOpen = 0;
  uint8_t pictureCharacter = 0;
  uint32_t pictureIds[3] = {0, 0, 0};
  uint8_t gender = kPuppetFemale;

  uint32_t idleDeadline = 0;
  uint32_t voiceDeadline = 0;
  uint32_t mouthDeadline = 0;
  uint32_t blinkDeadline = 0;
  uint32_t poseEnd = 0;

  PuppetSprite body;
  Rect bodyRect;
  Rect bodyPlace;

  PuppetSprite gestures[2];
  Rect gestureRect;
  Rect gesturePlace;
  uint8_t gestureFlags[2] = {0, 0};
  uint16_t gestureLayer = 0;

  PuppetSprite poseSheet;
  Rect poseSources[2];
  Rect posePlace;
  uint8_t poseFlags[3] = {0, 0, 0};
  uint8_t poseLayer = 0;

  PuppetSprite mouthSheet;
  Rect mouthSources[2];
  uint8_t mouthFlags[3] = {0, 0, 0};
  Rect mouthPlace;
  uint16_t mouthLayer = 0;

  PuppetSprite attentionEyes;
  PuppetSprite closedEyes;
  Rect attentionEyesRect;
  Rect closedEyesRect;
  Rect attentionEyesPlace;
  Rect closedEyesPlace;
  uint8_t eyesLayer = 0;
  uint8_t eyesFlags[2] = {0, 0};

  std::string shortName;    // at most 32 characters
  std::string displayName;  // at most 256 characters
  std::string fileName;

  uint8_t speechActive = 0;
  uint32_t speechTime = 0;
  Rect speechAnchor;
  std::string speechText;
  std::array<std::string, 10> speechHistory;  // newest first
  Rect bubbleRect;
  Rect bubbleAnchor;

  uint16_t lastVoiceId = 0xFFFF;

  Rect photoPlace;
  uint32_t photoBackground = 0;
  PuppetPicture photoFrame;
  uint8_t alphaMask = 0;
};
