/*
 * Runs the closing steps of the main window in a fixed order and supplies the versions of those
 * steps that act on the real game. RunFormClose knows only the ShutdownSteps interface, while
 * GameShutdownSteps forwards to the game's parts and to free functions. The helpers at the end
 * look up a sibling program and word the messages for the player.
 */
#include "shutdown.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <thread>

#include "gamestate.h"
#include "gamewiring.h"
#include "peersession.h"
#include "playerfiles.h"
#include "preferences.h"
#include "screenmode.h"
#include "settingsroot.h"
#include "soundeffects.h"
#include "soundslots.h"

void RunFormClose(ShutdownSteps& steps, bool switchingGame) {
  steps.ShutdownNetworking();
  steps.SavePreferences();
  // Has to come before the quit sound, which it would otherwise cut off; ShutdownSound stays last
  // for the same reason.
  steps.StopAllSounds();
  if (!switchingGame) {
    steps.PlayQuitSound();
    steps.WaitTicks(10);
  }
  steps.UnloadLocationPlugin();
  for (int seat = 2; seat <= 4; ++seat) steps.UnloadPlayerPlugin(seat);
  steps.RestoreScreenResolution();
  steps.DestroyBubbles();
  steps.ShutdownSound();
}

// The leading :: picks the free function; without it the method would call itself without end.
void GameShutdownSteps::ShutdownNetworking() { ::ShutdownNetworking(); }

void GameShutdownSteps::SavePreferences() {
  // A start-up that failed saves nothing on purpose; any other save that fails is told.
  if (::SavePreferences(preferences_) || !gStartUpComplete || toldNotSaved_) return;
  // Set before the message is shown, so a second save that fails while the message is still open
  // does not show another.
  toldNotSaved_ = true;
  game_.Prompts().ShowMessage(SettingsNotSavedText(reviva::SettingsRoot()));
}

void GameShutdownSteps::PlayQuitSound() { GetSoundEffects().PlaySoundEffectSlot0(kQuitSound); }

void GameShutdownSteps::WaitTicks(int ticks) {
  // A tick is a sixtieth of a second: 10 ticks become 10 * 1000 / 60 = 166 milliseconds, rounded
  // down. The calling thread is blocked meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(ticks * 1000 / 60));
}

void GameShutdownSteps::UnloadLocationPlugin() { game_.Location().UnloadLocationPlugin(); }

void GameShutdownSteps::UnloadPlayerPlugin(int seat) { game_.Players().UnloadPlayerPlugin(Seat(seat)); }

void GameShutdownSteps::RestoreScreenResolution() {
  const reviva::DisplaySize desktop = reviva::RecordedDesktopSize();
  // SetScreenResolution writes the size in force before the call back into its arguments, so it
  // gets copies. Passing the recorded desktop size is what ends full-screen mode, as long as the
  // desktop still has that size.
  int width = desktop.width;
  int height = desktop.height;
  reviva::SetScreenResolution(width, height);
}

std::string FindSiblingProgram(const std::string& folder, const std::string& fileName) {
  if (!reviva::IsPlainFileName(fileName)) return std::string();
  const QFileInfo info(QDir(QString::fromStdString(folder.empty() ? "." : folder)), QString::fromStdString(fileName));
  if (!info.isFile() || !info.isExecutable()) return std::string();
  return info.absoluteFilePath().toStdString();
}

std::string SiblingNotFoundText(const std::string& fileName) {
  return "We're sorry, but we could not find the " + fileName +
         " application.\nPlease try reinstalling the card table package, or visit\n" + kMakerAddress +
         " for more assistance.";
}

std::string SettingsNotSavedText(const std::string& folder) {
  return "Your settings could not be saved in the folder " + folder +
         ".\nPlease make sure that it exists and may be written to; until then every change is lost when the "
         "game ends.";
}

void GameShutdownSteps::StopAllSounds() { ::StopAllSounds(); }

void GameShutdownSteps::ShutdownSound() { ::ShutdownSound(); }
