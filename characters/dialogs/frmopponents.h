#pragma once
// The Puppets dialog: the table's location and, for the three opponent seats, the character,
// the skill and the style, each seat with its portrait. Solo it edits the saved opponent
// settings; the host of a network table gives each seat a person at the table, a computer
// player or nobody, checked before anything changes; a joining player sees the seats and can
// change only his own location. Nothing changes before OK: Cancel leaves the settings, the
// seats and the network table as they were.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamestate.h"
#include "hostseats.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TfrmPlayers;
class TfrmPlugIns;

class TfrmOpponents : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { kSolo, kHost, kJoiner };

  // versionText: the program's version as the dialog shows it ("1.0").
  TfrmOpponents(TfrmPlayers& players, TfrmPlugIns& plugIns, const std::string& versionText, QWidget* parent = nullptr);
  ~TfrmOpponents() override;

  QComboBox* Location = nullptr;
  QGroupBox* PlayersGroup = nullptr;
  QGroupBox* LeftGroup = nullptr;
  QGroupBox* AcrossGroup = nullptr;
  QGroupBox* RightGroup = nullptr;
  QComboBox* Name0 = nullptr;
  QComboBox* Name1 = nullptr;
  QComboBox* Name2 = nullptr;
  QComboBox* Skill0 = nullptr;
  QComboBox* Skill1 = nullptr;
  QComboBox* Skill2 = nullptr;
  QComboBox* Style0 = nullptr;
  QComboBox* Style1 = nullptr;
  QComboBox* Style2 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OkButton = nullptr;
  QLabel* Label11 = nullptr;

  // The location files of the Location list, and each seat's files, position for position
  // with its list (empty for "None", "---" and the read-only seats).
  std::vector<std::string> FileLoc;
  std::vector<std::string> PlaFile0;
  std::vector<std::string> PlaFile1;
  std::vector<std::string> PlaFile2;

  // Plays a character's greeting; the sound slots unless a test listens.
  std::function<void(const std::vector<uint8_t>& wave)> playGreeting;

  void FormCreate();
  void FormShow();
  void Name0Change() { NameChange(0); }
  void Name1Change() { NameChange(1); }
  void Name2Change() { NameChange(2); }
  void SkillChange(int position);
  void StyleChange(int position);
  void OkButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

  // The network table changed while the dialog is open.
  void HumanPlayerJoined(int index);
  void PlayerProfileChanged(int index);
  void HumanPlayerDropped(int index);
  void PlayerListChanged();

  // The host's Add Player submenu: one item per installed character, whose click adds a
  // computer player with it at the item's place of the list.
  static void BuildAddPlayerMenu(QMenu& item, TfrmPlugIns& plugIns);

  Mode ShownMode() const { return mode_; }
  const QImage& Portrait(int position) const { return portraits_[size_t(position)]; }
  const HostSeats& HostSeatChoices() const { return hostSeats_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* NameBox(int position) const { return names_[size_t(position)]; }
  std::vector<std::string>& FilesOf(int position);
  void NameChange(int position);
  void FillLocationList();
  void FillCharacterList(int position);
  void ShowComputerBoxes(int position, uint8_t skill, uint8_t style);
  void ShowHumanBoxes(int position);
  void ShowPortrait(int position, const std::string& file);
  void Greet(const std::string& file);
  void ShowSoloSeats();
  void ShowJoinerSeats();
  void ShowHostSeats(bool keepChoices);
  void HostSeatChange(int position);
  std::string PersonCharacterFile(int netIndex);
  bool ReadHostChoices();
  void ApplyHostSeats();
  void Apply();

  TfrmPlayers& players_;
  TfrmPlugIns& plugIns_;
  std::array<QComboBox*, 3> names_{};
  std::array<QComboBox*, 3> skills_{};
  std::array<QComboBox*, 3> styles_{};
  std::array<QLabel*, 3> images_{};
  std::array<QImage, 3> portraits_;
  std::array<std::string, 3> hostFiles_;  // the character each host seat shows
  std::array<int, 3> shownIndex_ = {-1, -1, -1};
  Mode mode_ = Mode::kSolo;
  // The settings being edited: the saved ones solo and when hosting, those in force when
  // joining.
  OpponentSettings* edited_ = &gSavedOpponents;
  std::array<HostSeatList, 3> hostLists_;
  HostSeats hostSeats_;
  std::array<uint8_t, 3> hostSkill_ = {3, 3, 3};
  std::array<uint8_t, 3> hostStyle_ = {2, 2, 2};
  // Grows whenever the host's seats are built again from the table.
  int hostGeneration_ = 0;
};

extern TfrmOpponents* frmOpponents;
