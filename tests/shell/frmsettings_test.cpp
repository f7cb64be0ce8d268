// The Preferences dialog over the preferences in force: what each control shows, what OK puts
// back, what Cancel leaves, the character list with its previews and the player's own picture.
#include "frmsettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datafolder.h"
#include "gamestate.h"
#include "ownpictures.h"
#include "peersession.h"
#include "players.h"
#include "preferences.h"
#include "quietwindows.h"
#include "resetfortests.h"
#include "screenmode.h"
#include "toldmessages.h"

namespace {

// Pictures from files the test names, each "loading" unless it is listed as broken.
class ScriptedPictures : public OwnPictures {
 public:
  // A null image stands for having no picture selected.
  QImage SelectedPicture() const override { return HasSelectedPicture() ? Picture() : QImage(); }
  std::vector<std::string> ChooseFiles(QWidget*) override { return chosen; }
  QImage LoadImageFile(const std::string& path) override {
    return std::find(broken.begin(), broken.end(), path) != broken.end() ? QImage() : Picture();
  }
  // Counted, so a test can tell whether OK passed on a changed identity.
  void RefreshGlimmet() override { ++refreshes; }
  // Puts a picture in force directly, without going through the dialog.
  void Select(const std::string& path) { history_.Add(path); }

  static QImage Picture() {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
  }
  std::vector<std::string> chosen;
  std::vector<std::string> broken;
  int refreshes = 0;
};

// The chat a network table starts with, counted.
struct TableChatWindows : QuietWindows {
  void ShowTableChat() override { ++tableChats; }
  int tableChats = 0;
};

// Gives each test one dialog over known characters, scripted pictures and recorded greetings. The
// dialog is declared last, so it is destroyed before the objects it was given.
class SettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    data.Install(kAllPlayerPlugIns);
    // A folder under Plug Ins is what puts a picture character in the list.
    data.MakeFolder("Plug Ins/HF Sam");
    // The plug-ins and the folder are in place before the players are pointed at them.
    players.SetFolder(data.Path());
    gMyPuppetFile = "plaRix.dll";
  }
  // Made on first use, so a test can set the preferences beforehand. Later calls return the same
  // dialog, which is why tests call FormShow again after changing a global.
  TfrmSettings& Dialog() {
    if (!dialog) {
      dialog = std::make_unique<TfrmSettings>(players, pictures, windows);
      // Greetings are collected instead of played, so tests can count them.
      dialog->playGreeting = [this](const std::vector<uint8_t>& wave) { greetings.push_back(wave); };
    }
    return *dialog;
  }
  std::vector<std::string> Characters() {
    std::vector<std::string> items;
    for (int i = 0; i < Dialog().NetworkPersonaPlugInMenu->count(); ++i)
      items.push_back(Dialog().NetworkPersonaPlugInMenu->itemText(i).toStdString());
    return items;
  }
  void ChooseCharacter(const char* text) {
    QComboBox* menu = Dialog().NetworkPersonaPlugInMenu;
    const int index = menu->findText(QString::fromLatin1(text));
    // ASSERT needs a function returning void, and a failure leaves just this helper, not the test
    // that called it.
    ASSERT_GE(index, 0) << text;
    menu->setCurrentIndex(index);
    // The handler is run by hand once the new index is in place, so it sees the new character.
    Dialog().NetworkPersonaPlugInMenu1Change();
  }

  reviva::ResetForTestsScope fresh;
  DataFolder data;
  TfrmPlayers players;
  ScriptedPictures pictures;
  TableChatWindows windows;
  ToldMessages told;
  std::vector<std::vector<uint8_t>> greetings;
  std::unique_ptr<TfrmSettings> dialog;
};

// Every check box against its preference, both ways.
struct Box {
  // The name must match the check box's object name, as findChild looks it up by that.
  const char* name;
  uint8_t* global;
};

