/*
 * Drives the rules dialog through its controls and checks what it shows and what it stores. A test
 * puts a record into the dialog's rules and calls FormShow, which loads the controls; it then
 * changes controls and answers with Ok or Cancel. The outcome is read from the saved rules, the
 * rules in force and the records handed to the network double. FormShow has to follow a new
 * record, or the controls still show the old one. Tests of ShowRulesDialog run it modally and
 * answer from a timer.
 */
#include "frmgamerules.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <array>
#include <memory>

#include "gamestate.h"
#include "help.h"
#include "resetfortests.h"
#include "rulesnetwork.h"
#include "testapplication.h"

namespace {

// Stands in for the network side. With decides true the dialog belongs to a solo player or host,
// with false to a joiner who may only look. Sent records are kept as copies, so a test can check
// their number as well as their content.
class RecordingRulesNetwork : public RulesNetwork {
 public:
  bool IsSoloOrHost() override { return decides; }
  void SendRules(const RulesRecord& rules) override { sent.push_back(rules); }
  bool decides = true;
  std::vector<RulesRecord> sent;
};

class RulesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is constructed, so the dialog is
    // made here and not as a plain member.
    EnsureTestApplication();
    dialog_ = std::make_unique<Tfrmgamerules>();
  }
  void TearDown() override { dialog_.reset(); }

  // The order of this list is shared: Ticks, SetTicks, the captions, the tab order and the flags
  // given to Rules all count the boxes this way. A box that moves here has to move in those tables
  // too.
  std::vector<QCheckBox*> Boxes() const {
    return {dialog_->jackPenalty,   dialog_->queenBonus,       dialog_->noTricksPenalty, dialog_->passing,
            dialog_->twoClubsLeads, dialog_->mustLeadTwoClubs, dialog_->bleedFirstTrick, dialog_->queenIsHeart};
  }
  std::vector<bool> Ticks() const {
    std::vector<bool> ticks;
    for (QCheckBox* box : Boxes()) ticks.push_back(box->isChecked());
    return ticks;
  }
  void SetTicks(const std::vector<bool>& ticks) {
    const auto boxes = Boxes();
    // setChecked works on a disabled box and emits toggled but not clicked. Tests that need the
    // reaction to a user's click call click() instead. The list must hold eight values, as the
    // index is not checked.
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(ticks[i]);
  }

  reviva::ResetForTestsScope fresh_;
  RecordingRulesNetwork network_;
  reviva::ScopedInstall<RulesNetwork> networkInstalled_{RulesNetworkSeam(), network_};
  std::unique_ptr<Tfrmgamerules> dialog_;
};

// The flags are the values of the record, not the ticks: a 1 at the fifth or eighth place stands
// for an unticked box.
RulesRecord Rules(int32_t gameTo, int32_t handicap, std::array<uint8_t, 8> flags) {
  return RulesRecord{0,        gameTo,   handicap, flags[0], flags[1], flags[2],
                     flags[3], flags[4], flags[5], flags[6], flags[7]};
}

// A record, the items its lists show, and the ticks of the eight boxes in their order (the
// fifth and the eighth show the opposite of their flags).
struct Shown {
  RulesRecord rules;
  int gameToItem;
  int handicapItem;
  std::vector<bool> ticks;
};

// GoogleTest finds this by argument lookup and uses it to describe a parameter; otherwise it would
// fall back on a dump of bytes.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "gameTo " << s.rules.gameTo << " handicap " << s.rules.handicap;
}

class RulesShownTest : public RulesDialogTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(RulesShownTest, ControlsShowTheRecord) {
  const Shown shown = GetParam();
  dialog_->rules = shown.rules;
  // Called directly, so the controls can be checked without a window on the screen.
  dialog_->FormShow();
  EXPECT_EQ(dialog_->gameTo->currentIndex(), shown.gameToItem);
  EXPECT_EQ(dialog_->handicap->currentIndex(), shown.handicapItem);
  EXPECT_EQ(Ticks(), shown.ticks);
}

