/*
 * Edits a copy of the rules and installs it only on Ok. ShowRulesDialog fills the record and runs
 * the dialog, the show event copies the record into the controls, and Ok reads them back, then
 * stores and sends the result if it differs from the rules in force. Whether this machine decides
 * the rules is asked when the record is chosen, when the controls are enabled and again on Ok,
 * because the answer can change while the dialog is open.
 */
#include "frmgamerules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <iterator>

#include "help.h"
#include "rulesnetwork.h"

Tfrmgamerules* frmgamerules = nullptr;

namespace {

// Parallel to kGameToItems: entry 3 is 500 here and "500 points" there, so the two lists and
// kDefaultGameToItem have to change together.
constexpr int32_t kGameToPoints[] = {50, 75, 100, 500, 1000};
constexpr const char* kGameToItems[] = {"50 points", "75 points", "100 points", "500 points", "1000 points"};
constexpr const char* kHandicapItems[] = {"-50 points", "-25 points", "None", "25 points", "50 points"};
constexpr int kDefaultGameToItem = 2;    // 100 points
constexpr int kDefaultHandicapItem = 2;  // None

// Item 0 gives -50, item 2 gives 0 and item 4 gives 50; the labels in kHandicapItems must keep to
// these steps of 25.
int HandicapOfItem(int item) { return item * 25 - 50; }

// A value the lists do not offer (rules sent by a host) shows the default item, so the dialog
// never opens without a selection.
int GameToItem(int32_t points) {
  for (int item = 0; item < int(std::size(kGameToPoints)); ++item) {
    if (kGameToPoints[item] == points) return item;
  }
  // A value of 200 matches no entry and shows "100 points"; an Ok that may edit then stores the
  // 100 shown.
  return kDefaultGameToItem;
}

int HandicapItem(int32_t points) {
  for (int item = 0; item < int(std::size(kHandicapItems)); ++item) {
    if (HandicapOfItem(item) == points) return item;
  }
  return kDefaultHandicapItem;
}

QComboBox* DropDownList(QWidget* parent, const char* name, const char* const* items, size_t count) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  for (size_t i = 0; i < count; ++i) list->addItem(QString::fromLatin1(items[i]));
  return list;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QFrame* Bevel(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// Compares field by field and leaves out reserved, so that field alone never counts as a change. A
// rule added to RulesRecord must be added here, or changing only that rule would not be installed
// or sent.
bool SameRules(const RulesRecord& a, const RulesRecord& b) {
  return a.gameTo == b.gameTo && a.handicap == b.handicap && a.jackPenalty == b.jackPenalty &&
         a.queenBonus == b.queenBonus && a.noTricksPenalty == b.noTricksPenalty && a.passing == b.passing &&
         a.twoClubsLeads == b.twoClubsLeads && a.mustLeadTwoClubs == b.mustLeadTwoClubs &&
         a.bleedFirstTrick == b.bleedFirstTrick && a.queenIsHeart == b.queenIsHeart;
}

}  // namespace

Tfrmgamerules::Tfrmgamerules(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmgamerules"));
  setWindowTitle(QStringLiteral("Rules"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Button2 = new QPushButton(QStringLiteral("Ok"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setDefault(true);
  Button3 = new QPushButton(QStringLiteral("Cancel"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  gameTo = DropDownList(this, "gameTo", kGameToItems, std::size(kGameToItems));
  handicap = DropDownList(this, "handicap", kHandicapItems, std::size(kHandicapItems));
  jackPenalty = CheckBox(this, "jackPenalty", "Jack of Diamonds is -10 Points");
  queenBonus = CheckBox(this, "queenBonus", "Queen of Spades is 13 Points");
  noTricksPenalty = CheckBox(this, "noTricksPenalty", "Taking No Tricks is -5 Points");
  passing = CheckBox(this, "passing", "Allow passing");
  twoClubsLeads = CheckBox(this, "twoClubsLeads", "Rotate lead after each hand");
  mustLeadTwoClubs = CheckBox(this, "mustLeadTwoClubs", "Player with two of Clubs leads");
  bleedFirstTrick = CheckBox(this, "bleedFirstTrick", "Bleed on frst trick");
  queenIsHeart = CheckBox(this, "queenIsHeart", "Queen does not break hearts");
  Button1 = new QPushButton(QStringLiteral("Help"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would take
  // over the Enter key. With this off, Enter means Ok even while Cancel or Help has the focus.
  for (QPushButton* button : {Button3, Button1}) button->setAutoDefault(false);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Game To:"), this), 0, 0);
  lists->addWidget(gameTo, 0, 1);
  lists->addWidget(new QLabel(QStringLiteral("Handicap:"), this), 1, 0);
  lists->addWidget(handicap, 1, 1);

  auto* boxes = new QVBoxLayout;
  for (QCheckBox* box : {jackPenalty, queenBonus, noTricksPenalty, passing, twoClubsLeads, mustLeadTwoClubs,
                         bleedFirstTrick, queenIsHeart}) {
    boxes->addWidget(box);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addStretch();
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(Bevel(this));
  layout->addLayout(boxes);
  layout->addWidget(Bevel(this));
  layout->addLayout(buttons);
  // Ties the window to the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* order[] = {Button2,         Button3,         gameTo,  handicap,      jackPenalty,
                      queenBonus,      noTricksPenalty, passing, twoClubsLeads, mustLeadTwoClubs,
                      bleedFirstTrick, queenIsHeart,    Button1};
  // Links each control to the one before it. Help comes last in the tab order although it stands
  // first in its row.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(twoClubsLeads, &QCheckBox::clicked, this, [this] { twoClubsLeadsClick(); });

  frmgamerules = this;
}

Tfrmgamerules::~Tfrmgamerules() {
  // Cleared only while it still points here, so destroying an older dialog does not drop a newer
  // one.
  if (frmgamerules == this) frmgamerules = nullptr;
}

void Tfrmgamerules::FormShow() {
  jackPenalty->setChecked(rules.jackPenalty != 0);
  queenBonus->setChecked(rules.queenBonus != 0);
  noTricksPenalty->setChecked(rules.noTricksPenalty != 0);
  passing->setChecked(rules.passing != 0);
  // Inverted, like queenIsHeart below: the captions state the opposite of the flag, so a stored 0
  // shows as a tick. Button2Click has to invert both again.
  twoClubsLeads->setChecked(rules.twoClubsLeads == 0);
  mustLeadTwoClubs->setChecked(rules.mustLeadTwoClubs != 0);
  bleedFirstTrick->setChecked(rules.bleedFirstTrick != 0);
  queenIsHeart->setChecked(rules.queenIsHeart == 0);
  gameTo->setCurrentIndex(GameToItem(rules.gameTo));
  handicap->setCurrentIndex(HandicapItem(rules.handicap));

  editable_ = GetRulesNetwork().IsSoloOrHost();
  for (QWidget* control : std::initializer_list<QWidget*>{gameTo, handicap, jackPenalty, queenBonus, noTricksPenalty,
                                                          passing, twoClubsLeads, bleedFirstTrick, queenIsHeart}) {
    control->setEnabled(editable_);
  }
  // Kept out of the loop because it also depends on the rotate box. It is set here because
  // setChecked does not emit clicked, so twoClubsLeadsClick has not run for the loaded value.
  mustLeadTwoClubs->setEnabled(editable_ && !twoClubsLeads->isChecked());
}

// Only the enabling changes; a greyed box keeps its tick, and Ok still stores it.
void Tfrmgamerules::twoClubsLeadsClick() { mustLeadTwoClubs->setEnabled(editable_ && !twoClubsLeads->isChecked()); }

void Tfrmgamerules::Button2Click() {
  // Only the player who decides the rules changes them: a joiner's record is the host's, and
  // the host may have sent newer rules while the dialog was open.
  if (editable_ && GetRulesNetwork().IsSoloOrHost()) {
    rules.reserved = 0;
    rules.jackPenalty = jackPenalty->isChecked() ? 1 : 0;
    rules.queenBonus = queenBonus->isChecked() ? 1 : 0;
    rules.noTricksPenalty = noTricksPenalty->isChecked() ? 1 : 0;
    rules.passing = passing->isChecked() ? 1 : 0;
    rules.twoClubsLeads = twoClubsLeads->isChecked() ? 0 : 1;
    rules.mustLeadTwoClubs = mustLeadTwoClubs->isChecked() ? 1 : 0;
    rules.bleedFirstTrick = bleedFirstTrick->isChecked() ? 1 : 0;
    rules.queenIsHeart = queenIsHeart->isChecked() ? 0 : 1;
    const int gameToItem = gameTo->currentIndex();
    // currentIndex is -1 without a selection; the check keeps it from indexing the table, and the
    // record then keeps its old value.
    if (gameToItem >= 0 && gameToItem < int(std::size(kGameToPoints))) rules.gameTo = kGameToPoints[gameToItem];
    const int handicapItem = handicap->currentIndex();
    if (handicapItem >= 0) rules.handicap = HandicapOfItem(handicapItem);

    // Compared with the rules in force, not with the saved rules the dialog was filled from. Ok
    // without an edit therefore still installs saved rules that differ from gRules, and sends
    // nothing when they are equal.
    if (!SameRules(rules, gRules)) {
      gSavedRules = rules;
      gRules = rules;
      GetRulesNetwork().SendRules(rules);
    }
  }
  done(kOk);
}

void Tfrmgamerules::Button3Click() { done(kCancel); }

void Tfrmgamerules::Button1Click() { ShowHelp(kHelpTopic, this); }

// QDialog's own reject would end with result 0; this override makes Escape and the close box
// return the same 2 as the Cancel button.
void Tfrmgamerules::reject() { done(kCancel); }

void Tfrmgamerules::showEvent(QShowEvent* event) {
  // Loads the controls before the dialog appears, so edits left over from a cancelled showing are
  // gone.
  FormShow();
  QDialog::showEvent(event);
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // rect() starts at 0,0, so its centre is half the dialog's size. On a 1920 by 1080 screen at the
  // origin, a 400 by 300 dialog moves to 760,390.
  if (screen) move(screen->geometry().center() - rect().center());
}

int ShowRulesDialog(Tfrmgamerules& dialog) {
  // A copy, so cancelling leaves both global records untouched.
  dialog.rules = GetRulesNetwork().IsSoloOrHost() ? gSavedRules : gRules;
  return dialog.exec();
}