std::vector<Box> Boxes() {
  return {{"SettingsHideDesktop", &gFullScreen},
          {"SettingsClearScorePad", &gClearScorePad},
          {"SettingsShowMessages", &gShowMessages},
          {"SettingsClickClears", &gWaitClickAfterTrick},
          {"SettingsFlashScore", &gFlashScores},
          {"SettingsOpeningMusic", &gOpeningMusic},
          {"SettingsSound", &gSoundEffects},
          {"NetworkChatUseBubbleSounds", &gBubbleSounds},
          {"SettingsTalk", &gTalkingPuppets},
          {"SettingsShowRulesToJoiner", &gShowRulesToJoiners},
          {"NetworkHostChangeLocation", &gHostChangesLocation},
          {"SettingsHideServerWhenHost", &gHideServerWhenHost},
          {"SettingsCustomGlimmets", &gShowCustomPuppets},
          {"NetworkChatShowBubbles", &gShowBubbles}};
}

TEST_F(SettingsDialogTest, EveryBoxShowsItsPreferenceAndOkPutsItBack) {
  // Both passes use the same dialog. With on true, the globals start at 1, the boxes show ticked,
  // they are unticked, and OK must write 0; the second pass goes the other way.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    for (const Box& box : Boxes()) *box.global = on ? 1 : 0;
    TfrmSettings& d = Dialog();
    d.FormShow();
    for (const Box& box : Boxes()) {
      auto* control = d.findChild<QCheckBox*>(box.name);
      // Stops here if the name finds nothing, before the pointer is used.
      ASSERT_TRUE(control) << box.name;
      EXPECT_EQ(control->isChecked(), on) << box.name;
      control->setChecked(!on);
    }
    d.okClick();
    for (const Box& box : Boxes()) EXPECT_EQ(*box.global, on ? 0 : 1) << box.name;
    EXPECT_EQ(gShowBubblesPref, gShowBubbles);
  }
  // The second pass leaves gFullScreen at 1 after OK, so the flag and the screen mode are both put
  // back before the next test.
  gFullScreen = 0;
  reviva::ResetScreenMode();
}

TEST_F(SettingsDialogTest, TheSlidersShowAndStoreTheSpeedAndTheBubbleTime) {
  struct Case {
    int16_t delay;
    int32_t bubbles;
    int speedShown;
    int bubblesShown;
  };
  // The speed slider runs against the delay: position = 4 - delay, so a delay of 1 shows at 3. A
  // bubble time that is no slider step still gets a position: 400 shows at 4, being nearer to 470
  // than to 320, and 90, below the lowest step of 170, shows at 0.
  const Case cases[] = {{0, 470, 4, 4}, {2, 270, 2, 2}, {4, 170, 0, 0}, {3, 400, 1, 4}, {1, 90, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bubbles);
    gGameDelay = c.delay;
    gBubbleDuration = c.bubbles;
    TfrmSettings& d = Dialog();
    d.FormShow();
    EXPECT_EQ(d.SettingsDelaySlider->value(), c.speedShown);
    EXPECT_EQ(d.NetworkChatBubbleDurationSlider->value(), c.bubblesShown);
  }
  TfrmSettings& d = Dialog();
  // Neither value matches what the last case left behind, so OK has to write both.
  d.SettingsDelaySlider->setValue(4);
  d.NetworkChatBubbleDurationSlider->setValue(3);
  d.okClick();
  EXPECT_EQ(gGameDelay, 0);
  EXPECT_EQ(gBubbleDuration, 320);
  d.FormShow();
  d.NetworkChatBubbleDurationSlider->setValue(4);
  d.SettingsDelaySlider->setValue(0);
  d.okClick();
  EXPECT_EQ(gBubbleDuration, 470);
  EXPECT_EQ(gGameDelay, 4);
}