// In the row with 500 points and handicap 25 the lists stand at items 3 and 3, since (25 + 50) /
// 25 = 3. Its fifth flag is 0 and shows a tick, its eighth is 1 and shows none. Values outside the
// lists fall back to item 2, which is 100 points and no handicap.
INSTANTIATE_TEST_SUITE_P(
    Records, RulesShownTest,
    ::testing::Values(
        Shown{RulesRecord{}, 2, 2, {true, true, false, true, false, false, false, false}},
        Shown{Rules(50, -50, {0, 0, 0, 0, 0, 0, 0, 0}), 0, 0, {false, false, false, false, true, false, false, true}},
        Shown{Rules(75, -25, {1, 1, 1, 1, 1, 1, 1, 1}), 1, 1, {true, true, true, true, false, true, true, false}},
        Shown{Rules(500, 25, {0, 1, 0, 1, 0, 1, 0, 1}), 3, 3, {false, true, false, true, true, true, false, false}},
        Shown{Rules(1000, 50, {1, 0, 1, 0, 1, 0, 1, 0}), 4, 4, {true, false, true, false, false, false, true, true}},
        // Values the lists do not offer show the default items.
        Shown{Rules(250, 30, {1, 1, 0, 1, 1, 0, 0, 1}), 2, 2, {true, true, false, true, false, false, false, false}},
        Shown{Rules(0, -75, {1, 1, 0, 1, 1, 0, 0, 1}), 2, 2, {true, true, false, true, false, false, false, false}}));

// What the controls store on Ok: the list items, handicap = item x 25 - 50, the boxes with the
// two inverted ones inverted back.
struct Stored {
  int gameToItem;
  int handicapItem;
  std::vector<bool> ticks;
  RulesRecord expected;
};

void PrintTo(const Stored& s, std::ostream* os) {
  *os << "items " << s.gameToItem << "," << s.handicapItem << " -> " << s.expected.gameTo << "," << s.expected.handicap;
}

class RulesStoredTest : public RulesDialogTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(RulesStoredTest, OkStoresTheControls) {
  const Stored stored = GetParam();
  // Starts from the rules in force after a reset, so that whatever differs at Ok comes from the
  // controls set below.
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  dialog_->gameTo->setCurrentIndex(stored.gameToItem);
  dialog_->handicap->setCurrentIndex(stored.handicapItem);
  SetTicks(stored.ticks);
  dialog_->Button2Click();
  EXPECT_EQ(dialog_->result(), Tfrmgamerules::kOk);
  EXPECT_EQ(gSavedRules, stored.expected);
  EXPECT_EQ(gRules, stored.expected);
  EXPECT_EQ(network_.sent, std::vector<RulesRecord>{stored.expected});
}

// A row has to differ from the default rules, because Ok without a change stores and sends
// nothing. The third row keeps 100 points but sets handicap item 3, which is 3 x 25 - 50 = 25.
INSTANTIATE_TEST_SUITE_P(
    Controls, RulesStoredTest,
    ::testing::Values(
        Stored{
            0, 0, {false, false, false, false, false, false, false, false}, Rules(50, -50, {0, 0, 0, 0, 1, 0, 0, 1})},
        Stored{1, 1, {true, true, true, true, true, true, true, true}, Rules(75, -25, {1, 1, 1, 1, 0, 1, 1, 0})},
        Stored{2, 3, {true, true, false, true, true, false, false, false}, Rules(100, 25, {1, 1, 0, 1, 0, 0, 0, 1})},
        Stored{3, 4, {false, true, false, true, false, true, false, true}, Rules(500, 50, {0, 1, 0, 1, 1, 1, 0, 0})},
        Stored{4, 2, {true, false, true, false, false, false, true, true}, Rules(1000, 0, {1, 0, 1, 0, 1, 0, 1, 0})}));

