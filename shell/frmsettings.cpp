/*
 * Builds the Preferences dialog and carries the settings between the global variables and its
 * controls. The constructor makes the four pages and FormCreate then fills the character list;
 * showing the dialog runs FormShow, which copies the globals into the controls, and okClick copies
 * them back and applies them. A change of picture is only noted in PendingPicturePath,
 * PictureClearRequested and PictureFileChosen until OK carries it out. The character combo box,
 * HFFile and PlaFile share one numbering, picture characters first, and have to be filled
 * together.
 */
#include "frmsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "folders.h"
#include "gameflow.h"
#include "gamestate.h"
#include "greeting.h"
#include "help.h"
#include "netmembership.h"
#include "ownpictures.h"
#include "peersession.h"
#include "playerfiles.h"
#include "players.h"
#include "plugnames.h"
#include "preferences.h"
#include "prefreaders.h"
#include "prefsliders.h"
#include "shellprompts.h"
#include "shellwindows.h"
#include "soundslots.h"
#include "texts.h"
#include "windows1252.h"

TfrmSettings* frmSettings = nullptr;

namespace {

constexpr const char* kResolutionNotice =
    "This setting will adjust your screen's resolution to provide a better gaming experience.\nYour original "
    "resolution will be restored automatically when you finish playing.";
constexpr const char* kPictureCharacterBase = "plaUmbrix.dll";  // the stand-in, never chosen
constexpr const char* kOwnPictureCharacter = "Glimmet";
constexpr int kHelpTopic = 7;
constexpr int kInitialsMax = 3;
constexpr int kPortraitWidth = 160;
constexpr int kPortraitHeight = 100;
constexpr int kPictureBox = 82;

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QSlider* TrackBar(QWidget* parent, const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setRange(reviva::kSliderMin, reviva::kSliderMax);
  // Qt's default page step is 10; with 1, a click beside the handle moves it a single position.
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  return slider;
}

// A captioned group of controls, one under the other.
QGroupBox* Group(QWidget* parent, const char* caption, std::initializer_list<QWidget*> controls) {
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  auto* column = new QVBoxLayout(group);
  for (QWidget* control : controls) {
    // The controls were made as children of the page; from here the group owns them.
    control->setParent(group);
    column->addWidget(control);
  }
  return group;
}

// A track bar with its two end captions under it.
QWidget* Scale(QWidget* parent, QSlider* slider, const char* left, const char* right) {
  auto* scale = new QWidget(parent);
  auto* grid = new QGridLayout(scale);
  grid->setContentsMargins(0, 0, 0, 0);
  slider->setParent(scale);
  // The slider spans both columns, so the two captions below line up with its ends.
  grid->addWidget(slider, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QString::fromLatin1(left), scale), 1, 0, Qt::AlignLeft);
  grid->addWidget(new QLabel(QString::fromLatin1(right), scale), 1, 1, Qt::AlignRight);
  return scale;
}

// Settings are stored as 1 or 0, while FormShow takes any value but zero as ticked.
uint8_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

