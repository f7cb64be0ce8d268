/*
 * Lets the player choose the table's location and who sits in the three other seats, with a
 * portrait, skill and style for each. Every show picks one of three modes: a solo player chooses
 * computer characters, a network host also seats people or leaves seats empty, and a joiner only
 * sees the seats. Positions 0 to 2 in the dialog are seats 2 to 4 at the table. Choices stay in
 * the boxes and the host's seat records until OK, which checks the host's seats first and then
 * applies everything in one plug-in update. While the dialog is open, network events rebuild its
 * lists.
 */
#include "frmopponents.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "codepage1252.h"
#include "computerplayers.h"
#include "computerseats.h"
#include "folders.h"
#include "greeting.h"
#include "help.h"
#include "netmembership.h"
#include "netplayers.h"
#include "netsessionshell.h"
#include "peersession.h"
#include "playerfiles.h"
#include "players.h"
#include "plugins.h"
#include "plugnames.h"
#include "shellprompts.h"
#include "soundslots.h"
#include "texts.h"

// The dialog constructed last, or null once that one is destroyed.
TfrmOpponents* frmOpponents = nullptr;

namespace {

constexpr const char* kTitle = "Pemry's Reviva";
constexpr const char* kCountsDifferText = "Error - name and file name menu counts do not match";
// The row plus one is the stored skill, so the order matters. Skill 0 is kept for people. The
// number of rows matters too: a box with one row is taken to show the human entry.
constexpr const char* kSkillItems[] = {"Stupid!", "Beginner", "Average", "Expert"};
constexpr const char* kStyleItems[] = {"Conservative", "Average", "Aggressive"};
constexpr const char* kHumanItem = "Human";
constexpr int kPortraitWidth = 160;
constexpr int kPortraitHeight = 100;
constexpr int kHelpTopic = 6;

// Names from plug-ins and players are Windows-1252 bytes, so 0xE9 must become é here and not be
// read as UTF-8.
QString FromWindows1252(std::string_view text) {
  return QString::fromStdU16String(reviva::res::Windows1252ToUtf16(text));
}

// Limits the stored skill to a valid row: 0 and 1 give row 0, 4 gives row 3, and 9 also gives row
// 3.
int SkillIndex(uint8_t skill) { return skill == 0 ? 0 : std::min<int>(skill, 4) - 1; }
// Styles 1 and 2 give rows 0 and 1; every other value shows as the last row.
int StyleIndex(uint8_t style) { return style == 1 ? 0 : style == 2 ? 1 : 2; }
// The way back for styles 1 to 3. With no row selected (-1) it gives 2, the average style.
uint8_t StyleOfIndex(int index) { return index == 0 ? 1 : index == 1 ? 2 : index == 2 ? 3 : 2; }

// The size policy keeps a long name from widening the box, as the dialog's size is fixed before
// the lists are filled.
QComboBox* DropDownList(QWidget* parent, const QString& name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return list;
}

}  // namespace

