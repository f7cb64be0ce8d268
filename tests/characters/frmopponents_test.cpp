// The Puppets dialog solo, as the host of a table on 127.0.0.1 with bare players at it, and as a
// player who joined a bare host's table.
#include "frmopponents.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "computerplayers.h"
#include "computerseats.h"
#include "datafolder.h"
#include "gamestate.h"
#include "netplayers.h"
#include "players.h"
#include "plugins.h"
#include "resetfortests.h"
#include "sessiontestkit.h"
#include "testtableservice.h"
#include "toldmessages.h"

namespace {

using reviva::netplay::BuildPlayerListMessage;
using reviva::netplay::testing::SessionTest;
using reviva::netplay::testing::ShellLog;
namespace peers = reviva::netsprocket::testing;

// Keeps every settings record handed to the computer players, so a test can check the last one
// after OK or that none came after Cancel.
class RecordingComputerPlayers : public StandInComputerPlayers {
 public:
  void SetAiStyle(const OpponentSettings& settings) override { styles.push_back(settings); }
  std::vector<OpponentSettings> styles;
};

std::vector<std::string> Items(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

std::string Current(const QComboBox* box) { return box->currentText().toStdString(); }

// findText takes the first exact match, so a repeated entry such as "---" has to be chosen by
// index. Setting the index in code does not emit QComboBox's activated signal; tests that need the
// change handler call it themselves.
void Choose(QComboBox* box, const char* text) {
  const int index = box->findText(QString::fromLatin1(text));
  ASSERT_GE(index, 0) << text;
  box->setCurrentIndex(index);
}

// The characters, the plug-in manager over a recorded location, and the dialog; the seats hold
// Tov, Rix and Bem.
class Puppets {
 public:
  // The folder is set before the lists are read from it, and the dialog comes last because it
  // works on both the players and the plug-in manager. The callbacks capture this, so the object
  // must stay where it was built; the fixtures construct it in place with emplace.
  explicit Puppets(const std::string& folder) {
    players.SetFolder(folder);
    TfrmPlugIns::Host host;
    host.currentLocationFile = [this] { return location; };
    // Only records the request and the new name, so no location module is opened and a test can
    // read the switches in order.
    host.switchLocation = [this](const std::string& file) {
      switches.push_back(file);
      location = file;
      return false;
    };
    host.updateMenus = [this] { ++menuUpdates; };
    plugIns.SetHost(host);
    plugIns.RefreshPlayerLists();
    plugIns.SetLocationLists({"locBack_Porch.dll", "locLunaford.dll"}, {"Back Porch", "Lunaford"});
    // False goes with a loaded character here: the tests read these same files back from the
    // seats.
    EXPECT_FALSE(players.LoadPlayerPlugin(2, "plaTov.dll"));
    EXPECT_FALSE(players.LoadPlayerPlugin(3, "plaRix.dll"));
    EXPECT_FALSE(players.LoadPlayerPlugin(4, "plaBem.dll"));
    dialog = std::make_unique<TfrmOpponents>(players, plugIns, "1.0");
    // Collects the sound instead of playing it, which lets tests count greetings.
    dialog->playGreeting = [this](const std::vector<uint8_t>& wave) { greetings.push_back(wave); };
  }

  // Seats 2, 3 and 4 are the dialog's rows 0, 1 and 2, so Name2 and Skill2 belong to seat 4.
  std::vector<std::string> Files() const {
    return {players.GetPuppetFile(2), players.GetPuppetFile(3), players.GetPuppetFile(4)};
  }

  // The order of the members matters: plugIns refers to players, and dialog, declared last, is
  // destroyed before the objects it uses.
  TfrmPlayers players;
  TfrmPlugIns plugIns{players};
  std::string location = "locLunaford.dll";
  std::vector<std::string> switches;
  int menuUpdates = 0;
  std::vector<std::vector<uint8_t>> greetings;
  std::unique_ptr<TfrmOpponents> dialog;
};

class SoloOpponentsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The files must be in the folder before Puppets is built, since its constructor reads the
    // lists and loads three of them.
    data.Install(kAllPlayerPlugIns);
    puppets.emplace(data.Path());
    // Skill and style are stored from 1 and indexed by seat, so 4 is the fourth skill, Expert, for
    // seat 2. Only one skill and one style are changed, so the other rows show whether a value
    // lands in the wrong seat.
    gSavedOpponents.skill[2] = 4;
    gSavedOpponents.style[3] = 3;
    gOpponents = gSavedOpponents;
  }
  TfrmOpponents& Dialog() { return *puppets->dialog; }

