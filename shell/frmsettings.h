#pragma once
// The Preferences dialog: four pages of the player's preferences, identity and network options.
// Each showing starts from the preferences in force; OK puts the controls back into them and
// acts on what changed (the full-screen mode, the player's profile at a network table, the
// table when picture characters are switched); Cancel and closing change nothing. The settings
// files get the values when the game closes.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screenmode.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class OwnPictures;
class ShellWindows;
class TfrmPlayers;

class TfrmSettings : public QDialog {
  Q_OBJECT

 public:
  enum Page { kGeneralPage = 0, kSoundPage = 1, kIdentityPage = 2, kNetworkPage = 3 };

  TfrmSettings(TfrmPlayers& players, OwnPictures& pictures, ShellWindows& windows, QWidget* parent = nullptr);
  ~TfrmSettings() override;

  QTabWidget* PageControl1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ok = nullptr;
  // General
  QCheckBox* SettingsHideDesktop = nullptr;
  QCheckBox* SettingsClearScorePad = nullptr;
  QCheckBox* SettingsShowMessages = nullptr;
  QCheckBox* SettingsClickClears = nullptr;
  QCheckBox* SettingsFlashScore = nullptr;
  QSlider* SettingsDelaySlider = nullptr;
  // Sound
  QCheckBox* SettingsOpeningMusic = nullptr;
  QCheckBox* SettingsSound = nullptr;
  QCheckBox* NetworkChatUseBubbleSounds = nullptr;
  QCheckBox* SettingsTalk = nullptr;
  // Identity
  QLineEdit* NetworkPersonalNameLineEdit = nullptr;
  QLineEdit* NetworkPersonaInitialsLineEdit = nullptr;
  QComboBox* NetworkPersonaGenderMenu = nullptr;
  QComboBox* NetworkPersonaPlugInMenu = nullptr;
  QLabel* Image1 = nullptr;
  QFrame* GlimmetBevel = nullptr;
  QLabel* GlimmetImage = nullptr;
  QPushButton* ClearGlimmetButton = nullptr;
  // Network
  QCheckBox* SettingsShowRulesToJoiner = nullptr;
  QCheckBox* NetworkHostChangeLocation = nullptr;
  QCheckBox* SettingsHideServerWhenHost = nullptr;
  QCheckBox* SettingsCustomGlimmets = nullptr;
  QCheckBox* NetworkChatShowBubbles = nullptr;
  QSlider* NetworkChatBubbleDurationSlider = nullptr;

  // The characters of the "Your puppet:" list: the picture characters' folders first
  // ("Plug Ins\<name>"), then the plug-ins with a display name, position for position.
  std::vector<std::string> HFFile;
  std::vector<std::string> PlaFile;

  // The dialog's state between FormShow and OK.
  bool OkAllowed = true;
  bool ShowingDone = false;
  std::string PendingPicturePath;
  bool PictureClearRequested = false;
  bool PictureFileChosen = false;

  // Plays a character's greeting; the sound slots unless a test listens.
  std::function<void(const std::vector<uint8_t>& wave)> playGreeting;

  void FormCreate();
  void FormShow();
  void okClick();
  void cancelClick() { reject(); }
  void Button2Click();
  void SettingsHideDesktopClick(bool ticked);
  void NetworkPersonaPlugInMenu1Change();
  void ClearGlimmetButtonClick();

  // False while this machine has joined another player's table: OK stays off.
  void SetPreferencesOkAllowed(bool allowed);
  void UpdatePreferencesOk();

  // Shown modally from the given page (or the page shown last).
  int Execute(int page = -1);

  reviva::DisplaySize DesktopSize() const { return desktop_; }
  const QImage& Portrait() const { return portrait_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildGeneralPage();
  void BuildSoundPage();
  void BuildIdentityPage();
  void BuildNetworkPage();
  // The character file of a list position, empty when there is none.
  std::string CharacterFileAt(int index) const;
  void ShowPortrait(const std::string& file);
  void UpdatePictureButton();
  void ShowPicture(const QImage& picture, bool shown);

  TfrmPlayers& players_;
  OwnPictures& pictures_;
  ShellWindows& windows_;
  reviva::DisplaySize desktop_;
  QImage portrait_;
  QImage chosenPicture_;
};

extern TfrmSettings* frmSettings;
