#pragma once
// Closing the main window ends the program in a fixed order, and "Quit and Switch To" closes it
// the same way to start a sibling card game in its place.
#include <string>

// The steps of the close, one call each; the main window does them, tests record them.
class ShutdownSteps {
 public:
  virtual ~ShutdownSteps() = default;
  virtual void ShutdownNetworking() = 0;
  virtual void SavePreferences() = 0;
  virtual void StopAllSounds() = 0;
  virtual void PlayQuitSound() = 0;  // WAVE 9133 on slot 0
  virtual void WaitTicks(int ticks) = 0;
  virtual void UnloadLocationPlugin() = 0;
  virtual void UnloadPlayerPlugin(int seat) = 0;
  virtual void RestoreScreenResolution() = 0;
  virtual void DestroyBubbles() = 0;
  virtual void ShutdownSound() = 0;
};

constexpr int kQuitSound = 9133;

class GameWiring;
namespace reviva {
class PreferenceHost;
}

// The close's steps on the game's real parts.
class GameShutdownSteps : public ShutdownSteps {
 public:
  GameShutdownSteps(GameWiring& game, reviva::PreferenceHost& preferences) : game_(game), preferences_(preferences) {}

  void ShutdownNetworking() override;
  void SavePreferences() override;
  void StopAllSounds() override;
  void PlayQuitSound() override;
  void WaitTicks(int ticks) override;
  void UnloadLocationPlugin() override;
  void UnloadPlayerPlugin(int seat) override;
  void RestoreScreenResolution() override;
  void DestroyBubbles() override {}
  void ShutdownSound() override;

 private:
  GameWiring& game_;
  reviva::PreferenceHost& preferences_;
  bool toldNotSaved_ = false;  // a save that failed is told once a run
};

// FormClose: no quit sound while switching to a sibling game.
void RunFormClose(ShutdownSteps& steps, bool switchingGame);

// The sibling list: 1 this game, 2 to 4 the other card games of the family.
struct SiblingGame {
  const char* caption;
  const char* fileName;
};
constexpr SiblingGame kSiblingGames[4] = {
    {"Pemry's Reviva", "reviva"},
    {"Pemry's Spades", "pemryspades"},
    {"Pemry's Gin", "pemrygin"},
    {"Pemry's Cribbage", "pemrycribbage"},
};
constexpr const char* kMakerAddress = "https://www.quenderly.example/";

// The sibling's full path in the folder when it is a runnable file; "" otherwise.
std::string FindSiblingProgram(const std::string& folder, const std::string& fileName);
std::string SiblingNotFoundText(const std::string& fileName);
std::string SettingsNotSavedText(const std::string& folder);
