#pragma once
// What a network table asks of the rest of the program: the player's identity and the
// preferences it reads, the questions it asks, the main window's parts it shows or hides, the
// Opponents dialog it keeps up to date and the photos it holds. The base class is a program
// without a screen: default identity, no preferences set, every question answered by its
// default, nothing shown.
#include <array>
#include <cstdint>
#include <string>

#include "nsptypes.h"
#include "seam.h"

class NetSessionShell {
 public:
  virtual ~NetSessionShell() = default;

  // The player's identity.
  virtual std::string MyInitials() { return "ABC"; }
  virtual std::string MyPuppetFile() { return "plaBem.dll"; }
  virtual uint32_t MyGender() { return 1; }
  // The three picture numbers of the player's own character (0 each for a plug-in).
  virtual std::array<uint32_t, 3> MyPuppetIds() { return {0, 0, 0}; }

  // Preferences.
  virtual bool HideServerWhenHost() { return false; }
  virtual bool ShowRulesToJoiners() { return false; }
  virtual void ClearShowRulesToJoiners() {}
  virtual bool HostChangesLocation() { return false; }
  virtual uint16_t LocationWord() { return 0; }
  virtual bool PersonaAsked() { return true; }
  virtual void SetPersonaAsked() {}
  virtual bool SoundEffectsOn() { return false; }
  // Chat lines show in speech bubbles; the characters speak aloud.
  virtual bool ShowBubbles() { return false; }
  virtual bool TalkingPuppets() { return false; }

  // Questions, each a confirmation dialog over the main window.
  // OK and Cancel: true for OK.
  virtual bool AskConfirm(const std::string& /*text*/) { return true; }
  // Yes and No: true for Yes.
  virtual bool AskYesNo(const std::string& /*text*/) { return false; }
  enum class RulesAnswer { Yes, No, DontAsk };
  // Yes, No and "Don't Ask".
  virtual RulesAnswer AskYesNoDontAsk(const std::string& /*text*/) { return RulesAnswer::No; }
  // The network-persona question: true for "Customize".
  virtual bool AskCustomizePersona(const std::string& /*text*/) { return false; }
  // The Rules dialog, read-only for a joiner: shown modally, or refreshed when it is open.
  virtual void ShowRulesDialog() {}
  // The Preferences dialog at its Identity page, modally.
  virtual void ShowIdentityPreferences() {}

  // The main window.
  virtual void ShowMainWindowToFront() {}
  virtual void ClearChatHistory() {}
  // A chat line appended to the main window's history and to the chat window's.
  virtual void AddChatLine(const std::string& /*line*/) {}
  virtual void HideChatWindow() {}
  virtual void SetPreferencesOkAllowed(bool /*allowed*/) {}
  // The session's status text, as it is put on the table's status line.
  virtual void NetStatusShown(const std::string& /*text*/) {}

  // The Opponents dialog learns of the table's changes.
  virtual void HumanPlayerJoined(int /*index*/) {}
  virtual void PlayerProfileChanged(int /*index*/) {}
  virtual void PlayerListChanged() {}
  virtual void HumanPlayerDropped(int /*index*/) {}

  // The photos received from the other players, by player.
  virtual void ClearNetPhotos() {}
  virtual void AddNetPhotoSlot(NSpPlayerID /*id*/) {}
  virtual void RemoveNetPhotoSlot(NSpPlayerID /*id*/) {}
  // The player's own picture to that player (kNSpAllPlayers: to all); nothing without one.
  virtual void SendOwnPhoto(NSpPlayerID /*to*/) {}
};

reviva::Seam<NetSessionShell>& NetSessionShellSeam();
inline NetSessionShell& GetNetSessionShell() { return NetSessionShellSeam().Get(); }