  // Declared first, so it is built before the rest of the fixture and destroyed after it.
  reviva::ResetForTestsScope fresh;
  DataFolder data;
  ToldMessages told;
  RecordingComputerPlayers ai;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> aiInstalled{ComputerPlayersSeam(), ai};
  std::optional<Puppets> puppets;
};

TEST_F(SoloOpponentsTest, EachSeatShowsItsCharacterSkillStyleAndPortrait) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.ShownMode(), TfrmOpponents::Mode::kSolo);
  EXPECT_EQ(d.windowTitle(), "Puppets");
  EXPECT_EQ(d.Label11->text(), "Pemry's Reviva Version 1.0");
  EXPECT_EQ(Items(d.Location), (std::vector<std::string>{"Back Porch", "Lunaford"}));
  EXPECT_EQ(Current(d.Location), "Lunaford");
  // Six plug-ins are installed but five are listed, since plaUmbrix.dll has no display name.
  const std::vector<std::string> characters = {"Bem", "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"};
  for (QComboBox* box : {d.Name0, d.Name1, d.Name2}) EXPECT_EQ(Items(box), characters);
  // The file list runs parallel to the names, one entry for each item of the box.
  EXPECT_EQ(d.PlaFile0.size(), characters.size());
  EXPECT_EQ(Current(d.Name0), "Tov");
  EXPECT_EQ(Current(d.Name1), "Rix");
  EXPECT_EQ(Current(d.Name2), "Bem");
  EXPECT_EQ(Items(d.Skill0), (std::vector<std::string>{"Stupid!", "Beginner", "Average", "Expert"}));
  EXPECT_EQ(Current(d.Skill0), "Expert");
  EXPECT_EQ(Current(d.Skill1), "Average");
  EXPECT_EQ(Items(d.Style1), (std::vector<std::string>{"Conservative", "Average", "Aggressive"}));
  EXPECT_EQ(Current(d.Style1), "Aggressive");
  EXPECT_EQ(Current(d.Style2), "Average");
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(d.Portrait(p).size(), QSize(160, 100));
    // A centre pixel that differs from the window colour shows that a portrait was really painted.
    EXPECT_NE(d.Portrait(p).pixelColor(80, 50), d.palette().color(QPalette::Window)) << p;
  }
  EXPECT_NE(d.Portrait(0), d.Portrait(1));
  for (QComboBox* box : {d.Name0, d.Skill1, d.Style2, d.Location}) EXPECT_TRUE(box->isEnabled());
}

TEST_F(SoloOpponentsTest, AChangedCharacterGreetsOnceAndShowsItsPortrait) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  // Kept from before the change, to prove that the portrait is replaced.
  const QImage tov = d.Portrait(0);
  Choose(d.Name0, "Rix");
  d.Name0Change();
  EXPECT_EQ(puppets->greetings.size(), 1u);
  EXPECT_EQ(d.Portrait(0), d.Portrait(1));  // Rix's, as Across shows it
  EXPECT_NE(d.Portrait(0), tov);
  d.Name0Change();  // the same entry again
  EXPECT_EQ(puppets->greetings.size(), 1u);
  EXPECT_TRUE(told.messages.empty());
  // Nothing at the table has changed yet.
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "plaRix.dll", "plaBem.dll"}));
}

