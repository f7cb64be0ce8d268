/*
 * Asks the player questions and shows messages in modal boxes, turning each answer into a bool or
 * a result code. Simple questions build a message box on the stack for one use, while the
 * shoot-the-moon and results dialogs are created on first use and kept for later calls. Texts held
 * as std::string pass through FromWindows1252 before Qt shows them.
 */
#include "promptdialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "frmshotmoon.h"
#include "resultsdialog.h"
#include "tabletext.h"

namespace {

constexpr const char* kTitle = "Pemry's Reviva";

constexpr const char* kWelcomeText =
    "Welcome to %s!  Because this is the first time you are playing, would you like to configure "
    "your opponents now? You can always change this setting later with the Puppets option in the "
    "Game menu.";

std::string WelcomeText() {
  std::string text = kWelcomeText;
  // The 2 is the length of the "%s" mark; the text must keep that mark, because replace throws
  // when find comes back empty-handed.
  text.replace(text.find("%s"), 2, kTitle);
  return text;
}

void CentreOnScreen(QWidget& box, QWidget* owner) {
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // Sized before placing, since the move below depends on the final width and height: a box 300
  // wide starts 150 left of the centre.
  box.adjustSize();
  const QRect area = screen->availableGeometry();
  box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
}

}  // namespace

PromptDialogs::PromptDialogs(QWidget* owner) : owner_(owner) {}

PromptDialogs::~PromptDialogs() = default;

void PromptDialogs::ShowMessage(const std::string& text) {
  QMessageBox::information(owner_, kTitle, FromWindows1252(text));
}

bool PromptDialogs::AskWelcome() {
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(WelcomeText()), QMessageBox::Yes | QMessageBox::No,
                  owner_);
  // Only the label changes; the button still reports No, so the comparison below holds. Closing
  // the box with Escape also counts as No.
  box.button(QMessageBox::No)->setText("No thanks");
  return box.exec() == QMessageBox::Yes;
}

bool PromptDialogs::AskPlayGame() {
  QMessageBox box(QMessageBox::Question, kTitle, "Shall we play a game?", QMessageBox::Ok | QMessageBox::Cancel,
                  owner_);
  box.button(QMessageBox::Ok)->setText("Play");
  return box.exec() == QMessageBox::Ok;
}

bool PromptDialogs::AskRunFullScreen(const std::string& text) {
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(text), QMessageBox::Yes | QMessageBox::No, owner_);
  // Pressing Enter straight away accepts full screen.
  box.setDefaultButton(QMessageBox::Yes);
  // Asked at start-up, before the main window has its place: over it, the box would stand
  // wherever the window is made.
  CentreOnScreen(box, owner_);
  return box.exec() == QMessageBox::Yes;
}

TfrmShotMoon& PromptDialogs::ShotMoon() {
  // Built once and reused, so the returned reference stays good between calls.
  if (!shotMoon_) shotMoon_ = std::make_unique<TfrmShotMoon>(owner_);
  return *shotMoon_;
}

int32_t PromptDialogs::AskShootMoonChoice() { return ShotMoon().exec(); }

TfrmResultsDialog& PromptDialogs::Results() {
  if (!results_) results_ = std::make_unique<TfrmResultsDialog>(owner_);
  return *results_;
}

int32_t PromptDialogs::ShowStatistics(const std::string& text) { return Results().Show(text); }
