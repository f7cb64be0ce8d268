#pragma once
// The intro movie's pictures: the Lunaford harbour at night, the tavern's sign swinging in the
// breeze, then the title, with fades from and to black.
#include <QImage>

namespace reviva::art::intro {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr int kFramesPerSecond = 20;
inline constexpr double kSeconds = 6.0;
inline constexpr int kFrameCount = int(kSeconds * kFramesPerSecond);

class IntroArt {
 public:
  IntroArt();
  // The picture at a time in seconds from the start.
  QImage Frame(double t) const;

 private:
  QImage Harbour(double t) const;
  QImage Sign(double t) const;
  QImage Title(double t) const;

  QImage panorama_;  // the still part of the harbour, wider than the frame for the pan
};

}  // namespace reviva::art::intro