TEST_F(SoloOpponentsTest, OkPutsTheCharactersInTheSeatsAndKeepsTheSettings) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  Choose(d.Name0, "Glimmet Gal");
  d.Name0Change();
  Choose(d.Name2, "Tov");
  d.Name2Change();
  // Index 0 is saved as 1 and index 2 as 3, because the saved numbers start at 1. Row 1 is seat 3
  // and row 2 is seat 4.
  d.Skill1->setCurrentIndex(0);
  d.Style2->setCurrentIndex(2);
  Choose(d.Location, "Back Porch");
  d.OkButton->click();

  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaGlimmet_Gal.dll", "plaRix.dll", "plaTov.dll"}));
  EXPECT_EQ(puppets->players.GetPuppet(2).displayName, "Glimmet Gal");
  // Seat 2's skill and seat 3's style were not touched in the dialog and must come through OK
  // unchanged.
  EXPECT_EQ(gSavedOpponents.skill[2], 4);
  EXPECT_EQ(gSavedOpponents.skill[3], 1);
  EXPECT_EQ(gSavedOpponents.style[3], 3);
  EXPECT_EQ(gSavedOpponents.style[4], 3);
  EXPECT_EQ(gOpponents, gSavedOpponents);
  ASSERT_FALSE(ai.styles.empty());
  // The computer players have to receive the settings now in force, not those from before OK.
  EXPECT_EQ(ai.styles.back(), gOpponents);
  EXPECT_EQ(puppets->switches, (std::vector<std::string>{"locBack_Porch.dll"}));
  EXPECT_GE(puppets->menuUpdates, 1);
  // The depth has to be back at 0 once OK is done.
  EXPECT_EQ(gPlugInUpdateDepth, 0);
}

TEST_F(SoloOpponentsTest, APictureCharacterIsChosenLikeAnyOther) {
  // The folder is copied after SetUp has already read the lists, so FormShow has to pick up the
  // new character by itself.
  const std::filesystem::path sam = std::filesystem::path(data.Path()) / "Plug Ins" / "HF Sam";
  std::filesystem::create_directories(sam);
  std::filesystem::copy(std::filesystem::path(REVIVA_RUN_DIR) / "Plug Ins" / "HF Sam", sam,
                        std::filesystem::copy_options::recursive);
  TfrmOpponents& d = Dialog();
  d.FormShow();
  EXPECT_EQ(Items(d.Name1), (std::vector<std::string>{"HF Sam", "Bem", "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"}));
  EXPECT_EQ(Current(d.Name1), "Rix");
  Choose(d.Name1, "HF Sam");
  d.Name1Change();
  EXPECT_NE(d.Portrait(1).pixelColor(80, 50), d.palette().color(QPalette::Window));
  d.OkButton->click();
  // The seat stores the folder with a backslash, whatever separator the file system path above
  // uses.
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "Plug Ins\\HF Sam", "plaBem.dll"}));
  // The list shows the folder's name, while the loaded character reports its own display name.
  EXPECT_EQ(puppets->players.GetPuppet(3).displayName, "Sam");
  EXPECT_TRUE(told.messages.empty());
  // Shown again, the seat's picture character is the one selected.
  d.FormShow();
  EXPECT_EQ(Current(d.Name1), "HF Sam");
}

TEST_F(SoloOpponentsTest, CancelLeavesSeatsSettingsAndLocationAsTheyWere) {
  TfrmOpponents& d = Dialog();
  // Copied before FormShow, so a change made by merely showing the dialog would be caught too.
  const OpponentSettings saved = gSavedOpponents;
  const OpponentSettings inForce = gOpponents;
  d.FormShow();
  Choose(d.Name0, "Bem");
  d.Name0Change();
  d.Skill0->setCurrentIndex(0);
  Choose(d.Location, "Back Porch");
  d.CancelButton->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "plaRix.dll", "plaBem.dll"}));
  EXPECT_EQ(gSavedOpponents, saved);
  EXPECT_EQ(gOpponents, inForce);
  EXPECT_TRUE(puppets->switches.empty());
  // Cancel must not pass any settings on, not even unchanged ones.
  EXPECT_TRUE(ai.styles.empty());
}

// A seat can hold a character the lists leave out (the stand-in has no display name).
TEST_F(SoloOpponentsTest, ASeatWhoseCharacterIsNotListedKeepsItOnOk) {
  ASSERT_FALSE(puppets->players.LoadPlayerPlugin(3, "plaUmbrix.dll"));
  TfrmOpponents& d = Dialog();
  d.FormShow();
  // With no matching entry nothing is selected. OK has to read -1 as keeping the seat's character
  // and still save the row's new skill, index 1 as 2.
  EXPECT_EQ(d.Name1->currentIndex(), -1);
  d.Skill1->setCurrentIndex(1);
  d.OkButton->click();
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "plaUmbrix.dll", "plaBem.dll"}));
  EXPECT_EQ(gSavedOpponents.skill[3], 2);
}

