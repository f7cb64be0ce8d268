#pragma once
// What loading and saving the preferences needs from the main window: its size and place, the
// plug-ins in use and the player's own pictures.
#include "preferencehost.h"

class FullScreenWindow;
class GameWiring;
class OwnPictures;
class QWidget;

class MainPreferenceHost : public reviva::PreferenceHost {
 public:
  MainPreferenceHost(QWidget& window, FullScreenWindow& fullScreen, GameWiring& game, OwnPictures& pictures)
      : window_(window), fullScreen_(fullScreen), game_(game), pictures_(pictures) {}

  int MainWindowWidth() override;
  int MainWindowHeight() override;
  void MoveMainWindow(reviva::WindowPlace place) override;
  reviva::WindowPlace MainWindowPlace() override;
  int ScorePadWidth() override;
  void ShowScorePad(reviva::ScorePadPlace place) override;
  bool ScorePadVisible() override;
  reviva::ScorePadPlace ScorePadWindowPlace() override;
  std::string CharacterFile(Seat seat) override;
  std::string LocationFile() override;
  int LocationView() override;
  void LoadGlimmetSettings(const reviva::RegistryKey* sharedKey) override;
  void SaveGlimmetSettings(reviva::RegistryKey& sharedKey) override;

 private:
  QWidget& window_;
  FullScreenWindow& fullScreen_;
  GameWiring& game_;
  OwnPictures& pictures_;
};