TfrmOpponents::TfrmOpponents(TfrmPlayers& players, TfrmPlugIns& plugIns, const std::string& versionText,
                             QWidget* parent)
    : QDialog(parent), players_(players), plugIns_(plugIns) {
  setObjectName(QStringLiteral("frmOpponents"));
  setWindowTitle(QStringLiteral("Puppets"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Location = DropDownList(this, QStringLiteral("Location"));
  PlayersGroup = new QGroupBox(QStringLiteral(" Players "), this);
  LeftGroup = new QGroupBox(QStringLiteral(" Left "), PlayersGroup);
  AcrossGroup = new QGroupBox(QStringLiteral(" Across "), PlayersGroup);
  RightGroup = new QGroupBox(QStringLiteral(" Right "), PlayersGroup);
  QGroupBox* groups[3] = {LeftGroup, AcrossGroup, RightGroup};
  auto* seats = new QHBoxLayout(PlayersGroup);
  // Builds one column for each seat. The handlers capture p by value, since the loop variable is
  // gone when they run.
  for (int p = 0; p < 3; ++p) {
    QGroupBox* group = groups[p];
    const QString n = QString::number(p);
    names_[size_t(p)] = DropDownList(group, "Name" + n);
    skills_[size_t(p)] = DropDownList(group, "Skill" + n);
    styles_[size_t(p)] = DropDownList(group, "Style" + n);
    auto* image = new QLabel(group);
    // The portraits count from 1 while the boxes count from 0, so Image1 belongs with Name0.
    image->setObjectName("Image" + QString::number(p + 1));
    image->setFixedSize(kPortraitWidth, kPortraitHeight);
    image->setAlignment(Qt::AlignCenter);
    images_[size_t(p)] = image;
    auto* column = new QVBoxLayout(group);
    column->addWidget(names_[size_t(p)]);
    column->addWidget(skills_[size_t(p)]);
    column->addWidget(styles_[size_t(p)]);
    column->addWidget(image, 0, Qt::AlignHCenter);
    seats->addWidget(group);

    // The activated signal comes only from the user's choice, not from setCurrentIndex. The code
    // can therefore fill and select rows without running these handlers.
    connect(names_[size_t(p)], &QComboBox::activated, this, [this, p] { NameChange(p); });
    connect(skills_[size_t(p)], &QComboBox::activated, this, [this, p] { SkillChange(p); });
    connect(styles_[size_t(p)], &QComboBox::activated, this, [this, p] { StyleChange(p); });
  }
  // The named members point to the same widgets as the arrays; they are not further boxes.
  Name0 = names_[0];
  Name1 = names_[1];
  Name2 = names_[2];
  Skill0 = skills_[0];
  Skill1 = skills_[1];
  Skill2 = skills_[2];
  Style0 = styles_[0];
  Style1 = styles_[1];
  Style2 = styles_[2];
  Image1 = images_[0];
  Image2 = images_[1];
  Image3 = images_[2];

  HelpButton = new QPushButton(QStringLiteral("Help"), this);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  // In a dialog, a focused push button would otherwise take over the Enter key from OK.
  for (QPushButton* button : {HelpButton, CancelButton}) button->setAutoDefault(false);
  Label11 = new QLabel(this);
  Label11->setObjectName(QStringLiteral("Label11"));
  Label11->setText(QStringLiteral("%1 Version %2").arg(kTitle, QString::fromStdString(versionText)));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Location:"), this));
  top->addWidget(Location, 1);
  top->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label11);
  buttons->addStretch();
  buttons->addWidget(HelpButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(OkButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PlayersGroup);
  layout->addLayout(buttons);
  // At least 597 by 310, and more if the fonts in use need it.
  const QSize size = sizeHint().expandedTo(QSize(597, 310));
  setFixedSize(size);

  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });

  // Must follow the loop above, because it draws into the portrait labels.
  FormCreate();
  frmOpponents = this;
}

TfrmOpponents::~TfrmOpponents() {
  // A dialog constructed later may have taken the pointer over; that one must stay reachable.
  if (frmOpponents == this) frmOpponents = nullptr;
}

void TfrmOpponents::FormCreate() {
  for (int p = 0; p < 3; ++p) ShowPortrait(p, std::string());
}

// The files behind a name box, row for row. Whoever adds a row to the box must add a file here
// too, even an empty one, or NameChange complains and later rows get the wrong character.
std::vector<std::string>& TfrmOpponents::FilesOf(int position) {
  return position == 0 ? PlaFile0 : position == 1 ? PlaFile1 : PlaFile2;
}

void TfrmOpponents::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Chooses the mode and the opponents record to edit, then fills the seats. It runs at every show,
// so choices left by Cancel do not come back.
void TfrmOpponents::FormShow() {
  unsetCursor();
  FillLocationList();
  if (IsNetworkClient()) {
    mode_ = Mode::kJoiner;
    // A joiner's record is the live one itself, so the copy at the end of Apply changes nothing
    // for him.
    edited_ = &gOpponents;
    ShowJoinerSeats();
  } else if (IsNetworkHost()) {
    mode_ = Mode::kHost;
    edited_ = &gSavedOpponents;
    for (int p = 0; p < 3; ++p) {
      // Starting values for seats without a computer player; ShowHostSeats puts a seated
      // computer's own skill and style in their place.
      hostSkill_[size_t(p)] = edited_->skill[p + 2];
      hostStyle_[size_t(p)] = edited_->style[p + 2];
    }
    ShowHostSeats(false);
  } else {
    mode_ = Mode::kSolo;
    edited_ = &gSavedOpponents;
    ShowSoloSeats();
  }
  for (int p = 0; p < 3; ++p) {
    shownIndex_[size_t(p)] = NameBox(p)->currentIndex();
    const bool editable = mode_ != Mode::kJoiner;
    NameBox(p)->setEnabled(editable);
    // In host mode HostSeatChange has already enabled or disabled these boxes seat by seat, and
    // this loop must not undo that.
    if (mode_ != Mode::kHost) {
      skills_[size_t(p)]->setEnabled(editable);
      styles_[size_t(p)]->setEnabled(editable);
    }
  }
}

