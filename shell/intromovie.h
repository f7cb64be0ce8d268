#pragma once
// The intro played full screen before any window of the game shows: the screen fades to black,
// the movie plays centred on a black window with its sound until it ends or a mouse button is
// pressed (or the window loses the focus), and the screen fades back in. Each wait lets the
// event loop run; nothing polls the mouse. A file that cannot be played shows nothing at all.
#include <QObject>
#include <functional>
#include <memory>
#include <string>

class MovieBackground;
class ScreenGamma;

struct IntroTimings {
  int fadeStepMilliseconds = 20;  // before each of the 21 steps of a fade
  int blackMilliseconds = 100;    // on black before the movie starts
};

class IntroMovie : public QObject {
  Q_OBJECT

 public:
  explicit IntroMovie(ScreenGamma& gamma, IntroTimings timings = {});
  ~IntroMovie() override;

  // Plays the movie to its end or to a press; false when it could not be opened, and then
  // nothing was shown and nothing faded.
  bool Play(const std::string& path, bool withSound = true);

  int FramesDrawn() const { return framesDrawn_; }
  bool EndedByPlayer() const { return endedByPlayer_; }
  // Called once the black window is up (tests press the mouse there).
  std::function<void(MovieBackground&)> windowShown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wait(int milliseconds);
  void Fade(int from, int to, bool faded);
  void Stop();

  ScreenGamma& gamma_;
  IntroTimings timings_;
  MovieBackground* window_ = nullptr;
  std::function<void()> stop_;
  bool stopped_ = false;
  bool windowWasActive_ = false;
  bool endedByPlayer_ = false;
  int framesDrawn_ = 0;
};