TEST_F(SettingsDialogTest, CancelChangesNothing) {
  // Each starting value differs from what the controls are moved to below, so anything stored by
  // mistake would show: the delay would turn from 1 into 4 and the bubble time from 220 into 470.
  gGameDelay = 1;
  gBubbleDuration = 220;
  gMyName = "Marta";
  pictures.Select("me.jpg");
  TfrmSettings& d = Dialog();
  d.FormShow();
  d.SettingsTalk->setChecked(!d.SettingsTalk->isChecked());
  d.SettingsDelaySlider->setValue(0);
  d.NetworkChatBubbleDurationSlider->setValue(4);
  d.NetworkPersonalNameLineEdit->setText("Someone else");
  ChooseCharacter("Tov");
  // Asks for the picture to be cleared, which must stay a request when the dialog is cancelled.
  d.ClearGlimmetButtonClick();
  // Goes through the button itself, so its connection to the dialog's result is tested too.
  d.cancel->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(gTalkingPuppets, 1);
  EXPECT_EQ(gGameDelay, 1);
  EXPECT_EQ(gBubbleDuration, 220);
  EXPECT_EQ(gMyName, "Marta");
  EXPECT_EQ(gMyPuppetFile, "plaRix.dll");
  EXPECT_TRUE(pictures.HasSelectedPicture());
}

TEST_F(SettingsDialogTest, TheIdentityIsEditedWithinWhatTheSettingsKeep) {
  gMyName = "Marta";
  gMyInitials = "MRT";
  gMyGender = 2;
  TfrmSettings& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.NetworkPersonalNameLineEdit->text(), "Marta");
  EXPECT_EQ(d.NetworkPersonaInitialsLineEdit->text(), "MRT");
  // Stored genders count from 1 and menu rows from 0, so 2 is the second row, and picking row 0
  // below stores 1.
  EXPECT_EQ(d.NetworkPersonaGenderMenu->currentText(), "Male");
  // A name longer than the settings keep is cut where the player sees it.
  const QString forty(40, QLatin1Char('n'));
  // Of 40 characters the field keeps the first 31, and OK stores just what the field shows.
  // Initials are cut to 3 in the same way.
  d.NetworkPersonalNameLineEdit->setText(forty);
  EXPECT_EQ(d.NetworkPersonalNameLineEdit->text(), forty.left(31));
  d.NetworkPersonaInitialsLineEdit->setText("ABCDE");
  EXPECT_EQ(d.NetworkPersonaInitialsLineEdit->text(), "ABC");
  d.NetworkPersonaGenderMenu->setCurrentIndex(0);
  d.okClick();
  EXPECT_EQ(gMyName, std::string(31, 'n'));
  EXPECT_EQ(gMyInitials, "ABC");
  EXPECT_EQ(gMyGender, 1);
  EXPECT_EQ(pictures.refreshes, 1);  // the identity changed

  // Unchanged, nothing is refreshed; a gender off the list stays as it was.
  gMyGender = 4;
  d.FormShow();
  // No row stands for 4, so nothing is selected, and OK must not turn the row of -1 into a gender.
  EXPECT_EQ(d.NetworkPersonaGenderMenu->currentIndex(), -1);
  d.okClick();
  EXPECT_EQ(gMyGender, 4);
  EXPECT_EQ(pictures.refreshes, 1);
}

TEST_F(SettingsDialogTest, OkNeedsInitialsAndATableThatAllowsIt) {
  gMyInitials = "";
  TfrmSettings& d = Dialog();
  d.FormShow();
  // OK needs two things at once: initials in the field and permission from the table. The steps
  // below take away each in turn.
  EXPECT_FALSE(d.ok->isEnabled());
  d.NetworkPersonaInitialsLineEdit->setText("Z");
  EXPECT_TRUE(d.ok->isEnabled());
  d.NetworkPersonaInitialsLineEdit->clear();  // empty initials are never stored
  EXPECT_FALSE(d.ok->isEnabled());
  d.NetworkPersonaInitialsLineEdit->setText("Q");
  d.SetPreferencesOkAllowed(false);  // joined another player's table
  EXPECT_FALSE(d.ok->isEnabled());
  // Showing the dialog reloads the empty gMyInitials over the typed Q but leaves the refusal in
  // force, so for now both conditions fail.
  d.FormShow();
  EXPECT_FALSE(d.ok->isEnabled());
  d.SetPreferencesOkAllowed(true);
  EXPECT_FALSE(d.ok->isEnabled());  // the initials are empty again
  d.NetworkPersonaInitialsLineEdit->setText("Q");
  EXPECT_TRUE(d.ok->isEnabled());
  EXPECT_EQ(gPersonaAsked, 1);  // showing the dialog counts as having asked
}