TEST_F(SoloOpponentsTest, TheAddPlayerMenuListsTheNamedCharacters) {
  QMenu menu;
  // The leftover entry must disappear, which shows that the menu is emptied before it is filled.
  menu.addAction("stale");
  TfrmOpponents::BuildAddPlayerMenu(menu, puppets->plugIns);
  std::vector<std::string> items;
  for (const QAction* action : menu.actions()) items.push_back(action->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"Bem", "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"}));
}

// Answers the host's questions as the test says.
class AnsweringShell : public ShellLog {
 public:
  // Answers are used up from the front, one for each question, and yes is given once none are
  // left. A test that expects no question therefore checks confirms, since an unexpected one would
  // simply be agreed to.
  bool AskConfirm(const std::string& text) override {
    confirms.push_back(text);
    const bool answer = answers.empty() || answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
  std::vector<bool> answers;
  std::vector<std::string> confirms;
};

class HostOpponentsTest : public SessionTest {
 protected:
  void SetUp() override {
    data.Install(kAllPlayerPlugIns);
    puppets.emplace(data.Path());
    HostTable();
    ann = &Join("Ann");
    bob = &Join("Bob");
    // Joining travels as messages, so the test pumps until the host counts itself, Ann and Bob.
    ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 3; }));
    // The tests start with no game running; the one that needs a game sets the state itself.
    ASSERT_EQ(gGameState, kStateNetWaiting);
  }
  TfrmOpponents& Dialog() { return *puppets->dialog; }
  int Index(const char* name) {
    for (int i = 0; i < gNetPlayerCount; ++i) {
      if (GetNetPlayerName(i) == name) return i;
    }
    return -1;
  }

  DataFolder data;
  ToldMessages told;
  AnsweringShell answering;
  // Declared after the shell it refers to, so it is destroyed before that shell.
  reviva::ScopedInstall<NetSessionShell> answeringInstalled{NetSessionShellSeam(), answering};
  RecordingComputerPlayers ai;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> aiInstalled{ComputerPlayersSeam(), ai};
  std::optional<Puppets> puppets;
  reviva::netsprocket::Game* ann = nullptr;
  reviva::netsprocket::Game* bob = nullptr;
};

TEST_F(HostOpponentsTest, EachSeatOffersNobodyThePeopleAtTheTableOrAComputer) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.ShownMode(), TfrmOpponents::Mode::kHost);
  const std::vector<std::string> items = {"None", "---",         "Ann",         "Bob", "---",
                                          "Bem",  "Glimmet Gal", "Glimmet Guy", "Rix", "Tov"};
  for (QComboBox* box : {d.Name0, d.Name1, d.Name2}) EXPECT_EQ(Items(box), items);
  // The separators and the people take up places in the file list too, which keeps its indexes in
  // step with the box.
  EXPECT_EQ(d.PlaFile2.size(), items.size());
  EXPECT_EQ(Current(d.Name0), "Ann");
  EXPECT_EQ(Current(d.Name1), "Bob");
  EXPECT_EQ(Current(d.Name2), "None");
  // A person has no skill to set, so the row offers the single word and is disabled. The empty
  // seat's row is disabled as well.
  EXPECT_EQ(Items(d.Skill0), (std::vector<std::string>{"Human"}));
  EXPECT_FALSE(d.Skill0->isEnabled());
  EXPECT_FALSE(d.Style2->isEnabled());
  // "---" chooses nobody.
  d.Name2->setCurrentIndex(4);
  d.Name2Change();
  EXPECT_EQ(Current(d.Name2), "None");
  EXPECT_TRUE(puppets->greetings.empty());
  Choose(d.Name2, "Tov");
  d.Name2Change();
  EXPECT_EQ(puppets->greetings.size(), 1u);
  EXPECT_TRUE(d.Skill2->isEnabled());
  EXPECT_EQ(Items(d.Skill2).size(), 4u);
}