void TfrmOpponents::FillLocationList() {
  FileLoc = plugIns_.LocationFiles();
  const auto& names = plugIns_.LocationNames();
  Location->clear();
  for (size_t i = 0; i < FileLoc.size(); ++i)
    Location->addItem(FromWindows1252(i < names.size() ? names[i] : FileLoc[i]));
  const std::string current = plugIns_.CurrentLocationFile();
  // If the current location is not listed, the box stays at -1 and Apply leaves the location
  // alone.
  int selected = -1;
  for (size_t i = 0; i < FileLoc.size() && selected < 0; ++i) {
    if (reviva::EqualsIgnoringCase(FileLoc[i], current)) selected = int(i);
  }
  Location->setCurrentIndex(selected);
}

void TfrmOpponents::FillCharacterList(int position) {
  QComboBox* box = NameBox(position);
  std::vector<std::string>& files = FilesOf(position);
  box->clear();
  files.clear();
  // Solo, the picture characters of this machine come first, as in the Preferences dialog; a
  // network table's computer seats stay with plug-ins, which every machine has.
  if (mode_ == Mode::kSolo) {
    for (const std::string& folder : reviva::ListPictureCharacterFolders(players_.Folder())) {
      // Keeps only folders whose name begins with this prefix.
      if (folder.rfind("HF ", 0) != 0) continue;
      box->addItem(FromWindows1252(folder));
      // The folder HF Sam is stored as the plug-ins folder, a backslash and HF Sam, which is the
      // form the seat's file name is compared with.
      files.push_back(std::string(kPlugInsFolder) + "\\" + folder);
    }
  }
  const auto& names = plugIns_.PlaNames();
  const auto& plaFiles = plugIns_.PlaFile();
  // Stops at the shorter list so that every name has its file. Plug-ins must stay last:
  // ShowSoloSeats finds them by counting back from the end.
  for (size_t i = 0; i < names.size() && i < plaFiles.size(); ++i) {
    box->addItem(FromWindows1252(names[i]));
    files.push_back(plaFiles[i]);
  }
}

// Shows skill and style for a computer player. The lists are refilled only if their row count
// shows that the box held something else, such as the human entry.
void TfrmOpponents::ShowComputerBoxes(int position, uint8_t skill, uint8_t style) {
  QComboBox* skillBox = skills_[size_t(position)];
  QComboBox* styleBox = styles_[size_t(position)];
  if (skillBox->count() != int(std::size(kSkillItems))) {
    skillBox->clear();
    for (const char* item : kSkillItems) skillBox->addItem(QString::fromLatin1(item));
  }
  if (styleBox->count() != int(std::size(kStyleItems))) {
    styleBox->clear();
    for (const char* item : kStyleItems) styleBox->addItem(QString::fromLatin1(item));
  }
  skillBox->setCurrentIndex(SkillIndex(skill));
  styleBox->setCurrentIndex(StyleIndex(style));
}

void TfrmOpponents::ShowHumanBoxes(int position) {
  for (QComboBox* box : {skills_[size_t(position)], styles_[size_t(position)]}) {
    // A single row means that the human entry is already there.
    if (box->count() == 1) continue;
    box->clear();
    box->addItem(QString::fromLatin1(kHumanItem));
    box->setCurrentIndex(0);
  }
}