// The pages come first, since the connections and FormCreate use their controls. The players,
// pictures and windows are kept as references and must outlive the dialog.
TfrmSettings::TfrmSettings(TfrmPlayers& players, OwnPictures& pictures, ShellWindows& windows, QWidget* parent)
    : QDialog(parent), players_(players), pictures_(pictures), windows_(windows) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Preferences"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  BuildGeneralPage();
  BuildSoundPage();
  BuildIdentityPage();
  BuildNetworkPage();

  Button2 = new QPushButton(QStringLiteral("Help"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setToolTip(QStringLiteral("Help"));
  cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  cancel->setToolTip(QStringLiteral("Cancel changes to preferences"));
  ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setToolTip(QStringLiteral("Save changes to preferences"));
  ok->setDefault(true);
  // Push buttons in a dialog are auto-default; switched off here, Enter still means OK when Help
  // or Cancel has the focus.
  for (QPushButton* button : {Button2, cancel}) button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  // Taken after the layout is filled, so the size hint counts all pages and buttons. The dialog is
  // at least 425 x 320 and grows if the hint is larger.
  setFixedSize(sizeHint().expandedTo(QSize(425, 320)));

  connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancelClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // clicked comes only from the user or a simulated click, not from setChecked, so filling in the
  // box does not bring up the notice.
  connect(SettingsHideDesktop, &QCheckBox::clicked, this, [this](bool ticked) { SettingsHideDesktopClick(ticked); });
  // activated is sent only when the user picks an entry, so setCurrentIndex in FormShow plays no
  // greeting.
  connect(NetworkPersonaPlugInMenu, &QComboBox::activated, this, [this] { NetworkPersonaPlugInMenu1Change(); });
  connect(ClearGlimmetButton, &QPushButton::clicked, this, [this] { ClearGlimmetButtonClick(); });
  // Empty initials cannot be stored; the button follows the field as the player types.
  connect(NetworkPersonaInitialsLineEdit, &QLineEdit::textChanged, this, [this] { UpdatePreferencesOk(); });

  FormCreate();
  frmSettings = this;
}

TfrmSettings::~TfrmSettings() {
  // Another dialog may have taken the global meanwhile; its pointer must not be cleared by this
  // one.
  if (frmSettings == this) frmSettings = nullptr;
}

void TfrmSettings::BuildGeneralPage() {
  // Made without a parent, as addTab hands the page to the tab widget, which then owns it.
  auto* page = new QWidget;
  SettingsHideDesktop = CheckBox(page, "SettingsHideDesktop", "Full screen mode");
  SettingsClearScorePad = CheckBox(page, "SettingsClearScorePad", "Clear score pad before each new game");
  SettingsShowMessages = CheckBox(page, "SettingsShowMessages", "Show informational messages during games");
  SettingsClickClears = CheckBox(page, "SettingsClickClears", "Wait for mouse click after each trick");
  SettingsFlashScore = CheckBox(page, "SettingsFlashScore", "Flash scoreboard after each hand");
  SettingsDelaySlider = TrackBar(page, "SettingsDelaySlider");
  auto* column = new QVBoxLayout(page);
  // The order in the braces is the order on the page, from top to bottom.
  column->addWidget(Group(
      page, "Options:",
      {SettingsHideDesktop, SettingsClearScorePad, SettingsShowMessages, SettingsClickClears, SettingsFlashScore}));
  auto* speed = new QGroupBox(QStringLiteral("Game Speed:"), page);
  (new QVBoxLayout(speed))->addWidget(Scale(speed, SettingsDelaySlider, "Slowest", "Fastest"));
  column->addWidget(speed);
  column->addStretch();
  PageControl1->addTab(page, QStringLiteral("General"));
}

void TfrmSettings::BuildSoundPage() {
  auto* page = new QWidget;
  SettingsOpeningMusic = CheckBox(page, "SettingsOpeningMusic", "Play music");
  SettingsSound = CheckBox(page, "SettingsSound", "Play game action sound effects");
  NetworkChatUseBubbleSounds = CheckBox(page, "NetworkChatUseBubbleSounds", "Play chat bubble sound effects");
  SettingsTalk = CheckBox(page, "SettingsTalk", "Use talking puppets");
  auto* column = new QVBoxLayout(page);
  column->addWidget(Group(page, "At startup:", {SettingsOpeningMusic}));
  column->addWidget(Group(page, "During gameplay:", {SettingsSound, NetworkChatUseBubbleSounds, SettingsTalk}));
  column->addStretch();
  PageControl1->addTab(page, QStringLiteral("Sound"));
}

void TfrmSettings::BuildIdentityPage() {
  auto* page = new QWidget;
  NetworkPersonalNameLineEdit = new QLineEdit(page);
  NetworkPersonalNameLineEdit->setObjectName(QStringLiteral("NetworkPersonalNameLineEdit"));
  // What the settings keep, so a longer name is cut where the player sees it.
  NetworkPersonalNameLineEdit->setMaxLength(int(kMyNameMax));
  NetworkPersonaInitialsLineEdit = new QLineEdit(page);
  NetworkPersonaInitialsLineEdit->setObjectName(QStringLiteral("NetworkPersonaInitialsLineEdit"));
  NetworkPersonaInitialsLineEdit->setMaxLength(kInitialsMax);
  NetworkPersonaGenderMenu = new QComboBox(page);
  NetworkPersonaGenderMenu->setObjectName(QStringLiteral("NetworkPersonaGenderMenu"));
  // The order is part of the stored value: Female at index 0 is gender 1 and Male at index 1 is
  // gender 2.
  NetworkPersonaGenderMenu->addItems({QStringLiteral("Female"), QStringLiteral("Male")});
  NetworkPersonaPlugInMenu = new QComboBox(page);
  NetworkPersonaPlugInMenu->setObjectName(QStringLiteral("NetworkPersonaPlugInMenu"));
  Image1 = new QLabel(page);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(kPortraitWidth, kPortraitHeight);
  Image1->setAlignment(Qt::AlignCenter);
  GlimmetBevel = new QFrame(page);
  GlimmetBevel->setFrameShape(QFrame::StyledPanel);
  GlimmetBevel->setFrameShadow(QFrame::Sunken);
  // The frame is 86 x 86 and the 82 x 82 label sits at (2, 2) inside it, leaving 2 pixels on each
  // side for the border.
  GlimmetBevel->setFixedSize(kPictureBox + 4, kPictureBox + 4);
  GlimmetImage = new QLabel(GlimmetBevel);
  GlimmetImage->setObjectName(QStringLiteral("GlimmetImage"));
  GlimmetImage->setGeometry(2, 2, kPictureBox, kPictureBox);
  GlimmetImage->setAlignment(Qt::AlignCenter);
  // The caption is only a start value: FormShow and the click handler switch it between "Set..."
  // and "Clear".
  ClearGlimmetButton = new QPushButton(QStringLiteral("Set..."), page);
  ClearGlimmetButton->setObjectName(QStringLiteral("ClearGlimmetButton"));
  ClearGlimmetButton->setToolTip(QStringLiteral("Sets your current custom Glimmet image"));
  ClearGlimmetButton->setAutoDefault(false);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Your name:"), page), 0, 0);
  fields->addWidget(NetworkPersonalNameLineEdit, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Your initials:"), page), 1, 0);
  fields->addWidget(NetworkPersonaInitialsLineEdit, 1, 1, Qt::AlignLeft);
  fields->addWidget(new QLabel(QStringLiteral("Your gender:"), page), 2, 0);
  fields->addWidget(NetworkPersonaGenderMenu, 2, 1, Qt::AlignLeft);
  fields->addWidget(new QLabel(QStringLiteral("Your puppet:"), page), 3, 0);
  fields->addWidget(NetworkPersonaPlugInMenu, 3, 1);
  fields->addWidget(Image1, 4, 1, Qt::AlignLeft | Qt::AlignTop);
  // Row 5 is empty and takes the spare height, which keeps the fields together at the top.
  fields->setRowStretch(5, 1);
  NetworkPersonaInitialsLineEdit->setFixedWidth(60);
  NetworkPersonaGenderMenu->setMinimumWidth(110);
  auto* picture = new QVBoxLayout;
  picture->addWidget(new QLabel(QStringLiteral("Your Glimmet Image:"), page));
  picture->addWidget(GlimmetBevel, 0, Qt::AlignHCenter);
  picture->addWidget(ClearGlimmetButton, 0, Qt::AlignHCenter);
  picture->addStretch();
  auto* columns = new QHBoxLayout(page);
  columns->addLayout(fields, 1);
  columns->addSpacing(12);
  columns->addLayout(picture);
  PageControl1->addTab(page, QStringLiteral("Identity"));
}

void TfrmSettings::BuildNetworkPage() {
  auto* page = new QWidget;
  SettingsShowRulesToJoiner = CheckBox(page, "SettingsShowRulesToJoiner", "Show rules when joining games");
  NetworkHostChangeLocation = CheckBox(page, "NetworkHostChangeLocation", "Allow host to change game's location");
  SettingsHideServerWhenHost = CheckBox(page, "SettingsHideServerWhenHost", "Hide OrvakWorld before new network games");
  SettingsCustomGlimmets = CheckBox(page, "SettingsCustomGlimmets", "Show custom puppets");
  NetworkChatShowBubbles = CheckBox(page, "NetworkChatShowBubbles", "Show other's chats in talk bubbles");
  NetworkChatBubbleDurationSlider = TrackBar(page, "NetworkChatBubbleDurationSlider");
  auto* column = new QVBoxLayout(page);
  column->addWidget(Group(
      page, "Options:",
      {SettingsShowRulesToJoiner, NetworkHostChangeLocation, SettingsHideServerWhenHost, SettingsCustomGlimmets}));
  auto* chatting = new QGroupBox(QStringLiteral("When chatting:"), page);
  auto* chat = new QVBoxLayout(chatting);
  // Made on the page like the other boxes, it moves into the chat group here together with the
  // slider that belongs to it.
  NetworkChatShowBubbles->setParent(chatting);
  chat->addWidget(NetworkChatShowBubbles);
  chat->addWidget(new QLabel(QStringLiteral("Bubble duration:"), chatting));
  chat->addWidget(Scale(chatting, NetworkChatBubbleDurationSlider, "Shortest", "Longest"));
  column->addWidget(chatting);
  column->addStretch();
  PageControl1->addTab(page, QStringLiteral("Network"));
}

// Fills the combo box and the two file lists side by side. Adding, sorting or removing an entry in
// only one of them would make CharacterFileAt return the wrong character.
void TfrmSettings::FormCreate() {
  OkAllowed = true;
  // Kept from the time the dialog is built, so okClick can go back to this size when full screen
  // is switched off.
  desktop_ = reviva::RecordedDesktopSize();
  const std::string& folder = players_.Folder();
  NetworkPersonaPlugInMenu->clear();
  HFFile.clear();
  PlaFile.clear();
  for (const std::string& name : reviva::ListPictureCharacterFolders(folder)) {
    NetworkPersonaPlugInMenu->addItem(reviva::FromWindows1252(name));
    // The list shows the bare name, while the stored string also has the folder; this longer form
    // is what gMyPuppetFile is compared with.
    HFFile.push_back(std::string(kPlugInsFolder) + "\\" + name);
  }
  std::vector<std::string> files = reviva::ListPlayerFiles(folder);
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (reviva::EqualsIgnoringCase(*it, kPictureCharacterBase)) {
      // Erasing invalidates the iterator, so the loop has to stop here; only the first match is
      // removed.
      files.erase(it);
      break;
    }
  }
  const NamedCharacterFiles named = ListNamedCharacters(folder, files);
  for (size_t i = 0; i < named.files.size(); ++i) {
    NetworkPersonaPlugInMenu->addItem(reviva::FromWindows1252(named.names[i]));
    PlaFile.push_back(named.files[i]);
  }
  // Starts with a blank portrait and no picture; FormShow puts in the real ones when the dialog is
  // shown.
  ShowPortrait(std::string());
  ShowPicture(QImage(), false);
}

void TfrmSettings::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Reading the globals again on showing drops edits left in the controls from an earlier,
  // cancelled use.
  FormShow();
}

