/*
 * Runs the movie layer as process-wide state: a ready flag and a pointer to the gamma object used
 * for the fades. QuickTimeInit sets both and QuickTimeShutdown clears both, so playing does
 * nothing outside that span. A form ties the two together: its constructor starts the layer and
 * may play a movie, and its destructor shuts the layer down.
 */
#include "frmsongs.h"

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "intromovie.h"
#include "moviefiles.h"
#include "overlaygamma.h"
#include "preferences.h"
#include "prefreaders.h"
#include "registrykey.h"

uint32_t gQuickTimeReady = 0;
TfrmSongs* frmSongs = nullptr;

namespace {

constexpr int16_t kMovieChannels = 5;

std::unique_ptr<OverlayGamma>& Overlay() {
  static std::unique_ptr<OverlayGamma> overlay;
  return overlay;
}

ScreenGamma*& Gamma() {
  static ScreenGamma* gamma = nullptr;
  return gamma;
}

}  // namespace

void QuickTimeInit(int16_t /*channels*/, ScreenGamma* gamma) {
  gQuickTimeReady = 0;
  if (!QGuiApplication::primaryScreen()) return;
  // A gamma passed in stays the caller's and must live until the shutdown; only the one made here
  // is owned, by Overlay().
  if (!gamma) {
    Overlay() = std::make_unique<OverlayGamma>();
    gamma = Overlay().get();
  }
  Gamma() = gamma;
  gQuickTimeReady = 1;
  gamma->SaveDesktopGamma();
}

uint32_t QuickTimeAvailable() { return gQuickTimeReady; }

void PlayFullScreenMovie(const std::string& path) {
  if (!QuickTimeAvailable() || !Gamma()) return;
  IntroMovie intro(*Gamma());
  intro.Play(path);
}

void QuickTimeShutdown() {
  if (!QuickTimeAvailable()) return;
  gQuickTimeReady = 0;
  if (Gamma() && Gamma()->SaveDesktopGamma()) Gamma()->FreeGammaList();
  // Cleared before the overlay goes, as the pointer may be to that very object.
  Gamma() = nullptr;
  Overlay().reset();
}

TfrmSongs::TfrmSongs(const std::string& folder, Player player) {
  if (!frmSongs) frmSongs = this;
  QuickTimeInit(kMovieChannels);
  if (!QuickTimeAvailable()) return;
  const auto shared = reviva::RegistryKey::Open(kSharedKeyPath, false);
  if (!ReadPrefBool(shared.get(), "21000", true)) return;
  MovieList1 = reviva::ListIntroMovies(folder);
  if (MovieList1.empty()) return;
  const std::string path = (std::filesystem::path(folder.empty() ? "." : folder) / MovieList1.front()).string();
  if (player)
    player(path);
  else
    PlayFullScreenMovie(path);
}

TfrmSongs::~TfrmSongs() {
  QuickTimeShutdown();
  if (frmSongs == this) frmSongs = nullptr;
}