// Draws on a new image each time, so nothing of the previous character remains. An empty file name
// gives a plain area in the window's colour.
void TfrmOpponents::ShowPortrait(int position, const std::string& file) {
  QImage& portrait = portraits_[size_t(position)];
  portrait = QImage(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
  const QColor brush = palette().color(QPalette::Window);
  if (file.empty())
    portrait.fill(brush);
  else
    players_.LoadPortrait(file, portrait, brush);
  images_[size_t(position)]->setPixmap(QPixmap::fromImage(portrait));
}

// Plays the character's greeting, through playGreeting if that is set and otherwise through the
// sound system. No file or no recording means silence.
void TfrmOpponents::Greet(const std::string& file) {
  if (file.empty()) return;
  const std::vector<uint8_t> wave = GreetingOfCharacter(players_.Folder(), file);
  if (wave.empty()) return;
  if (playGreeting)
    playGreeting(wave);
  else
    PlayWave(wave, kPanCentre);
}

void TfrmOpponents::ShowSoloSeats() {
  for (int p = 0; p < 3; ++p) {
    const Seat seat = Seat(p + 2);
    FillCharacterList(p);
    const std::vector<std::string>& files = FilesOf(p);
    const PuppetRecord& record = players_.GetPuppet(seat);
    // Looks for the seat's character by file name first, and only then by display name among the
    // plug-ins.
    int selected = -1;
    for (size_t i = 0; i < files.size() && selected < 0; ++i) {
      if (reviva::EqualsIgnoringCase(files[i], record.fileName)) selected = int(i);
    }
    // With 3 picture characters and 10 plug-ins, files holds 13 entries and this is 3, so files[3]
    // goes with PlaNames()[0]. The min keeps the subtraction from going below zero when there are
    // more names than files.
    const size_t firstPlugIn = files.size() - std::min(files.size(), plugIns_.PlaNames().size());
    for (size_t i = firstPlugIn; i < files.size() && selected < 0; ++i) {
      if (reviva::EqualsIgnoringCase(plugIns_.PlaNames()[i - firstPlugIn], record.displayName)) selected = int(i);
    }
    // A character no longer listed stays unselected, and OK leaves that seat as it is.
    NameBox(p)->setCurrentIndex(selected);
    ShowComputerBoxes(p, edited_->skill[seat], edited_->style[seat]);
    ShowPortrait(p, selected >= 0 ? files[size_t(selected)] : players_.GetPuppetFile(seat));
  }
}

// Gives each seat a single row that mirrors the network table. It can be called again at any time,
// as a joiner has no choices to lose.
void TfrmOpponents::ShowJoinerSeats() {
  for (int p = 0; p < 3; ++p) {
    const Seat seat = Seat(p + 2);
    QComboBox* box = NameBox(p);
    std::vector<std::string>& files = FilesOf(p);
    box->clear();
    files.clear();
    const uint16_t index = SeatToNetPlayer(seat);
    // An index at or past the player count is treated as an empty seat.
    const bool seated = index != kNoNetPlayer && index < gNetPlayerCount;
    if (!seated) {
      box->addItem(QStringLiteral("None"));
      skills_[size_t(p)]->clear();
      styles_[size_t(p)]->clear();
    } else if (GetNetPlayerSkill(index) != 0) {
      box->addItem(FromWindows1252(GetPlugInDisplayName(players_.Folder(), GetNetPlayerPuppet(index))));
      ShowComputerBoxes(p, GetNetPlayerSkill(index), GetNetPlayerStyle(index));
    } else {
      box->addItem(FromWindows1252(GetNetPlayerName(index)));
      ShowHumanBoxes(p);
    }
    // One empty file for the one row, to keep the two counts equal.
    files.push_back(std::string());
    box->setCurrentIndex(0);
    ShowPortrait(p, seated ? players_.GetPuppetFile(seat) : std::string());
    skills_[size_t(p)]->setEnabled(false);
    styles_[size_t(p)]->setEnabled(false);
  }
}

// Rebuilds the host's three lists from the network table. With keepChoices the rows chosen so far
// are looked up again by kind and text, since row numbers and network indices may have moved.
// Without it each seat shows who sits there now.
void TfrmOpponents::ShowHostSeats(bool keepChoices) {
  std::array<std::pair<HostSeatKind, std::string>, 3> kept;
  std::array<bool, 3> unselected = {false, false, false};
  for (int p = 0; p < 3 && keepChoices; ++p) {
    const int index = NameBox(p)->currentIndex();
    // No row selected is a state of its own: a computer player whose character is not in the list.
    unselected[size_t(p)] = index < 0;
    const auto& entries = hostLists_[size_t(p)].entries;
    if (index >= 0 && size_t(index) < entries.size())
      kept[size_t(p)] = {entries[size_t(index)].kind, entries[size_t(index)].text};
  }
  std::vector<std::pair<int, std::string>> people;
  for (int i = 0; i < gNetPlayerCount && i < kMaxNetPlayers; ++i) {
    // Only people other than the host himself can be given a seat.
    if (i != gMyNetPlayerIndex && GetNetPlayerSkill(i) == 0) people.emplace_back(i, GetNetPlayerName(i));
  }
  for (int p = 0; p < 3; ++p) {
    const Seat seat = Seat(p + 2);
    HostSeatList& list = hostLists_[size_t(p)];
    list = BuildHostSeatList(people, plugIns_.PlaNames(), plugIns_.PlaFile());
    HostSeat& held = hostSeats_[size_t(p)];
    // Who sits here now becomes the new starting point that the choices are later compared with.
    held = HostSeat();
    const uint16_t index = SeatToNetPlayer(seat);
    if (index != kNoNetPlayer && index < gNetPlayerCount) {
      held.openIndex = index;
      held.openRecord = GetNetPlayerRecord(index);
      held.openKind = held.openRecord.skill != 0 ? HostSeatKind::kComputer : HostSeatKind::kNetworkPlayer;
    }
    int entry = 0;
    if (held.openKind == HostSeatKind::kComputer) {
      entry = list.FindCharacter(held.openRecord.character);
      // Row 0 is the empty seat, so a character that was not found must become -1. Otherwise OK
      // would remove that computer player.
      if (entry == 0) entry = -1;
      // The computer player keeps its own skill and style unless the host changes them.
      if (!keepChoices) {
        hostSkill_[size_t(p)] = held.openRecord.skill;
        hostStyle_[size_t(p)] = held.openRecord.style;
      }
    } else if (held.openKind == HostSeatKind::kNetworkPlayer) {
      entry = list.FindNetPlayer(index);
    }
    // The old choice wins, except where no row was selected and the character is still not listed;
    // then the box stays at -1.
    if (keepChoices && !(unselected[size_t(p)] && entry < 0))
      entry = list.FindByText(kept[size_t(p)].first, kept[size_t(p)].second);

    QComboBox* box = NameBox(p);
    std::vector<std::string>& files = FilesOf(p);
    box->clear();
    files.clear();
    for (const HostSeatEntry& item : list.entries) {
      box->addItem(FromWindows1252(item.text));
      files.push_back(item.file);
    }
    box->setCurrentIndex(entry);
    // May move the box to row 0, which is why shownIndex_ is read from the box afterwards and not
    // from entry.
    HostSeatChange(p);
    ShowPortrait(p, hostFiles_[size_t(p)]);
    shownIndex_[size_t(p)] = box->currentIndex();
  }
  // Tells a ReadHostChoices that is waiting for an answer that its seats are out of date.
  ++hostGeneration_;
}

// A person who has no seat from 2 to 4 here gives an empty name, and so an empty portrait.
std::string TfrmOpponents::PersonCharacterFile(int netIndex) {
  // His seat here already shows his character.
  const Seat seat = NetPlayerToSeat(netIndex);
  return seat >= 2 && seat <= 4 ? players_.GetPuppetFile(seat) : std::string();
}

// Brings file, skill and style into line with the selected row. Callers draw the portrait
// themselves from hostFiles_ afterwards.
void TfrmOpponents::HostSeatChange(int position) {
  QComboBox* box = NameBox(position);
  const auto& entries = hostLists_[size_t(position)].entries;
  int index = box->currentIndex();
  QComboBox* skillBox = skills_[size_t(position)];
  QComboBox* styleBox = styles_[size_t(position)];
  std::string& file = hostFiles_[size_t(position)];
  const HostSeat& held = hostSeats_[size_t(position)];
  if (index < 0 && held.openKind == HostSeatKind::kComputer) {
    // A computer player whose character the list does not hold keeps it.
    file = held.openRecord.character;
    ShowComputerBoxes(position, hostSkill_[size_t(position)], hostStyle_[size_t(position)]);
    skillBox->setEnabled(true);
    styleBox->setEnabled(true);
    return;
  }
  // A separator or an invalid row falls back to row 0, so each list must have at least that row.
  if (index < 0 || size_t(index) >= entries.size() || entries[size_t(index)].separator) {
    index = 0;
    box->setCurrentIndex(0);
  }
  const HostSeatEntry& entry = entries[size_t(index)];
  switch (entry.kind) {
    case HostSeatKind::kNobody:
      file.clear();
      // The remembered skill and style stay visible though disabled, and are used again if the
      // host picks a computer player next.
      ShowComputerBoxes(position, hostSkill_[size_t(position)], hostStyle_[size_t(position)]);
      skillBox->setEnabled(false);
      styleBox->setEnabled(false);
      break;
    case HostSeatKind::kNetworkPlayer:
      file = PersonCharacterFile(entry.netIndex);
      ShowHumanBoxes(position);
      skillBox->setEnabled(false);
      styleBox->setEnabled(false);
      break;
    case HostSeatKind::kComputer:
      file = entry.file;
      ShowComputerBoxes(position, hostSkill_[size_t(position)], hostStyle_[size_t(position)]);
      skillBox->setEnabled(true);
      styleBox->setEnabled(true);
      break;
  }
}

void TfrmOpponents::NameChange(int position) {
  QComboBox* box = NameBox(position);
  // The message does not stop the change; the bounds tests below keep a missing file from being
  // read.
  if (box->count() != int(FilesOf(position).size())) GetShellPrompts().ShowMessage(kCountsDifferText);
  std::string file;
  if (mode_ == Mode::kHost) {
    HostSeatChange(position);
    file = hostFiles_[size_t(position)];
  } else {
    const int index = box->currentIndex();
    const std::vector<std::string>& files = FilesOf(position);
    if (index >= 0 && size_t(index) < files.size()) file = files[size_t(index)];
  }
  ShowPortrait(position, file);
  // Choosing the row that was already shown does not repeat the greeting.
  if (box->currentIndex() != shownIndex_[size_t(position)]) Greet(file);
  shownIndex_[size_t(position)] = box->currentIndex();
}

// Only the host needs the skill remembered, because his box may switch to the human entry and
// back. In solo mode Apply reads the box itself.
void TfrmOpponents::SkillChange(int position) {
  if (mode_ != Mode::kHost) return;
  const int index = skills_[size_t(position)]->currentIndex();
  // Makes sure that the box holds the skills and not the human entry; row 3 is then stored as 4.
  if (skills_[size_t(position)]->count() == int(std::size(kSkillItems)) && index >= 0)
    hostSkill_[size_t(position)] = uint8_t(index + 1);
}

void TfrmOpponents::StyleChange(int position) {
  if (mode_ != Mode::kHost) return;
  if (styles_[size_t(position)]->count() == int(std::size(kStyleItems)))
    hostStyle_[size_t(position)] = StyleOfIndex(styles_[size_t(position)]->currentIndex());
}

// Turns the rows into seat records and has them checked. Returns false to keep the dialog open,
// either because the check failed or because the table changed meanwhile.
bool TfrmOpponents::ReadHostChoices() {
  const int generation = hostGeneration_;
  const std::string& folder = players_.Folder();
  for (int p = 0; p < 3; ++p) {
    const Seat seat = Seat(p + 2);
    HostSeat& held = hostSeats_[size_t(p)];
    const HostSeatList& list = hostLists_[size_t(p)];
    const int index = NameBox(p)->currentIndex();
    held.kind = HostSeatKind::kNobody;
    held.chosenIndex = -1;
    held.edited = NetPlayerRecord();
    held.remove = false;
    // A computer player not in the list stays, and only its skill and style can change.
    if (index < 0 && held.openKind == HostSeatKind::kComputer) {
      held.kind = HostSeatKind::kComputer;
      held.edited = held.openRecord;
      held.edited.skill = hostSkill_[size_t(p)];
      held.edited.style = hostStyle_[size_t(p)];
      continue;
    }
    if (index <= 0 || size_t(index) >= list.entries.size() || list.entries[size_t(index)].separator) continue;
    const HostSeatEntry& entry = list.entries[size_t(index)];
    // People come before firstComputer and computer players from there on.
    if (index >= list.firstComputer) {
      held.kind = HostSeatKind::kComputer;
      NetPlayerRecord& record = held.edited;
      // The same character as before keeps its whole record, including whether it has passed
      // cards; a new one starts afresh below.
      if (held.openKind == HostSeatKind::kComputer && held.openRecord.character == entry.file) {
        record = held.openRecord;
      } else {
        // The texts are cut to the limits of the network record's fields.
        record.name = GetPlugInDisplayName(folder, entry.file).substr(0, kNetPlayerNameMax);
        GetPlugInShortName(folder, entry.file, record.shortName);
        record.shortName = record.shortName.substr(0, kNetPlayerAkaMax);
        record.character = entry.file.substr(0, kNetPlayerPuppetMax);
        record.gender = GetPuppetGenderByFile(folder, entry.file);
        record.pictureIds = {0, 0, 0};
        record.hasPassed = 0;
      }
      // A computer player's id is its seat made negative, so seat 3 gets -3 and no two seats share
      // one.
      record.id = -NSpPlayerID(seat);
      record.skill = hostSkill_[size_t(p)];
      record.style = hostStyle_[size_t(p)];
      record.ready = 1;
    } else {
      held.kind = HostSeatKind::kNetworkPlayer;
      held.chosenIndex = entry.netIndex;
      held.edited = GetNetPlayerRecord(entry.netIndex);
      // Someone who already had a seat brings the record taken when the lists were built, even if
      // he moves to another seat.
      for (const HostSeat& other : hostSeats_) {
        if (other.openKind == HostSeatKind::kNetworkPlayer && other.openIndex == entry.netIndex)
          held.edited = other.openRecord;
      }
    }
  }
  const bool accepted = ValidateHostSeats(
      hostSeats_, gGameState != kStateNetWaiting, [](const std::string& text) { GetShellPrompts().ShowMessage(text); },
      [](const std::string& text) { return GetNetSessionShell().AskConfirm(text); });
  // The table changed while a question was open: the dialog shows it as it is now instead.
  return accepted && generation == hostGeneration_;
}

// Carries out the checked choices in a fixed order: removals, the new table, the player count, and
// last the announcement, which must find the table complete.
void TfrmOpponents::ApplyHostSeats() {
  // Hosting may have ended since the dialog was shown, and unchanged seats need no announcement.
  if (!IsNetworkHost() || !HostSeatsChanged(hostSeats_)) return;
  // The last seats first, so the seats before them still map onto the same players.
  for (int p = 2; p >= 0; --p) {
    if (hostSeats_[size_t(p)].remove) RemovePlayer(Seat(p + 2));
  }
  // Built in full before the loop below overwrites the records it is made from.
  const std::vector<NetPlayerRecord> table = RebuiltNetPlayers(GetNetPlayerRecord(gMyNetPlayerIndex), hostSeats_);
  for (int p = 0; p < 3; ++p) {
    const HostSeat& held = hostSeats_[size_t(p)];
    // Only computer players have a skill and style to save; for people and empty seats the saved
    // values stay.
    if (held.kind == HostSeatKind::kNobody || held.edited.skill == 0) continue;
    gSavedOpponents.skill[p + 2] = held.edited.skill;
    gSavedOpponents.style[p + 2] = held.edited.style;
  }
  for (size_t i = 0; i < table.size(); ++i) SetNetPlayerRecord(int(i), table[i]);
  gNetPlayerCount = uint16_t(table.size());
  // The host's own record has to be the first of the rebuilt table.
  gMyNetPlayerIndex = 0;
  PlayerConfigurationChanged(HumansKept(hostSeats_), ComputersAtOpening(hostSeats_), true);
}

// Applies the location in every mode, then the seats by mode. The changes lie between
// BeginPlugInUpdate and EndPlugInUpdate, so a new way out of this method must still reach the end
// call.
void TfrmOpponents::Apply() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  plugIns_.BeginPlugInUpdate();
  const int location = Location->currentIndex();
  const auto& locationNames = plugIns_.LocationNames();
  if (location >= 0 && size_t(location) < locationNames.size())
    plugIns_.ChangeLocationPlugInByName(locationNames[size_t(location)]);
  if (mode_ == Mode::kSolo) {
    for (int p = 0; p < 3; ++p) {
      const Seat seat = Seat(p + 2);
      const int index = NameBox(p)->currentIndex();
      const std::vector<std::string>& files = FilesOf(p);
      // Without a selected row the seat keeps its character, though skill and style are still
      // taken over.
      if (index >= 0 && size_t(index) < files.size()) plugIns_.ChangePuppetPlugIn(seat, files[size_t(index)]);
      const int skill = skills_[size_t(p)]->currentIndex();
      if (skill >= 0) edited_->skill[seat] = uint8_t(skill + 1);
      if (styles_[size_t(p)]->currentIndex() >= 0)
        edited_->style[seat] = StyleOfIndex(styles_[size_t(p)]->currentIndex());
    }
  } else if (mode_ == Mode::kHost) {
    ApplyHostSeats();
  }
  plugIns_.EndPlugInUpdate();
  // The live record is copied only now, after the seats have written to the edited one, and the
  // computer players then get their style from it.
  gOpponents = *edited_;
  GetComputerPlayers().SetAiStyle(gOpponents);
  QApplication::restoreOverrideCursor();
}