int TfrmSettings::Execute(int page) {
  // A page number outside the tabs is ignored and the current page stays in front.
  if (page >= 0 && page < PageControl1->count()) PageControl1->setCurrentIndex(page);
  // Centres the dialog by subtracting its own middle from the screen's. On a free area of 1920 x
  // 1040 at the origin, a 425 x 320 dialog goes to (959 - 212, 519 - 159) = (747, 360).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  return exec();
}

// Turns a place in the combo box into the stored file. With 2 picture characters and 5 plug-ins,
// index 1 is HFFile[1], index 4 is PlaFile[2], and -1 or 7 gives an empty string, which callers
// take as no character.
std::string TfrmSettings::CharacterFileAt(int index) const {
  if (index < 0) return std::string();
  if (size_t(index) < HFFile.size()) return HFFile[size_t(index)];
  const size_t plugIn = size_t(index) - HFFile.size();
  return plugIn < PlaFile.size() ? PlaFile[plugIn] : std::string();
}

void TfrmSettings::ShowPortrait(const std::string& file) {
  // A new QImage has undefined pixels, so without a file it must be filled before it is shown.
  portrait_ = QImage(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
  const QColor brush = palette().color(QPalette::Window);
  if (file.empty())
    portrait_.fill(brush);
  else
    players_.LoadPortrait(file, portrait_, brush);
  Image1->setPixmap(QPixmap::fromImage(portrait_));
}

void TfrmSettings::ShowPicture(const QImage& picture, bool shown) {
  // The full picture is kept here; only the copy for the label is reduced. A picture of 164 x 82
  // would show as 82 x 41.
  chosenPicture_ = picture;
  QImage fitted = picture;
  // Own pictures are at most 64 x 80; anything larger is made to fit, nothing is enlarged.
  if (fitted.width() > kPictureBox || fitted.height() > kPictureBox)
    fitted = fitted.scaled(kPictureBox, kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  GlimmetImage->setPixmap(fitted.isNull() ? QPixmap() : QPixmap::fromImage(fitted));
  // Without a picture only the label is hidden; the frame around it stays.
  GlimmetImage->setVisible(shown);
}

void TfrmSettings::UpdatePictureButton() {
  // Goes by the entry now in the list rather than gMyPuppetFile, because the new choice is not
  // stored before OK.
  ClearGlimmetButton->setEnabled(NetworkPersonaPlugInMenu->currentText().contains(kOwnPictureCharacter));
}

void TfrmSettings::FormShow() {
  gPersonaAsked = 1;
  // Cleared while the full screen box is filled in, so that SettingsHideDesktopClick stays quiet
  // during it.
  ShowingDone = false;
  SettingsHideDesktop->setChecked(gFullScreen != 0);
  ShowingDone = true;
  SettingsClearScorePad->setChecked(gClearScorePad != 0);
  SettingsShowMessages->setChecked(gShowMessages != 0);
  SettingsClickClears->setChecked(gWaitClickAfterTrick != 0);
  SettingsFlashScore->setChecked(gFlashScores != 0);
  SettingsOpeningMusic->setChecked(gOpeningMusic != 0);
  SettingsSound->setChecked(gSoundEffects != 0);
  NetworkChatUseBubbleSounds->setChecked(gBubbleSounds != 0);
  SettingsTalk->setChecked(gTalkingPuppets != 0);
  SettingsShowRulesToJoiner->setChecked(gShowRulesToJoiners != 0);
  NetworkHostChangeLocation->setChecked(gHostChangesLocation != 0);
  SettingsHideServerWhenHost->setChecked(gHideServerWhenHost != 0);
  SettingsCustomGlimmets->setChecked(gShowCustomPuppets != 0);
  // The sliders hold positions, not the stored values; okClick converts back with the matching
  // functions.
  SettingsDelaySlider->setValue(reviva::DelaySliderPosition(gGameDelay));
  NetworkChatBubbleDurationSlider->setValue(reviva::BubbleSliderPosition(gBubbleDuration));
  NetworkChatShowBubbles->setChecked(gShowBubbles != 0);

  // Both loops stop at the first match, picture characters before plug-ins. If the stored file is
  // in neither list, -1 leaves the combo box without a choice and the portrait blank.
  int selected = -1;
  for (size_t i = 0; i < HFFile.size() && selected < 0; ++i) {
    if (HFFile[i] == gMyPuppetFile) selected = int(i);
  }
  for (size_t i = 0; i < PlaFile.size() && selected < 0; ++i) {
    if (PlaFile[i] == gMyPuppetFile) selected = int(HFFile.size() + i);
  }
  NetworkPersonaPlugInMenu->setCurrentIndex(selected);
  ShowPortrait(CharacterFileAt(selected));

  // Requests left from an earlier use must go, or the next OK would carry them out.
  PictureClearRequested = false;
  PictureFileChosen = false;
  if (pictures_.HasSelectedPicture()) {
    ShowPicture(pictures_.SelectedPicture(), true);
    // Serves only as a text that is not empty, which makes the button act as Clear. It is never
    // loaded as a path, since okClick uses the field only when PictureFileChosen is set.
    PendingPicturePath = "gPlayerNetPuppet";
    ClearGlimmetButton->setText(QStringLiteral("Clear"));
  } else {
    ShowPicture(QImage(), false);
    PendingPicturePath.clear();
    ClearGlimmetButton->setText(QStringLiteral("Set..."));
  }
  UpdatePictureButton();

  NetworkPersonalNameLineEdit->setText(reviva::FromWindows1252(gMyName));
  // A long name shows from its start, not from where typing would go on.
  NetworkPersonalNameLineEdit->home(false);
  NetworkPersonaInitialsLineEdit->setText(reviva::FromWindows1252(gMyInitials));
  // Genders 1 and 2 become indexes 0 and 1; any other value gives -1, an empty choice that okClick
  // leaves unstored.
  NetworkPersonaGenderMenu->setCurrentIndex(gMyGender >= 1 && gMyGender <= 2 ? gMyGender - 1 : -1);
  // Needed although textChanged is connected: setting the same initials again sends no signal.
  UpdatePreferencesOk();
}

// Permission alone is not enough: with empty initials the button stays disabled until something is
// typed.
void TfrmSettings::SetPreferencesOkAllowed(bool allowed) {
  OkAllowed = allowed;
  UpdatePreferencesOk();
}

void TfrmSettings::UpdatePreferencesOk() {
  ok->setEnabled(OkAllowed && !NetworkPersonaInitialsLineEdit->text().isEmpty());
}

void TfrmSettings::Button2Click() { ShowHelp(kHelpTopic, this); }

void TfrmSettings::SettingsHideDesktopClick(bool ticked) {
  // Only ticking brings the notice, and only by the player in the visible dialog, not while
  // FormShow fills the box.
  if (isVisible() && ShowingDone && ticked) GetShellPrompts().ShowMessage(kResolutionNotice);
}

void TfrmSettings::NetworkPersonaPlugInMenu1Change() {
  const int index = NetworkPersonaPlugInMenu->currentIndex();
  // The list's place tells a picture character from a plug-in, whatever its folder is called.
  const std::string file = CharacterFileAt(index);
  ShowPortrait(file);
  // Indexes from HFFile.size() on are plug-ins, and only these are asked for a greeting. The empty
  // check covers an index past the end.
  if (index >= int(HFFile.size()) && !file.empty()) {
    const std::vector<uint8_t> wave = GreetingOfCharacter(players_.Folder(), file);
    if (!wave.empty()) {
      // When playGreeting is set it replaces the sound output altogether.
      if (playGreeting)
        playGreeting(wave);
      else
        PlayWave(wave, kPanCentre);
    }
  }
  UpdatePictureButton();
}

// One button with two meanings, told apart by PendingPicturePath: empty means choose a file,
// anything else means clear the picture.
void TfrmSettings::ClearGlimmetButtonClick() {
  if (PendingPicturePath.empty()) {
    for (const std::string& path : pictures_.ChooseFiles(this)) {
      const QImage picture = pictures_.LoadImageFile(path);
      // Files that do not load are skipped without a message and the first good one ends the
      // search. If none loads, or the choice is cancelled, nothing changes.
      if (picture.isNull()) continue;
      PendingPicturePath = path;
      PictureFileChosen = true;
      // Choosing a file after Clear withdraws the deletion, so OK only adds the new picture.
      PictureClearRequested = false;
      ShowPicture(picture, true);
      ClearGlimmetButton->setText(QStringLiteral("Clear"));
      return;
    }
    return;
  }
  // Drops a file that was chosen but not yet stored and asks OK to delete the selected picture;
  // until then pictures_ is left alone.
  PictureClearRequested = true;
  PictureFileChosen = false;
  PendingPicturePath.clear();
  ShowPicture(QImage(), false);
  ClearGlimmetButton->setText(QStringLiteral("Set..."));
}

void TfrmSettings::okClick() {
  // The old values are kept because the globals are overwritten below and the end of the method
  // has to know what really changed.
  const uint8_t customPuppets = gShowCustomPuppets;
  const uint8_t gender = gMyGender;
  const std::string puppet = gMyPuppetFile;
  const std::string name = gMyName;
  const std::string initials = gMyInitials;

  gFullScreen = Flag(SettingsHideDesktop);
  // Applied on each OK, changed or not: the full screen size when ticked, otherwise the desktop
  // size recorded by FormCreate.
  int width = gFullScreen ? reviva::kFullScreenSize.width : desktop_.width;
  int height = gFullScreen ? reviva::kFullScreenSize.height : desktop_.height;
  reviva::SetScreenResolution(width, height);

  gClearScorePad = Flag(SettingsClearScorePad);
  gOpeningMusic = Flag(SettingsOpeningMusic);
  gSoundEffects = Flag(SettingsSound);
  gTalkingPuppets = Flag(SettingsTalk);
  // The lobby has no box of its own and follows the game's sound effects.
  SetLobbySounds(gSoundEffects != 0);

  gGameDelay = int16_t(reviva::GameDelayOfSlider(SettingsDelaySlider->value()));
  gWaitClickAfterTrick = Flag(SettingsClickClears);
  gFlashScores = Flag(SettingsFlashScore);
  gShowMessages = Flag(SettingsShowMessages);
  gBubbleSounds = Flag(NetworkChatUseBubbleSounds);
  gShowBubbles = Flag(NetworkChatShowBubbles);
  gShowBubblesPref = gShowBubbles;
  gBubbleDuration = reviva::BubbleDurationOfSlider(NetworkChatBubbleDurationSlider->value());

  // The button's handler never leaves both requests set, so at most one of these two lines acts.
  if (PictureClearRequested) pictures_.DeleteSelectedGlimmetImage();
  if (PictureFileChosen) pictures_.SetGlimmetImageFromFile(PendingPicturePath);

  gShowRulesToJoiners = Flag(SettingsShowRulesToJoiner);
  gHostChangesLocation = Flag(NetworkHostChangeLocation);
  gHideServerWhenHost = Flag(SettingsHideServerWhenHost);

  if (IsInNetworkGame()) windows_.ShowTableChat();

  // Cut after the conversion to Windows-1252, so the limit counts the stored bytes and not the
  // characters of the field.
  gMyName = reviva::Truncated(reviva::ToWindows1252(NetworkPersonalNameLineEdit->text()), kMyNameMax);
  gMyInitials = reviva::Truncated(reviva::ToWindows1252(NetworkPersonaInitialsLineEdit->text()), kMyInitialsMax);
  // A character or gender the lists do not hold stays as it was.
  const std::string chosen = CharacterFileAt(NetworkPersonaPlugInMenu->currentIndex());
  if (!chosen.empty()) gMyPuppetFile = chosen;
  const int genderIndex = NetworkPersonaGenderMenu->currentIndex();
  // The reverse of FormShow: index 0 is stored as 1 and index 1 as 2.
  if (genderIndex >= 0) gMyGender = uint8_t(genderIndex + 1);
  gShowCustomPuppets = Flag(SettingsCustomGlimmets);

  // The profile goes out only for a real change of name, initials, character or gender; the other
  // settings do not cause it.
  if (gMyName != name || gMyInitials != initials || gMyPuppetFile != puppet || gMyGender != gender) {
    SendMyProfile(false);
    // The picture calls above still ran with the old character, so the button and menu are
    // refreshed again now that gMyPuppetFile is final.
    pictures_.RefreshGlimmet();
  }
  if (gShowCustomPuppets != customPuppets) RedrawTable();
  // Comes last, closing the dialog and ending exec with an accepted result once the settings are
  // in place.
  accept();
}