TEST_F(HostOpponentsTest, OkSeatsAComputerAndSendsTheNewTable) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  Choose(d.Name2, "Tov");
  d.Name2Change();
  d.Skill2->setCurrentIndex(0);
  // The argument is the dialog's row, not the seat: row 2 is seat 4, where the saved settings end
  // up.
  d.SkillChange(2);
  d.Style2->setCurrentIndex(2);
  d.StyleChange(2);
  d.OkButton->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(told.messages.empty());
  EXPECT_TRUE(answering.confirms.empty());  // no game was running
  ASSERT_EQ(gNetPlayerCount, 4);
  EXPECT_EQ(GetNetPlayerName(0), "Hostess");
  EXPECT_EQ(GetNetPlayerName(1), "Ann");
  EXPECT_EQ(GetNetPlayerName(2), "Bob");
  // The computer's id is minus its place at the table counted from 1, so index 3 gets -4.
  EXPECT_EQ(GetNetPlayerID(3), -4);
  EXPECT_EQ(GetNetPlayerName(3), "Tov");
  EXPECT_EQ(GetNetPlayerPuppet(3), "plaTov.dll");
  EXPECT_EQ(GetNetPlayerSkill(3), 1);
  EXPECT_EQ(GetNetPlayerStyle(3), 3);
  EXPECT_EQ(gSavedOpponents.skill[4], 1);
  EXPECT_EQ(gSavedOpponents.style[4], 3);
  // Read at Ann's end, so the test covers what a joined player really receives and not just the
  // host's own table.
  const auto list = ReceivePumping(*ann, kPlayerListMessage);
  ASSERT_TRUE(list);
  const auto& body = std::get<PlayerListBody>(list->body);
  EXPECT_EQ(body.reason, 2);
  EXPECT_EQ(body.count, 4u);
  EXPECT_EQ(body.players[3].character, "Tov");
}

TEST_F(HostOpponentsTest, TwoPeopleChangeSeats) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  // After this choice Bob stands in two rows until the next one is made. The check for duplicates
  // therefore has to wait for OK, or two people could not change places.
  Choose(d.Name0, "Bob");
  d.Name0Change();
  Choose(d.Name1, "Ann");
  d.Name1Change();
  d.OkButton->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ASSERT_EQ(gNetPlayerCount, 3);
  // Looked up by seat, so the test does not depend on the order of the network player list.
  EXPECT_EQ(GetNetPlayerName(SeatToNetPlayer(2)), "Bob");
  EXPECT_EQ(GetNetPlayerName(SeatToNetPlayer(3)), "Ann");
}