TEST_F(RulesDialogTest, TextsListsAndTabOrder) {
  EXPECT_EQ(dialog_->windowTitle(), "Rules");
  EXPECT_EQ(dialog_->Button2->text(), "Ok");
  EXPECT_TRUE(dialog_->Button2->isDefault());
  EXPECT_EQ(dialog_->Button3->text(), "Cancel");
  EXPECT_EQ(dialog_->Button1->text(), "Help");
  const QStringList gameToItems{"50 points", "75 points", "100 points", "500 points", "1000 points"};
  const QStringList handicapItems{"-50 points", "-25 points", "None", "25 points", "50 points"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(dialog_->gameTo->itemText(i), gameToItems[i]);
    EXPECT_EQ(dialog_->handicap->itemText(i), handicapItems[i]);
  }
  EXPECT_EQ(dialog_->gameTo->count(), 5);
  EXPECT_EQ(dialog_->handicap->count(), 5);
  EXPECT_FALSE(dialog_->gameTo->isEditable());
  const QStringList captions{"Jack of Diamonds is -10 Points",
                             "Queen of Spades is 13 Points",
                             "Taking No Tricks is -5 Points",
                             "Allow passing",
                             "Rotate lead after each hand",
                             "Player with two of Clubs leads",
                             "Bleed on frst trick",
                             "Queen does not break hearts"};
  const auto boxes = Boxes();
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->text(), captions[int(i)]);

  std::vector<QWidget*> expected{dialog_->Button2, dialog_->Button3, dialog_->gameTo, dialog_->handicap};
  expected.insert(expected.end(), boxes.begin(), boxes.end());
  expected.push_back(dialog_->Button1);
  std::vector<QWidget*> chain;
  // The focus chain is a ring that also runs through widgets of no interest here, so the walk
  // collects just the expected ones. It ends back at Ok or once enough are found, and the
  // comparison then checks their order, with Help last.
  QWidget* at = dialog_->Button2;
  do {
    if (std::find(expected.begin(), expected.end(), at) != expected.end()) chain.push_back(at);
    at = at->nextInFocusChain();
  } while (at != dialog_->Button2 && chain.size() < expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(RulesDialogTest, SoloOkWithAChangeStoresBothRecordsAtOnce) {
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  // Passing is on by default, so one click turns it off and gives Ok a change to store.
  dialog_->passing->click();
  dialog_->Button2Click();
  EXPECT_EQ(gSavedRules.passing, 0);
  EXPECT_EQ(gRules.passing, 0);
  EXPECT_EQ(network_.sent.size(), 1u);
}

TEST_F(RulesDialogTest, OkWithoutAChangeTouchesNothing) {
  gSavedRules.gameTo = 500;  // differs from the rules in force, which alone are compared
  dialog_->rules = gRules;
  dialog_->FormShow();
  dialog_->Button2Click();
  EXPECT_EQ(dialog_->result(), Tfrmgamerules::kOk);
  // The 500 is still there, so Ok did not even copy the unchanged rules into the saved record.
  EXPECT_EQ(gSavedRules.gameTo, 500);
  EXPECT_EQ(gRules, RulesRecord{});
  EXPECT_TRUE(network_.sent.empty());
}

TEST_F(RulesDialogTest, HostSendsChangedRulesToTheTable) {
  network_.decides = true;
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  for (QWidget* control : std::initializer_list<QWidget*>{dialog_->gameTo, dialog_->handicap, dialog_->jackPenalty,
                                                          dialog_->queenIsHeart, dialog_->mustLeadTwoClubs}) {
    EXPECT_TRUE(control->isEnabled());
  }
  // Item 1 is -25 points. The host's Ok has to reach three places: the table, the rules in force
  // and his saved rules.
  dialog_->handicap->setCurrentIndex(1);
  dialog_->Button2Click();
  ASSERT_EQ(network_.sent.size(), 1u);
  EXPECT_EQ(network_.sent[0].handicap, -25);
  EXPECT_EQ(gRules.handicap, -25);
  EXPECT_EQ(gSavedRules.handicap, -25);
}

TEST_F(RulesDialogTest, JoinerSeesTheHostsRulesReadOnlyAndOkChangesNothing) {
  network_.decides = false;
  // The two records differ on purpose, so the checks can tell that a joiner is shown the rules in
  // force and not his own saved ones.
  gRules = Rules(500, 25, {0, 0, 1, 0, 0, 1, 1, 0});
  gSavedRules = RulesRecord{};
  // The timer fires once the modal loop inside ShowRulesDialog runs, so the lambda sees the open
  // dialog and closes it. Without the click at its end the call would not return.
  QTimer::singleShot(0, dialog_.get(), [this] {
    EXPECT_EQ(dialog_->rules, gRules);
    EXPECT_EQ(dialog_->gameTo->currentIndex(), 3);
    EXPECT_EQ(dialog_->handicap->currentText(), "25 points");
    for (QWidget* control : std::initializer_list<QWidget*>{dialog_->gameTo, dialog_->handicap}) {
      EXPECT_FALSE(control->isEnabled());
    }
    for (QCheckBox* box : Boxes()) EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    EXPECT_TRUE(dialog_->Button2->isEnabled());
    EXPECT_TRUE(dialog_->Button3->isEnabled());
    EXPECT_TRUE(dialog_->Button1->isEnabled());
    // The host's newer rules arrive while the dialog is open; the joiner's Ok must not undo them.
    gRules.gameTo = 1000;
    dialog_->Button2->click();
  });
  EXPECT_EQ(ShowRulesDialog(*dialog_), Tfrmgamerules::kOk);
  EXPECT_EQ(gRules.gameTo, 1000);
  EXPECT_EQ(gSavedRules, RulesRecord{});
  EXPECT_TRUE(network_.sent.empty());
}

TEST_F(RulesDialogTest, SoloDialogShowsThePlayersOwnRules) {
  // The reverse of the joiner's case: with decides true, the saved record is the one loaded,
  // although other rules are in force.
  gSavedRules = Rules(75, -50, {1, 0, 0, 1, 1, 0, 0, 1});
  gRules = RulesRecord{};
  QTimer::singleShot(0, dialog_.get(), [this] {
    EXPECT_EQ(dialog_->gameTo->currentText(), "75 points");
    EXPECT_EQ(dialog_->handicap->currentText(), "-50 points");
    EXPECT_TRUE(dialog_->gameTo->isEnabled());
    dialog_->Button3->click();
  });
  EXPECT_EQ(ShowRulesDialog(*dialog_), Tfrmgamerules::kCancel);
  EXPECT_EQ(dialog_->rules, gSavedRules);
}

TEST_F(RulesDialogTest, RotatingTheLeadDisablesTwoOfClubsAndStoresZero) {
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  ASSERT_FALSE(dialog_->twoClubsLeads->isChecked());
  EXPECT_TRUE(dialog_->mustLeadTwoClubs->isEnabled());
  // Ticking this box means that the lead rotates, so the flag becomes 0 and the two of clubs box
  // has no use. After three clicks the box is ticked, and Ok stores the 0.
  dialog_->twoClubsLeads->click();
  EXPECT_FALSE(dialog_->mustLeadTwoClubs->isEnabled());
  dialog_->twoClubsLeads->click();
  EXPECT_TRUE(dialog_->mustLeadTwoClubs->isEnabled());
  dialog_->twoClubsLeads->click();
  dialog_->Button2Click();
  EXPECT_EQ(gSavedRules.twoClubsLeads, 0);
  EXPECT_EQ(gRules.twoClubsLeads, 0);

  // Shown again with the lead rotating, the box starts disabled.
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  EXPECT_TRUE(dialog_->twoClubsLeads->isChecked());
  EXPECT_FALSE(dialog_->mustLeadTwoClubs->isEnabled());
}

TEST_F(RulesDialogTest, CancelAndEscapeStoreNothing) {
  dialog_->rules = gSavedRules;
  dialog_->FormShow();
  dialog_->passing->click();
  dialog_->Button3Click();
  EXPECT_EQ(dialog_->result(), Tfrmgamerules::kCancel);
  // QDialog answers the Escape key with reject(), so this call covers that way out as well.
  dialog_->reject();
  EXPECT_EQ(dialog_->result(), Tfrmgamerules::kCancel);
  EXPECT_EQ(gSavedRules, RulesRecord{});
  EXPECT_EQ(gRules, RulesRecord{});
  EXPECT_TRUE(network_.sent.empty());
}

TEST_F(RulesDialogTest, HelpOpensTheRulesTopic) {
  QTemporaryDir help;
  ASSERT_TRUE(QDir(help.path()).mkpath("pgs"));
  // The page is written under the name that HelpPage gives for the topic, because the help window
  // loads it from the folder set below. Closing the file first makes sure its content is on disk.
  const QString page = QDir(help.path()).filePath(reviva::HelpPage(Tfrmgamerules::kHelpTopic));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><body>Rules</body></html>");
  file.close();
  reviva::SetHelpFolder(help.path());
  std::vector<QString> alerts;
  reviva::SetHelpAlert([&alerts](QWidget*, const QString& text) { alerts.push_back(text); });

  dialog_->Button1Click();
  EXPECT_TRUE(alerts.empty());
  ASSERT_NE(reviva::HelpWindow(), nullptr);
  auto* browser = reviva::HelpWindow()->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->source().toLocalFile().endsWith(reviva::HelpPage(2)));
  // The window, the alert and the folder outlive the dialog, so they are put back by hand. The
  // alert holds a reference to the local alerts, and the folder is deleted with the QTemporaryDir.
  delete reviva::HelpWindow();
  reviva::SetHelpAlert(nullptr);
  reviva::SetHelpFolder(QString());
}

TEST_F(RulesDialogTest, TheMainWindowsInstanceIsTheLastOneMade) {
  EXPECT_EQ(frmgamerules, dialog_.get());
  // The global pointer follows the dialog's lifetime: the constructor sets it and the destructor
  // clears it, so it does not dangle.
  dialog_.reset();
  EXPECT_EQ(frmgamerules, nullptr);
}

}  // namespace