void TfrmOpponents::OkButtonClick() {
  // When the host's seats are refused, nothing has been applied and the dialog stays open.
  if (mode_ == Mode::kHost && !ReadHostChoices()) return;
  Apply();
  accept();
}

void TfrmOpponents::CancelButtonClick() { reject(); }

void TfrmOpponents::HelpButtonClick() { ShowHelp(kHelpTopic, this); }

// Rebuilds the lists with the host's choices kept, then selects the newcomer in the seat he was
// given, in place of what was chosen there.
void TfrmOpponents::HumanPlayerJoined(int index) {
  if (!isVisible() || mode_ != Mode::kHost) return;
  ShowHostSeats(true);
  const Seat seat = NetPlayerToSeat(index);
  if (seat < 2 || seat > 4) return;
  const int p = seat - 2;
  // Setting the row sends no activated signal, so the steps of NameChange follow by hand, without
  // the greeting.
  NameBox(p)->setCurrentIndex(hostLists_[size_t(p)].FindNetPlayer(index));
  HostSeatChange(p);
  ShowPortrait(p, hostFiles_[size_t(p)]);
  shownIndex_[size_t(p)] = NameBox(p)->currentIndex();
}

// A new name or character changes the rows, so all three lists are built again.
void TfrmOpponents::PlayerProfileChanged(int /*index*/) {
  if (isVisible() && mode_ == Mode::kHost) ShowHostSeats(true);
}

void TfrmOpponents::HumanPlayerDropped(int /*index*/) {
  if (!isVisible()) return;
  if (mode_ == Mode::kHost)
    ShowHostSeats(true);
  else if (mode_ == Mode::kJoiner)
    ShowJoinerSeats();
}

void TfrmOpponents::PlayerListChanged() {
  // A host's lists are left alone here; the three handlers above rebuild those.
  if (isVisible() && mode_ == Mode::kJoiner) ShowJoinerSeats();
}

// Fills the menu with one action per plug-in. Each action keeps only its position in the refreshed
// list, so the menu must be built again whenever that list changes.
void TfrmOpponents::BuildAddPlayerMenu(QMenu& item, TfrmPlugIns& plugIns) {
  plugIns.RefreshPlayerLists();
  item.clear();
  const auto& names = plugIns.PlaNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const int position = int(i);
    QObject::connect(item.addAction(FromWindows1252(names[i])), &QAction::triggered, &item,
                     [position] { AddPlayerMenuClick(position); });
  }
}
