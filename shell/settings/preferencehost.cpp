/*
 * Answers for a game without windows with the recorded desktop size, the available screens and the
 * default plug-in files; other seats get an empty name.
 */
#include "preferencehost.h"

#include "pluginsettings.h"

namespace reviva {

DisplaySize PreferenceHost::DesktopSize() { return RecordedDesktopSize(); }

std::vector<ScreenRect> PreferenceHost::Screens() { return AvailableScreens(); }

std::string PreferenceHost::CharacterFile(Seat seat) {
  return seat >= 2 && seat <= 4 ? kDefaultCharacterFiles[seat] : "";
}

std::string PreferenceHost::LocationFile() { return kDefaultLocationFile; }

}  // namespace reviva
