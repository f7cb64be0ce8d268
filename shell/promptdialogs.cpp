#include "promptdialogs.h"

#include <QMessageBox>
#include <QPushButton>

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
  text.replace(text.find("%s"), 2, kTitle);
  return text;
}

}  // namespace

PromptDialogs::PromptDialogs(QWidget* owner)
    : owner_(owner),
      shotMoon_(std::make_unique<TfrmShotMoon>(owner)),
      results_(std::make_unique<TfrmResultsDialog>(owner)) {}

PromptDialogs::~PromptDialogs() = default;

void PromptDialogs::ShowMessage(const std::string& text) {
  QMessageBox::information(owner_, kTitle, FromWindows1252(text));
}

bool PromptDialogs::AskWelcome() {
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(WelcomeText()), QMessageBox::Yes | QMessageBox::No,
                  owner_);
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
  const auto answer = QMessageBox::question(owner_, kTitle, FromWindows1252(text), QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::Yes);
  return answer == QMessageBox::Yes;
}

int32_t PromptDialogs::AskShootMoonChoice() { return shotMoon_->exec(); }

int32_t PromptDialogs::ShowStatistics(const std::string& text) { return results_->Show(text); }
