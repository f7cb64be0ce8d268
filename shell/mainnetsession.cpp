/*
 * Answers a network session's questions from the preference globals and turns its events into
 * dialogs, chat lines and updates of the open forms. Text arrives as Windows-1252 and is converted
 * just before it is shown or printed. A dialog opened here is wrapped in an OpenDialog, which
 * keeps the main window's hook inert until the dialog closes. In quiet mode the questions return a
 * fixed answer before any box is made, and notices, errors, status and chat lines are printed.
 */
#include "mainnetsession.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

#include "chathistory.h"
#include "chatpalette.h"
#include "frmgamerules.h"
#include "frmglimmets.h"
#include "frmopponents.h"
#include "frmsettings.h"
#include "jpegimage.h"
#include "netphotos.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "players.h"
#include "preferences.h"
#include "shellwindows.h"
#include "tabletext.h"

namespace {

constexpr const char* kTitle = "Pemry's Reviva";

// The hook takes no clicks or keys for the table while a question is open.
class OpenDialog {
 public:
  // Tied to the scope, so that EndModal follows BeginModal on every way out of the function, a
  // return from the middle included.
  explicit OpenDialog(ShellWindows& windows) : windows_(windows) { windows_.BeginModal(); }
  ~OpenDialog() { windows_.EndModal(); }
  // A copy would call EndModal a second time for one BeginModal.
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

 private:
  ShellWindows& windows_;
};

void Print(const char* kind, const std::string& text) {
  std::printf("%s: %s\n", kind, FromWindows1252(text).toUtf8().constData());
  // Standard output is usually buffered when it goes to a pipe; flushing lets a reading program
  // see each line at once.
  std::fflush(stdout);
}

}  // namespace

std::string MainNetSession::MyInitials() { return gMyInitials; }
std::string MainNetSession::MyPuppetFile() { return gMyPuppetFile; }
uint32_t MainNetSession::MyGender() { return gMyGender; }
bool MainNetSession::HideServerWhenHost() { return gHideServerWhenHost != 0; }
bool MainNetSession::ShowRulesToJoiners() { return gShowRulesToJoiners != 0; }
void MainNetSession::ClearShowRulesToJoiners() { gShowRulesToJoiners = 0; }
bool MainNetSession::HostChangesLocation() { return gHostChangesLocation != 0; }
uint16_t MainNetSession::LocationWord() { return uint16_t(gLocationWord); }
bool MainNetSession::PersonaAsked() { return gPersonaAsked != 0; }
void MainNetSession::SetPersonaAsked() { gPersonaAsked = 1; }
bool MainNetSession::SoundEffectsOn() { return gSoundEffects != 0; }
bool MainNetSession::ShowBubbles() { return gShowBubbles != 0; }
bool MainNetSession::TalkingPuppets() { return gTalkingPuppets != 0; }

bool MainNetSession::AskConfirm(const std::string& text) {
  // The one question whose quiet answer is yes; the others answer no.
  if (quiet_) return true;
  OpenDialog open(windows_);
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(text), QMessageBox::Ok | QMessageBox::Cancel, &owner_);
  return box.exec() == QMessageBox::Ok;
}

bool MainNetSession::AskYesNo(const std::string& text) {
  if (quiet_) return false;
  OpenDialog open(windows_);
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(text), QMessageBox::Yes | QMessageBox::No, &owner_);
  return box.exec() == QMessageBox::Yes;
}

NetSessionShell::RulesAnswer MainNetSession::AskYesNoDontAsk(const std::string& text) {
  if (quiet_) return RulesAnswer::No;
  OpenDialog open(windows_);
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(text), QMessageBox::Yes | QMessageBox::No, &owner_);
  QPushButton* dontAsk = box.addButton("Don't Ask", QMessageBox::RejectRole);
  const int result = box.exec();
  // The added button has no standard code, so the result of exec cannot identify it. The clicked
  // button is compared first, and only then is the result read as Yes or No.
  if (box.clickedButton() == dontAsk) return RulesAnswer::DontAsk;
  return result == QMessageBox::Yes ? RulesAnswer::Yes : RulesAnswer::No;
}

bool MainNetSession::AskCustomizePersona(const std::string& text) {
  if (quiet_) return false;
  OpenDialog open(windows_);
  QMessageBox box(QMessageBox::Question, kTitle, FromWindows1252(text), QMessageBox::Yes | QMessageBox::No, &owner_);
  // Only the labels change; the buttons keep their Yes and No codes, so the result is read as
  // usual.
  box.button(QMessageBox::Yes)->setText("Customize");
  box.button(QMessageBox::No)->setText("Nope!");
  return box.exec() == QMessageBox::Yes;
}

