#include "mainpreferencehost.h"

#include <QWidget>

#include "fullscreenwindow.h"
#include "gamewiring.h"

int MainPreferenceHost::MainWindowWidth() { return window_.frameGeometry().width(); }

int MainPreferenceHost::MainWindowHeight() { return window_.frameGeometry().height(); }

void MainPreferenceHost::MoveMainWindow(reviva::WindowPlace place) {
  fullScreen_.MoveNormalPlace(QPoint(place.left, place.top));
}

reviva::WindowPlace MainPreferenceHost::MainWindowPlace() {
  const QPoint at = fullScreen_.NormalPlace();
  return {at.y(), at.x()};
}

std::string MainPreferenceHost::CharacterFile(Seat seat) {
  if (seat < 2 || seat > 4) return std::string();
  return game_.Players().GetPuppetFile(seat);
}

std::string MainPreferenceHost::LocationFile() { return game_.Location().GetLocationFileName(); }

int MainPreferenceHost::LocationView() { return game_.Location().GetLocationViewSetting(); }