TEST_F(SettingsDialogTest, TheCharacterListHasPictureCharactersFirstThenNamedPlugIns) {
  TfrmSettings& d = Dialog();
  // The stand-in has no display name, and is never offered.
  EXPECT_EQ(Characters(), (std::vector<std::string>{"HF Sam", "Bem", "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"}));
  // The six entries come from two lists, one folder here and five plug-ins in PlaFile. The folder
  // is kept as a path with a backslash, the form in which gMyPuppetFile stores it.
  EXPECT_EQ(d.HFFile, (std::vector<std::string>{"Plug Ins\\HF Sam"}));
  EXPECT_EQ(d.PlaFile.size(), 5u);
  d.FormShow();
  EXPECT_EQ(d.NetworkPersonaPlugInMenu->currentText(), "Rix");
  // Kept to compare with the next character's portrait.
  const QImage rix = d.Portrait();
  EXPECT_EQ(rix.size(), QSize(160, 100));
  // Just a Glimmet can carry the player's own picture, so the button is off for Rix and for HF
  // Sam.
  EXPECT_FALSE(d.ClearGlimmetButton->isEnabled());

  ChooseCharacter("Glimmet Guy");
  EXPECT_EQ(greetings.size(), 1u);
  EXPECT_NE(d.Portrait(), rix);
  EXPECT_TRUE(d.ClearGlimmetButton->isEnabled());
  ChooseCharacter("HF Sam");  // a picture character says nothing
  EXPECT_EQ(greetings.size(), 1u);
  EXPECT_FALSE(d.ClearGlimmetButton->isEnabled());
  ChooseCharacter("Tov");
  EXPECT_EQ(greetings.size(), 2u);
  d.okClick();
  EXPECT_EQ(gMyPuppetFile, "plaTov.dll");
  // Three characters were tried, but the refresh comes once, with OK.
  EXPECT_EQ(pictures.refreshes, 1);

  d.FormShow();
  ChooseCharacter("HF Sam");
  d.okClick();
  // A picture character is stored by its folder path, not by a plug-in file name.
  EXPECT_EQ(gMyPuppetFile, "Plug Ins\\HF Sam");
}

TEST_F(SettingsDialogTest, ACharacterNotInTheListHasNoSelectionAndStays) {
  gMyPuppetFile = "plaGone.dll";
  TfrmSettings& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.NetworkPersonaPlugInMenu->currentIndex(), -1);
  // With no row selected, OK has no character to store and must leave the old name alone.
  d.okClick();
  EXPECT_EQ(gMyPuppetFile, "plaGone.dll");
}

