#include "mainpreferencehost.h"

#include "fullscreenmessagebox.h"
#include "location.h"
#include "mainwindow.h"
#include "players.h"

bool MainPreferenceHost::AskRunFullScreen(const std::string& text) {
  main_.BeginModal();
  const bool yes = main_.questions.askFullScreen ? main_.questions.askFullScreen(text)
                                                 : reviva::MessageBoxFullScreenPrompt(&main_).AskRunFullScreen(text);
  main_.EndModal();
  return yes;
}

int MainPreferenceHost::MainWindowWidth() { return main_.frameGeometry().width(); }

int MainPreferenceHost::MainWindowHeight() { return main_.frameGeometry().height(); }

void MainPreferenceHost::MoveMainWindow(reviva::WindowPlace place) {
  main_.MoveNormalPlace(QPoint(place.left, place.top));
}

reviva::WindowPlace MainPreferenceHost::MainWindowPlace() {
  const QPoint at = main_.NormalPlace();
  return {at.y(), at.x()};
}

std::string MainPreferenceHost::CharacterFile(Seat seat) {
  if (seat < 2 || seat > 4) return std::string();
  return main_.Players().GetPuppetFile(seat);
}

std::string MainPreferenceHost::LocationFile() { return main_.Location().GetLocationFileName(); }

int MainPreferenceHost::LocationView() { return main_.Location().GetLocationViewSetting(); }
