#pragma once
// The main window's side of a network table: the player's identity and preferences, the
// questions and notices as dialogs over the main window (its message hook inert meanwhile),
// the Preferences and Puppets dialogs kept up with the table, and the Rules dialog's view of
// who decides the rules. In quiet mode (the test entry's seat played by the computer) questions
// take their defaults and notices go to the standard output, so no dialog waits for a click.
#include "netnotices.h"
#include "netsessionshell.h"
#include "rulesnetwork.h"

class QPlainTextEdit;
class QWidget;
class ShellWindows;
class TfrmChatPalette;

class MainNetSession : public NetSessionShell, public NetNotices, public RulesNetwork {
 public:
  MainNetSession(QWidget& owner, ShellWindows& windows) : owner_(owner), windows_(windows) {}

  // The main window's chat history and the chat window.
  void SetChatHistories(QPlainTextEdit* history, TfrmChatPalette* palette) {
    chatHistory_ = history;
    palette_ = palette;
  }
  void SetQuiet(bool quiet) { quiet_ = quiet; }

  std::string MyInitials() override;
  std::string MyPuppetFile() override;
  std::array<uint32_t, 3> MyPuppetIds() override;
  uint32_t MyGender() override;
  bool HideServerWhenHost() override;
  bool ShowRulesToJoiners() override;
  void ClearShowRulesToJoiners() override;
  bool HostChangesLocation() override;
  uint16_t LocationWord() override;
  bool PersonaAsked() override;
  void SetPersonaAsked() override;
  bool SoundEffectsOn() override;
  bool ShowBubbles() override;
  bool TalkingPuppets() override;

  bool AskConfirm(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  RulesAnswer AskYesNoDontAsk(const std::string& text) override;
  bool AskCustomizePersona(const std::string& text) override;
  void ShowRulesDialog() override;
  void ShowIdentityPreferences() override;

  void ShowMainWindowToFront() override;
  void ClearChatHistory() override;
  void AddChatLine(const std::string& line) override;
  void HideChatWindow() override;
  void NetStatusShown(const std::string& text) override;
  void SetPreferencesOkAllowed(bool allowed) override;

  void HumanPlayerJoined(int index) override;
  void PlayerProfileChanged(int index) override;
  void PlayerListChanged() override;
  void HumanPlayerDropped(int index) override;

  void ShowNotice(const std::string& text) override;
  void ShowErrorBox(const std::string& text) override;

  void ClearNetPhotos() override;
  void AddNetPhotoSlot(NSpPlayerID id) override;
  void RemoveNetPhotoSlot(NSpPlayerID id) override;
  void SendOwnPhoto(NSpPlayerID to) override;

  bool IsSoloOrHost() override;
  void SendRules(const RulesRecord& rules) override;

 private:
  QWidget& owner_;
  ShellWindows& windows_;
  QPlainTextEdit* chatHistory_ = nullptr;
  TfrmChatPalette* palette_ = nullptr;
  bool quiet_ = false;
};
