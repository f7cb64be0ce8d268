/*
 * Plays a movie over the whole screen in one blocking call, with nested event loops keeping the
 * program responsive. Play opens the file, watches the application's events, fades out, puts up
 * the black window, shows the pictures by the clock and fades back in. A press or a lost focus
 * reaches eventFilter, which calls Stop, and stopped_ holds that until Play next looks at it. The
 * gamma is touched only if SaveDesktopGamma succeeded.
 */
#include "intromovie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "moviebackground.h"
#include "moviedecoder.h"
#include "moviesound.h"
#include "screengamma.h"

namespace {

constexpr int kFadeStep = 5;
constexpr int64_t kDefaultFrameMilliseconds = 50;

}  // namespace

IntroMovie::IntroMovie(ScreenGamma& gamma, IntroTimings timings) : gamma_(gamma), timings_(timings) {}

IntroMovie::~IntroMovie() { QCoreApplication::instance()->removeEventFilter(this); }

void IntroMovie::Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
  loop.exec();
}

// 21 steps of 5 %, each after a short wait; nothing at all where fades cannot be shown.
void IntroMovie::Fade(int from, int to, bool faded) {
  if (!faded) return;
  const int direction = to > from ? kFadeStep : -kFadeStep;
  // The end is found by equality, so from and to must lie a multiple of kFadeStep apart.
  for (int percent = from;; percent += direction) {
    Wait(timings_.fadeStepMilliseconds);
    gamma_.SetGammaAll(int16_t(percent));  // a step that fails is simply passed
    if (percent == to) break;
  }
}

// stop_ is set only while the pictures run. A press during the fade or the black wait just leaves
// stopped_ set, and Play then skips the movie.
void IntroMovie::Stop() {
  stopped_ = true;
  if (stop_) stop_();
}

bool IntroMovie::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Any button, anywhere, ends the intro; the press is the intro's own.
      endedByPlayer_ = true;
      Stop();
      return true;
    case QEvent::WindowActivate:
      if (window_ && watched == window_) windowWasActive_ = true;
      break;
    case QEvent::WindowDeactivate:
      // A deactivation counts only after the window has once been active, so one that comes before
      // that does not end the movie.
      if (window_ && watched == window_ && windowWasActive_) Stop();
      break;
    default:
      break;
  }
  return false;
}

bool IntroMovie::Play(const std::string& path, bool withSound) {
  framesDrawn_ = 0;
  stopped_ = false;
  endedByPlayer_ = false;
  windowWasActive_ = false;
  auto decoder = reviva::MovieDecoder::Open(path);
  if (!decoder) return false;
  reviva::MovieSound sound;
  if (withSound) sound.Load(path);
  const bool faded = gamma_.SaveDesktopGamma();
  QCoreApplication::instance()->installEventFilter(this);

  Fade(100, 0, faded);
  {
    MovieBackground window;
    window_ = &window;
    window.ShowFullScreen();
    if (windowShown) windowShown(window);
    Wait(timings_.blackMilliseconds);
    // The black window now covers the screen, so full gamma can return without the desktop
    // showing.
    if (faded) gamma_.SetGammaAll(100);
    // A button already down when the movie starts ends it before its first picture.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
      endedByPlayer_ = true;
      stopped_ = true;
    }
    if (!stopped_) {
      sound.Start();
      QEventLoop loop;
      stop_ = [&loop] { loop.quit(); };
      QElapsedTimer clock;
      clock.start();
      reviva::MovieFrame next;
      bool more = decoder->NextFrame(next);
      int64_t shownAt = 0;
      int64_t frameLength = kDefaultFrameMilliseconds;
      QTimer tick;
      tick.setSingleShot(true);
      tick.setTimerType(Qt::PreciseTimer);
      const auto step = [&] {
        if (stopped_) return loop.quit();
        const int64_t now = clock.elapsed();
        // Pictures that are late are passed over, so the picture keeps pace with the sound.
        std::optional<reviva::MovieFrame> due;
        // With pictures at 0, 40 and 80 ms and the clock at 85, the first two are dropped and the
        // third is drawn. If it is the last, frameLength is 40 and the movie ends at 120.
        while (more && next.milliseconds <= now) {
          if (due) frameLength = std::max<int64_t>(1, next.milliseconds - due->milliseconds);
          due = std::move(next);
          more = decoder->NextFrame(next);
        }
        if (due) {
          if (more) frameLength = std::max<int64_t>(1, next.milliseconds - due->milliseconds);
          shownAt = due->milliseconds;
          window.ShowFrame(std::move(*due));
          ++framesDrawn_;
        }
        // The last picture stays for one picture's time.
        const int64_t until = more ? next.milliseconds : shownAt + frameLength;
        if (!more && framesDrawn_ > 0 && now >= until) return loop.quit();
        // The clock is read again because drawing took time. A wait is at most a second; step then
        // finds nothing due and sets the timer again.
        tick.start(int(std::clamp<int64_t>(until - clock.elapsed(), 0, 1000)));
      };
      connect(&tick, &QTimer::timeout, &loop, step);
      // The first step runs from inside the loop, since a quit before exec would have no effect.
      QTimer::singleShot(0, &loop, step);
      loop.exec();
      stop_ = nullptr;
    }
    sound.Stop();
    // Dark again before the window goes, so the desktop appears only through the fade that
    // follows.
    if (faded) gamma_.SetGammaAll(0);
    window_ = nullptr;
  }
  QCoreApplication::instance()->removeEventFilter(this);
  Fade(0, 100, faded);
  return true;
}