void MainNetSession::ShowRulesDialog() {
  if (frmgamerules == nullptr) return;
  // A dialog already open is given the current rules and filled again, and no second modal run is
  // started over it.
  if (frmgamerules->isVisible()) {
    frmgamerules->rules = gRules;
    frmgamerules->FormShow();
    return;
  }
  OpenDialog open(windows_);
  ::ShowRulesDialog(*frmgamerules);
}

void MainNetSession::ShowIdentityPreferences() {
  if (frmSettings == nullptr || quiet_) return;
  OpenDialog open(windows_);
  frmSettings->Execute(TfrmSettings::kIdentityPage);
}

void MainNetSession::ShowMainWindowToFront() {
  owner_.show();
  owner_.raise();
  owner_.activateWindow();
}

// Both histories are optional: the pointers stay null until SetChatHistories is called.
void MainNetSession::ClearChatHistory() {
  if (chatHistory_) chatHistory_->clear();
  if (palette_) palette_->ChatHistory->clear();
}

// The line goes to both histories whichever is visible, so the player can switch between panel and
// chat window without losing any.
void MainNetSession::AddChatLine(const std::string& line) {
  if (palette_) AddChatHistoryLine(*palette_->ChatHistory, line);
  if (chatHistory_) AddChatHistoryLine(*chatHistory_, line);
  if (quiet_) Print("chat", line);
}

void MainNetSession::NetStatusShown(const std::string& text) {
  if (quiet_) Print("status", text);
}

// Hides the window but leaves gChatPaletteShown alone; Tfrmmain::ShowTableChat goes by that flag
// when it next chooses between panel and window.
void MainNetSession::HideChatWindow() {
  if (palette_) palette_->hide();
}

void MainNetSession::SetPreferencesOkAllowed(bool allowed) {
  if (frmSettings) frmSettings->SetPreferencesOkAllowed(allowed);
}

// This and the three other player events go to the opponents form, and are dropped when there is
// none.
void MainNetSession::HumanPlayerJoined(int index) {
  if (frmOpponents) frmOpponents->HumanPlayerJoined(index);
}

void MainNetSession::PlayerProfileChanged(int index) {
  if (frmOpponents) frmOpponents->PlayerProfileChanged(index);
}

void MainNetSession::PlayerListChanged() {
  if (frmOpponents) frmOpponents->PlayerListChanged();
}

void MainNetSession::HumanPlayerDropped(int index) {
  if (frmOpponents) frmOpponents->HumanPlayerDropped(index);
}

void MainNetSession::ShowNotice(const std::string& text) {
  // Printed before an OpenDialog exists, so the hook stays active in quiet mode.
  if (quiet_) {
    Print("notice", text);
    return;
  }
  OpenDialog open(windows_);
  QMessageBox::information(&owner_, kTitle, FromWindows1252(text));
}

void MainNetSession::ShowErrorBox(const std::string& text) {
  if (quiet_) {
    Print("error", text);
    return;
  }
  OpenDialog open(windows_);
  // Has no parent, unlike the notice, so the box does not depend on the main window.
  QMessageBox::critical(nullptr, "Error", FromWindows1252(text));
}

bool MainNetSession::IsSoloOrHost() { return ::IsSoloOrHost(); }

// Outside a network game there is nobody to tell, and the call does nothing.
void MainNetSession::SendRules(const RulesRecord& rules) {
  if (IsInNetworkGame()) NSHSendRulesMessage(gNetGame, kNSpAllPlayers, rules);
}

void MainNetSession::ClearNetPhotos() { ::ClearNetPhotos(); }

void MainNetSession::AddNetPhotoSlot(NSpPlayerID id) { ::AddNetPhotoSlot(id); }

void MainNetSession::RemoveNetPhotoSlot(NSpPlayerID id) { ::RemoveNetPhotoSlot(id); }

// A message goes out even when no picture is selected or the encoding fails; it then carries a
// null pointer in place of the JPEG.
void MainNetSession::SendOwnPhoto(NSpPlayerID to) {
  if (!IsInNetworkGame()) return;
  const QImage picture = frmGlimmets ? frmGlimmets->SelectedPicture() : QImage();
  std::string error;
  const auto jpeg = picture.isNull() ? std::nullopt : reviva::jpeg::ImageToJpeg(picture, 75, &error);
  NSHSendNetPhotoMessage(gNetGame, to, jpeg ? &*jpeg : nullptr);
}

// One id for each of the three positions of the player's own puppet file, asked for seat 0. All
// three are 0 while the players form does not exist.
std::array<uint32_t, 3> MainNetSession::MyPuppetIds() {
  std::array<uint32_t, 3> ids = {0, 0, 0};
  if (!frmPlayers) return ids;
  for (int position = 0; position < 3; ++position)
    ids[size_t(position)] = frmPlayers->GetPuppetId(0, position, gMyPuppetFile);
  return ids;
}
