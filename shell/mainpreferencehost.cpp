#include "mainpreferencehost.h"

#include <QWidget>

#include "frmstatistics.h"
#include "fullscreenwindow.h"
#include "gamewiring.h"
#include "ownpictures.h"

int MainPreferenceHost::MainWindowWidth() { return window_.frameGeometry().width(); }

int MainPreferenceHost::MainWindowHeight() { return window_.frameGeometry().height(); }

void MainPreferenceHost::MoveMainWindow(reviva::WindowPlace place) {
  fullScreen_.MoveNormalPlace(QPoint(place.left, place.top));
}

reviva::WindowPlace MainPreferenceHost::MainWindowPlace() {
  const QPoint at = fullScreen_.NormalPlace();
  return {at.y(), at.x()};
}

int MainPreferenceHost::ScorePadWidth() { return game_.ScorePadWindow().frameGeometry().width(); }

// The place is the frame's. The height is the pad's own, without the frame: a window manager
// tells the frame only after the window is shown, and a height taken with it would grow by the
// title bar at every start.
void MainPreferenceHost::ShowScorePad(reviva::ScorePadPlace place) {
  TfrmStatistics& pad = game_.ScorePadWindow();
  pad.move(place.left, place.top);
  pad.resize(pad.width(), place.height);
  pad.show();
}

bool MainPreferenceHost::ScorePadVisible() { return game_.ScorePadWindow().isVisible(); }

reviva::ScorePadPlace MainPreferenceHost::ScorePadWindowPlace() {
  const TfrmStatistics& pad = game_.ScorePadWindow();
  const QRect frame = pad.frameGeometry();
  return {frame.top(), frame.left(), pad.height()};
}

std::string MainPreferenceHost::CharacterFile(Seat seat) {
  if (seat < 2 || seat > 4) return std::string();
  return game_.Players().GetPuppetFile(seat);
}

std::string MainPreferenceHost::LocationFile() { return game_.Location().GetLocationFileName(); }

int MainPreferenceHost::LocationView() { return game_.Location().GetLocationViewSetting(); }

void MainPreferenceHost::LoadGlimmetSettings(const reviva::RegistryKey* sharedKey) {
  pictures_.LoadGlimmetSettings(sharedKey);
}

void MainPreferenceHost::SaveGlimmetSettings(reviva::RegistryKey& sharedKey) {
  pictures_.SaveGlimmetSettings(sharedKey);
}