TEST_F(HostOpponentsTest, ARefusedCheckKeepsTheDialogOpenAndChangesNothing) {
  struct Case {
    const char* name;
    const char* left;
    const char* across;
    const char* right;
    std::vector<bool> answers;
    std::vector<std::string> told;
    std::vector<std::string> asked;
  };
  // Each row gives the three choices, the host's answers, the texts told and the questions asked.
  // The first two cases are refused outright and ask nothing; in the third the host answers no to
  // removing Bob.
  const Case cases[] = {
      {"a duplicate player", "Ann", "Ann", "None", {}, {kOnePositionText}, {}},
      {"an empty seat before a filled one", "Ann", "None", "Bob", {}, {kEmptyPositionsText}, {}},
      {"a player left out, kept", "Ann", "None", "None", {false}, {}, {NotAssignedText("Bob")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NetPlayerGlobals table = gNetPlayerGlobals;
    const OpponentSettings saved = gSavedOpponents;
    told.messages.clear();
    answering.confirms.clear();
    answering.answers = c.answers;
    TfrmOpponents& d = Dialog();
    // -1 is neither Accepted nor Rejected, so any closing of the dialog would show in the result.
    d.setResult(-1);
    // The same dialog serves every case. FormShow fills the rows from the table again, which
    // clears the choices of the case before.
    d.FormShow();
    // No change handlers are called here, so OK has to judge what the boxes hold at that moment.
    Choose(d.Name0, c.left);
    Choose(d.Name1, c.across);
    Choose(d.Name2, c.right);
    d.OkButton->click();
    EXPECT_EQ(d.result(), -1);  // still open
    EXPECT_EQ(told.messages, c.told);
    EXPECT_EQ(answering.confirms, c.asked);
    EXPECT_EQ(gNetPlayerGlobals, table);
    EXPECT_EQ(gSavedOpponents, saved);
  }
}

TEST_F(HostOpponentsTest, APlayerLeftOutIsRemovedWhenTheHostSaysSo) {
  TfrmOpponents& d = Dialog();
  d.FormShow();
  Choose(d.Name1, "None");
  // One yes for the one question about Bob, whose seat was set to None.
  answering.answers = {true};
  d.OkButton->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(answering.confirms, (std::vector<std::string>{NotAssignedText("Bob")}));
  ASSERT_EQ(gNetPlayerCount, 2);
  EXPECT_EQ(GetNetPlayerName(1), "Ann");
  // Bob himself must be told, besides being dropped from the host's list.
  EXPECT_TRUE(ReceivePumping(*bob, kPlayerRemoveMessage));
}

TEST_F(HostOpponentsTest, DuringAGameTheHostIsAskedBeforeTheRestart) {
  // Set by hand, because the dialog's question depends on the state and no cards need to be dealt.
  gGameState = kStateTrickPlay;
  TfrmOpponents& d = Dialog();
  d.FormShow();
  Choose(d.Name2, "Rix");
  answering.answers = {false};
  d.OkButton->click();
  EXPECT_EQ(answering.confirms, (std::vector<std::string>{kGameInProgressText}));
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_EQ(gNetPlayerCount, 3);
  EXPECT_EQ(gGameState, kStateTrickPlay);
  // Unchanged seats restart nothing, so nothing is asked.
  answering.confirms.clear();
  // Showing the dialog again drops the refused Rix and returns to the seats at the table.
  d.FormShow();
  d.OkButton->click();
  EXPECT_TRUE(answering.confirms.empty());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(gGameState, kStateTrickPlay);
}

TEST_F(HostOpponentsTest, CancelLeavesTheNetworkTableAndTheSettingsExactlyAsBefore) {
  // All three copies are taken before the dialog is shown, and both handlers and OK-only steps are
  // covered: choices, greetings and skill changes must stay inside the dialog until OK.
  const NetPlayerGlobals table = gNetPlayerGlobals;
  const OpponentSettings saved = gSavedOpponents;
  const OpponentSettings inForce = gOpponents;
  TfrmOpponents& d = Dialog();
  d.FormShow();
  Choose(d.Name0, "Bob");
  d.Name0Change();
  Choose(d.Name2, "Tov");
  d.Name2Change();
  d.Skill2->setCurrentIndex(3);
  d.SkillChange(2);
  d.CancelButton->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(gNetPlayerGlobals, table);
  EXPECT_EQ(gSavedOpponents, saved);
  EXPECT_EQ(gOpponents, inForce);
  // The solo characters loaded into the seats must not change either, although Tov was chosen for
  // row 2.
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "plaRix.dll", "plaBem.dll"}));
}

// A computer player whose character the list leaves out (the stand-in has no display name).
TEST_F(HostOpponentsTest, AComputerNotInTheListKeepsItsCharacter) {
  AddComputerPlayer("plaUmbrix.dll");
  ASSERT_EQ(gNetPlayerCount, 4);
  const NetPlayerGlobals table = gNetPlayerGlobals;
  TfrmOpponents& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.Name2->currentIndex(), -1);
  // The row counts as a computer's although no name is selected, so its skill can still be
  // changed.
  EXPECT_TRUE(d.Skill2->isEnabled());
  d.OkButton->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The whole table is compared, so an OK without changes must not rewrite the unlisted character,
  // its id or its settings.
  EXPECT_EQ(gNetPlayerGlobals, table);
  // A new skill keeps the character too.
  d.FormShow();
  d.Skill2->setCurrentIndex(0);
  d.SkillChange(2);
  d.OkButton->click();
  ASSERT_EQ(gNetPlayerCount, 4);
  // The character comes from the copy of the table taken earlier, because the box has no entry
  // that could supply it.
  EXPECT_EQ(GetNetPlayerPuppet(3), table.gNetPlayers[3].character);
  EXPECT_EQ(GetNetPlayerSkill(3), 1);
}

TEST_F(HostOpponentsTest, ANewcomerShowsInTheOpenDialogInHisSeat) {
  TfrmOpponents& d = Dialog();
  d.show();  // FormShow
  // A choice not yet confirmed, made in Ann's row so that the rebuilt list has something to lose.
  Choose(d.Name0, "Tov");
  d.Name0Change();
  Join("Cy");
  // The network table has to hold the newcomer before the dialog is told, since index 3 would not
  // exist otherwise.
  ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 4; }));
  d.HumanPlayerJoined(3);
  EXPECT_EQ(Items(d.Name2), (std::vector<std::string>{"None", "---", "Ann", "Bob", "Cy", "---", "Bem", "Glimmet Gal",
                                                      "Glimmet Guy", "Rix", "Tov"}));
  // Cy's entry moves Tov from index 9 to 10, so a selection kept by its number would now show Rix.
  EXPECT_EQ(Current(d.Name0), "Tov");  // the host's choice stays
  EXPECT_EQ(Current(d.Name1), "Bob");
  EXPECT_EQ(Current(d.Name2), "Cy");
  d.hide();
}