TEST_F(SettingsDialogTest, TheOwnPictureIsSetAndClearedOnlyAtOk) {
  // The button for the own picture works with a Glimmet, so the test starts from one.
  gMyPuppetFile = "plaGlimmet_Gal.dll";
  TfrmSettings& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.ClearGlimmetButton->text(), "Set...");
  // The dialog itself is not on screen here, so isVisible would be false for its children in any
  // case; isHidden tells whether the picture was hidden on purpose.
  EXPECT_TRUE(d.GlimmetImage->isHidden());
  // The first file that loads is taken.
  pictures.chosen = {"broken.jpg", "me.jpg", "other.jpg"};
  pictures.broken = {"broken.jpg"};
  d.ClearGlimmetButtonClick();
  EXPECT_EQ(d.PendingPicturePath, "me.jpg");
  EXPECT_EQ(d.ClearGlimmetButton->text(), "Clear");
  EXPECT_FALSE(d.GlimmetImage->isHidden());
  EXPECT_FALSE(pictures.HasSelectedPicture());  // not before OK
  d.cancelClick();
  EXPECT_FALSE(pictures.HasSelectedPicture());

  d.FormShow();  // starts afresh
  EXPECT_EQ(d.ClearGlimmetButton->text(), "Set...");
  // The scripted files are unchanged, so this picks me.jpg again, this time to be kept.
  d.ClearGlimmetButtonClick();
  d.okClick();
  ASSERT_TRUE(pictures.HasSelectedPicture());
  EXPECT_EQ(pictures.History().paths[0], "me.jpg");

  d.FormShow();
  // For a picture already in force the field holds this fixed word instead of a file path.
  EXPECT_EQ(d.PendingPicturePath, "gPlayerNetPuppet");
  EXPECT_EQ(d.ClearGlimmetButton->text(), "Clear");
  EXPECT_FALSE(d.GlimmetImage->isHidden());
  d.ClearGlimmetButtonClick();
  // Clearing sets a flag and hides the preview; the picture itself stays until OK.
  EXPECT_TRUE(d.PictureClearRequested);
  EXPECT_TRUE(d.GlimmetImage->isHidden());
  EXPECT_TRUE(pictures.HasSelectedPicture());
  d.okClick();
  EXPECT_FALSE(pictures.HasSelectedPicture());

  // Nothing loads: nothing changes.
  d.FormShow();
  pictures.chosen = {"broken.jpg"};
  d.ClearGlimmetButtonClick();
  // The picture was cleared above, so a failed choice must leave the field empty and the button
  // still offering to set one.
  EXPECT_TRUE(d.PendingPicturePath.empty());
  EXPECT_EQ(d.ClearGlimmetButton->text(), "Set...");
}

TEST_F(SettingsDialogTest, AtANetworkTableOkPutsBackTheChatTheTableShows) {
  TfrmSettings& d = Dialog();
  d.FormShow();
  d.okClick();
  EXPECT_EQ(windows.tableChats, 0);  // solo there is no chat
  // A table stands open; with the identity kept nothing is sent on it.
  int table = 0;
  // Points at a plain int, so the value may be tested for null but not followed. It is set back to
  // null before table goes out of scope.
  gNetGame = reinterpret_cast<NSpGameReference>(&table);
  d.FormShow();
  d.okClick();
  gNetGame = nullptr;
  EXPECT_EQ(windows.tableChats, 1);
}

TEST_F(SettingsDialogTest, TickingFullScreenTellsOfTheResolutionOnlyWhenThePlayerDoesIt) {
  gFullScreen = 1;
  TfrmSettings& d = Dialog();
  // Filling the box from gFullScreen ticks it, and that must not bring up the message.
  d.show();  // FormShow fills the box
  EXPECT_TRUE(d.SettingsHideDesktop->isChecked());
  EXPECT_TRUE(told.messages.empty());
  // click() acts as the player would, unlike setChecked, which does not emit clicked.
  d.SettingsHideDesktop->click();  // off
  EXPECT_TRUE(told.messages.empty());
  d.SettingsHideDesktop->click();  // on again
  // One message after two clicks: ticking the box tells, unticking it does not.
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].rfind("This setting will adjust your screen's resolution", 0), 0u);
  d.hide();
}

TEST_F(SettingsDialogTest, FourPagesAndTheButtons) {
  TfrmSettings& d = Dialog();
  EXPECT_EQ(d.windowTitle(), "Preferences");
  // Stops the test here if the count is wrong, before the tabs are read by index.
  ASSERT_EQ(d.PageControl1->count(), 4);
  EXPECT_EQ(d.PageControl1->tabText(0), "General");
  EXPECT_EQ(d.PageControl1->tabText(1), "Sound");
  EXPECT_EQ(d.PageControl1->tabText(2), "Identity");
  EXPECT_EQ(d.PageControl1->tabText(3), "Network");
  EXPECT_EQ(d.ok->toolTip(), "Save changes to preferences");
  EXPECT_EQ(d.cancel->toolTip(), "Cancel changes to preferences");
  EXPECT_TRUE(d.ok->isDefault());
  // Lower bounds only, so the layout may make the dialog larger to suit the fonts.
  EXPECT_GE(d.width(), 425);
  EXPECT_GE(d.height(), 320);
}

}  // namespace
