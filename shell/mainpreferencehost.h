#pragma once
// What loading and saving the preferences needs from the main window: the full-screen question,
// its place and the plug-ins in use.
#include "preferencehost.h"

class Tfrmmain;

class MainPreferenceHost : public reviva::PreferenceHost {
 public:
  explicit MainPreferenceHost(Tfrmmain& main) : main_(main) {}

  bool AskRunFullScreen(const std::string& text) override;
  int MainWindowWidth() override;
  int MainWindowHeight() override;
  void MoveMainWindow(reviva::WindowPlace place) override;
  reviva::WindowPlace MainWindowPlace() override;
  std::string CharacterFile(Seat seat) override;
  std::string LocationFile() override;
  int LocationView() override;

 private:
  Tfrmmain& main_;
};