class JoinerOpponentsTest : public SessionTest {
 protected:
  void SetUp() override {
    data.Install(kAllPlayerPlugIns);
    puppets.emplace(data.Path());
    // The returned profile carries this player's network id in sender, which the list below needs
    // to mark the entry that is its own.
    const auto profile = JoinHostedTable("Joe");
    ASSERT_TRUE(profile);
    // The host, this player, and a computer player.
    PlayerListBody list;
    // Three entries are filled and the fourth place stays empty, so the tests see a computer, a
    // person and nobody in one table.
    list.count = 3;
    list.players[0].id = kNSpHostID;
    list.players[0].name = "Hostess";
    list.players[1].id = profile->sender;
    list.players[1].name = "Joe";
    list.players[2].id = -3;
    list.players[2].name = "Rix";
    list.players[2].character = "Rix";
    list.players[2].skill = 4;
    list.players[2].style = 1;
    list.players[2].ready = 1;
    for (auto& player : list.players) player.shortName = "X";
    ASSERT_EQ(Send(*host_, BuildPlayerListMessage(kNSpAllPlayers, list)), kNSpNoErr);
    // The list arrives by message, so SetUp waits for the count before any test shows the dialog.
    ASSERT_TRUE(PumpUntil([] { return gNetPlayerCount == 3; }));
  }
  void TearDown() override { TerminateNetworkGame(); }
  TfrmOpponents& Dialog() { return *puppets->dialog; }

  DataFolder data;
  ToldMessages told;
  RecordingComputerPlayers ai;
  reviva::ScopedInstall<ComputerPlayers, StandInComputerPlayers> aiInstalled{ComputerPlayersSeam(), ai};
  std::optional<Puppets> puppets;
};

TEST_F(JoinerOpponentsTest, TheSeatsAreShownReadOnlyButTheLocationCanChange) {
  const NetPlayerGlobals table = gNetPlayerGlobals;
  const OpponentSettings saved = gSavedOpponents;
  TfrmOpponents& d = Dialog();
  d.FormShow();
  EXPECT_EQ(d.ShownMode(), TfrmOpponents::Mode::kJoiner);
  // The rows are turned to this player's view, starting with the place after his own. He is at
  // index 1, so row 0 is index 2, Rix, row 1 is the empty index 3, and row 2 wraps round to index
  // 0, Hostess.
  EXPECT_EQ(Items(d.Name0), (std::vector<std::string>{"Rix"}));
  // Skill 4 and style 1 come from the host's list and not from this player's own saved settings.
  EXPECT_EQ(Current(d.Skill0), "Expert");
  EXPECT_EQ(Current(d.Style0), "Conservative");
  EXPECT_EQ(Items(d.Name1), (std::vector<std::string>{"None"}));
  EXPECT_EQ(Items(d.Name2), (std::vector<std::string>{"Hostess"}));
  EXPECT_EQ(Items(d.Skill2), (std::vector<std::string>{"Human"}));
  EXPECT_EQ(Items(d.Style2), (std::vector<std::string>{"Human"}));
  for (QComboBox* box : {d.Name0, d.Name1, d.Name2, d.Skill0, d.Skill1, d.Skill2, d.Style0, d.Style1, d.Style2})
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
  EXPECT_TRUE(d.Location->isEnabled());
  EXPECT_TRUE(d.OkButton->isEnabled());

  Choose(d.Location, "Back Porch");
  d.OkButton->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The location is each player's own choice, so OK switches it here while the table, the saved
  // settings and the loaded characters stay as they were.
  EXPECT_EQ(puppets->switches, (std::vector<std::string>{"locBack_Porch.dll"}));
  EXPECT_EQ(gNetPlayerGlobals, table);
  EXPECT_EQ(gSavedOpponents, saved);
  EXPECT_EQ(puppets->Files(), (std::vector<std::string>{"plaTov.dll", "plaRix.dll", "plaBem.dll"}));
}

}  // namespace
