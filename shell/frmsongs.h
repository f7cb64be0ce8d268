#pragma once
// The form that starts the movie layer when the program starts and stops it at the end. It is
// never shown; while it is made, before any window of the game shows, it plays the intro movie
// ("Quenderly*.mov" of the game's folder, the first by name) unless the player turned the intro
// off (value "21000" of the shared preferences).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ScreenGamma;

// 1 while the movie layer runs; 0 before, after, and where there is no screen to play on.
extern uint32_t gQuickTimeReady;

// Starts the movie layer with its fades (the overlay, or the given stand-in).
void QuickTimeInit(int16_t channels, ScreenGamma* gamma = nullptr);
uint32_t QuickTimeAvailable();
// The full-screen intro; nothing when the movie layer is not running or the file cannot play.
void PlayFullScreenMovie(const std::string& path);
void QuickTimeShutdown();

class TfrmSongs {
 public:
  using Player = std::function<void(const std::string& path)>;

  // folder: the game's folder. player: plays the movie (tests record it); none plays it full
  // screen.
  explicit TfrmSongs(const std::string& folder = ".", Player player = nullptr);
  ~TfrmSongs();
  TfrmSongs(const TfrmSongs&) = delete;
  TfrmSongs& operator=(const TfrmSongs&) = delete;

  // The movie files found, sorted by name.
  std::vector<std::string> MovieList1;
};

extern TfrmSongs* frmSongs;
