#include "shutdown.h"

#include <QDir>
#include <QFileInfo>

#include "playerfiles.h"

void RunFormClose(ShutdownSteps& steps, bool switchingGame) {
  steps.ShutdownNetworking();
  steps.SavePreferences();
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
