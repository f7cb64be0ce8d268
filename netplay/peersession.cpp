/*
 * Moves the program between solo play and a network table, with the session state held in one
 * global struct. EnterNetworkGame binds a game, starts a new generation and has InitNetworkTable
 * build the waiting table; TerminateNetworkGame undoes this and returns to idle solo play. A
 * termination message from the network does not close the game itself: its handler sets
 * terminatePending and the pump's tick calls TerminateNetworkGame. InitNetworking has to come
 * first, because entering the lobby and closing a table do nothing while gNetworkAvailable is 0.
 */
#include "peersession.h"

#include "gameflow.h"
#include "joinrequest.h"
#include "macroman.h"
#include "netcharacters.h"
#include "netnotices.h"
#include "netplayers.h"
#include "netsessionshell.h"
#include "netsprocket.h"
#include "peerbuilders.h"
#include "peerreceive.h"
#include "resetfortests.h"
#include "scorepad.h"
#include "seatcharacters.h"
#include "sequencer.h"
#include "shellprompts.h"
#include "tableservice.h"
#include "tableview.h"
#include "wireformat.h"

// constinit makes the build fail unless the initial value is a constant, so the struct is ready
// before any dynamic initialiser reads it through the references in the header.
constinit NetSessionGlobals gNetSessionGlobals;

namespace {

const reviva::RegisterResetForTests kReset(ResetNetSession);

constexpr size_t kStatusTextMax = 255;

bool InitNetSprocket() {
  (void)NSpGetVersion();
  if (NSpInitialize(0, 0, 1024, kRevivaGameCode, 0) != kNSpNoErr) return false;
  // Reached only when the layer has started. The callback installed here runs outside the
  // interface thread.
  return NSpInstallJoinRequestHandler(JoinRequestProc, nullptr) == kNSpNoErr;
}

// The host's own record from the layer's information about player 1.
void FillHostRecord() {
  NSpPlayerInfoPtr info = nullptr;
  // On failure the record stays as ResetNetPlayers left it.
  if (NSpPlayer_GetInfo(gNetGame, kNSpHostID, &info) != kNSpNoErr || info == nullptr) return;
  NetSessionShell& shell = GetNetSessionShell();
  SetNetPlayerID(0, kNSpHostID);
  SetNetPlayerName(0, reviva::netplay::FromMacRoman(reviva::netsprocket::FromPascal(info->name, kNSpNameSlot)));
  SetNetPlayerAka(0, shell.MyInitials());
  SetNetPlayerPuppet(0, shell.MyPuppetFile());
  SetNetPlayerGender(0, uint8_t(shell.MyGender()));
  const auto ids = shell.MyPuppetIds();
  for (int position = 0; position < 3; ++position) SetNetPlayerPuppetId(0, position, ids[size_t(position)]);
  SetNetPlayerSkill(0, 0);
  SetNetPlayerStyle(0, 0);
  SetNetPlayerRatingPoints(0, 0);
  SetNetPlayerReady(0, 0);
  // Released last, because the name above is read out of info.
  NSpPlayer_ReleaseInfo(gNetGame, info);
}

// The messages still queued for the table that ends or is left behind go with it.
void ForgetTable() {
  // Raising the number stops a pump that is already running: one that began at generation 5 now
  // sees 6 and leaves its loop. Clearing the queue alone would not tell it that the table changed.
  ++gNetSessionGlobals.tableGeneration;
  ClearPeerReceiveQueue();
}

}  // namespace

// Assigning to the same object keeps the header's references, such as gNetGame, bound to its
// members. The generation returns to 0 as well.
void ResetNetSession() { gNetSessionGlobals = NetSessionGlobals(); }

void InitNetworking() {
  gNetGame = nullptr;
  gNetGameOnServer = 0;
  gNetPlayerCount = 0;
  gGameState = kStateIdle;
  frmNetCommon.terminatePending = 0;
  gNetworkAvailable = 1;
  const std::string ownCharacter = GetNetSessionShell().MyPuppetFile();
  for (int i = 0; i < kMaxNetPlayers; ++i) InitNetPlayer(i, ownCharacter);
  // The service session is not tried when the layer fails to start.
  const bool started = InitNetSprocket() && GetTableService().InitServerSession() == kNSpNoErr;
  gNetworkAvailable = started ? 1 : 0;
  // Must follow the line that stores the outcome, since SetLobbySounds does nothing while
  // gNetworkAvailable is 0.
  SetLobbySounds(GetNetSessionShell().SoundEffectsOn());
  PublishJoinMirrors();
}

void ShutdownNetworking() {
  // Comes before gNetworkAvailable is cleared; with the flag at 0 TerminateNetworkGame would
  // return without closing the game.
  TerminateNetworkGame();
  if (gNetworkAvailable) GetTableService().SignOffServer();
  gGameMode = kModeSolo;
  gNetGame = nullptr;
  gNetworkAvailable = 0;
  gNetPlayerCount = 0;
}

void HandleSessionEvent(NSpGameReference game, int32_t event) {
  // A null game or any other event, kSessionNothing included, is ignored.
  if (game == nullptr || (event != kSessionHosted && event != kSessionJoined)) return;
  EnterNetworkGame(game, event == kSessionHosted, true);
  GetNetSessionShell().ShowMainWindowToFront();
}

void EnterNetworkGame(NSpGameReference game, bool host, bool fromService) {
  NetSessionShell& shell = GetNetSessionShell();
  // One table at a time: an open one is left before the next is entered.
  if (gNetGame != nullptr && gNetGame != game) TerminateNetworkGame();
  shell.ClearChatHistory();
  if (shell.HideServerWhenHost()) GetTableService().HideLobbyWindow();
  gNetGame = game;
  gNetGameOnServer = fromService ? 1 : 0;
  gIsHost = host ? 1 : 0;
  // A joiner may not confirm the preferences while at the table; TerminateNetworkGame allows it
  // again.
  if (!host) shell.SetPreferencesOkAllowed(false);
  if (IsSignedOn()) GetTableService().EnableLobbyGameButtons(false);
  // A flag left over from an earlier table would make the next tick close this one.
  frmNetCommon.terminatePending = 0;
  ForgetTable();
  InitNetworkTable();
  PublishJoinMirrors();
}

void InitNetworkTable() {
  gNetPlayerCount = 1;
  gMyNetPlayerIndex = 0;
  gGameMode = kModeNetwork;
  gGameState = kStateNetWaiting;
  GetNetSessionShell().ClearNetPhotos();
  ResetNetPlayers();
  ClearHumansReady();
  // Has to follow ResetNetPlayers, which would otherwise undo the record. A joiner fills in no
  // record here.
  if (gIsHost) FillHostRecord();
  StartNetworkGame();
  RedrawTable();
}

void TerminateNetworkGame() {
  if (!gNetworkAvailable) return;
  // Rules and opponents are restored even when no game is open.
  gRules = gSavedRules;
  gOpponents = gSavedOpponents;
  if (gNetGame != nullptr) {
    frmNetCommon.terminatePending = 0;
    NSpGameReference game = gNetGame;
    // Nothing of this table is dispatched from here on, also not from a pump that runs inside
    // a dialog one of its handlers opened.
    ForgetTable();
    // Cleared before the game is closed, so a nested call finds no table and cannot close it
    // twice; the local copy still names the game to close.
    gNetGame = nullptr;
    gNetGameOnServer = 0;
    GetTableService().CloseHostedTable(game);
    if (IsSignedOn()) GetTableService().EnableLobbyGameButtons(true);
    GetNetSessionShell().ClearNetPhotos();
    ResetNetPlayers();
    gNetPlayerCount = 0;
    // Solo before the next game starts, so the idle table shows the player's own results.
    gGameMode = kModeSolo;
    StartNextGame(kStateIdle);
    GetShellPrompts().HideChatPanel();
    RefreshPlayerPlugins();
    GetSequencer().StopSequence();
    GetNetSessionShell().SetPreferencesOkAllowed(true);
  }
  GetNetSessionShell().HideChatWindow();
  PublishJoinMirrors();
}

void LeaveNetworkGame() {
  TerminateNetworkGame();
  if (IsSignedOn()) GetTableService().ShowLobbyWindow();
}

void LeaveNetworkSession() {
  if (!gNetworkAvailable || !ConfirmLeaveNetworkGame("leave it") || !IsSignedOn()) return;
  GetNetSessionShell().HideChatWindow();
  // A table that did not come from the service stays open; only the connection to the service
  // ends.
  if (gNetGameOnServer) TerminateNetworkGame();
  GetTableService().DisconnectServer();
}

void RestartNetworkGame() {
  GetSequencer().StopSequence();
  // The host's own table is reset when its copy of this message reaches HandleGameRestartMessage,
  // not here.
  NSHSendGameRestartMessage(gNetGame, kNSpAllPlayers);
}

bool ConfirmLeaveNetworkGame(const std::string& verb) {
  if (!IsNetworkGameInProgress()) return true;
  return GetNetSessionShell().AskConfirm("Caution: A network game is in progress, do you want to " + verb + "?");
}

void EmbarkNetworkGame() {
  if (!gNetworkAvailable) return;
  NetSessionShell& shell = GetNetSessionShell();
  if (!shell.PersonaAsked()) {
    // Recorded before the dialog opens, so the question comes once whatever the answer.
    shell.SetPersonaAsked();
    const std::string text =
        "Before playing a network game of Pemry's Reviva, would you like to customize your Network Persona?\n"
        "Your Network Persona determines how you appear to other network players.";
    if (shell.AskCustomizePersona(text)) shell.ShowIdentityPreferences();
  }
  if (IsSignedOn()) {
    GetTableService().ShowLobbyWindow();
  } else {
    GetTableService().SignOnServer(gNetGame == nullptr);
  }
}

// Stays true while terminatePending is set, until TerminateNetworkGame clears gNetGame.
bool IsInNetworkGame() { return gNetGame != nullptr; }
bool IsNetworkGameWithOthers() { return IsInNetworkGame() && gNetPlayerCount > 1; }
// The range 1 to 127 is the positive half of a signed byte; a state of 200 does not count as in
// progress.
bool IsNetworkGameInProgress() { return gGameMode == kModeNetwork && gGameState >= 1 && gGameState <= 127; }
bool IsSignedOn() { return gNetworkAvailable && GetTableService().IsLobbyOnline(); }
// gIsHost keeps its last value after a table closes, so it means something only together with
// IsInNetworkGame.
bool IsNetworkHost() { return IsInNetworkGame() && gIsHost; }
bool IsNetworkClient() { return IsInNetworkGame() && !gIsHost; }
bool IsSoloOrHost() { return !IsInNetworkGame() || gIsHost; }

// In solo play every seat is played here. At a network table a joiner gets false for a computer in
// seat 3, while the host gets true.
bool IsSeatPlayedHere(Seat seat) {
  if (!IsInNetworkGame() || seat == 1) return true;
  return gIsHost && IsComputerSeat(seat);
}

void ShowNetworkStatus(const std::string& text) {
  if (!text.empty()) GetTableView().UpdateStatusText(text);
}

void SetLobbySounds(bool on) {
  if (gNetworkAvailable) GetTableService().SetLobbySounds(on);
}

void ShowNetStatusText(const std::string& text) {
  // A text of 300 characters is cut to its first 255, and the cut text is what both displays get.
  // An empty text empties the buffer but leaves the table's status line as it was.
  frmNetCommon.statusText = text.substr(0, kStatusTextMax);
  ShowNetworkStatus(frmNetCommon.statusText);
  GetNetSessionShell().NetStatusShown(frmNetCommon.statusText);
}

std::string WithName(const std::string& format, const std::string& name) {
  std::string text = format;
  const size_t at = text.find("%#s");
  // Replaces the first placeholder only: "%#s has left" with "Ann" gives "Ann has left". The
  // inserted name is not searched again, and a format without the placeholder comes back
  // unchanged.
  if (at != std::string::npos) text.replace(at, 3, name);
  return text;
}

// The network game itself goes on, so the generation is not raised and messages queued behind the
// restart are still handled.
void HandleGameRestartMessage(NSpPlayerID sender) {
  if (gGameState == kStateIdle) return;
  ClearHumansReady();
  gGameState = kStateNetWaiting;
  StartNetworkGame();
  RedrawTable();
  ShowNetStatusText(
      WithName("%#s has restarted the game. Click anywhere when ready.", GetNetPlayerName(FindNetPlayer(sender))));
}

void HandleGameTerminatedMessage() {
  // Set before the notice below opens, so a pump running beneath that dialog dispatches nothing
  // more from this table.
  frmNetCommon.terminatePending = 1;
  GetNetSessionShell().ClearNetPhotos();
  ResetNetPlayers();
  gNetPlayerCount = 0;
  // The host's own termination notice follows the table's end; decide while the game is known.
  const bool host = IsNetworkHost();
  StartNextGame(kStateIdle);
  GetScorePad().UpdateScorePad();
  RedrawTable();
  if (IsSignedOn()) GetTableService().ShowLobbyWindow();
  GetNetNotices().ShowNotice(host ? "The game has been unexpectedly terminated. Are you still online?"
                                  : "The host has disappeared. This game is over.");
}

void HandleGameRulesMessage(const RulesRecord& rules) {
  if (IsNetworkHost()) return;
  // gSavedRules is not touched, so the player's own rules return when the table ends.
  gRules = rules;
  NetSessionShell& shell = GetNetSessionShell();
  bool show = false;
  // Both states are compared as signed bytes: 200 counts as -56 and ranks below 1.
  if (static_cast<int8_t>(gGameState) > static_cast<int8_t>(kStateNetWaiting)) {
    show = shell.AskYesNo("The rules have been changed.  Would you like to see the new rules?");
  } else if (shell.ShowRulesToJoiners()) {
    const auto answer = shell.AskYesNoDontAsk(
        "Would you like to see the rules for this game? (click Don't Ask to prevent this message in the future)");
    // Don't Ask switches the question off for later tables and, like No, leaves the rules closed
    // this time.
    if (answer == NetSessionShell::RulesAnswer::DontAsk) shell.ClearShowRulesToJoiners();
    show = answer == NetSessionShell::RulesAnswer::Yes;
  }
  if (show) shell.ShowRulesDialog();
}

void HandleLocationMessage(const LocationBody& location) {
  // The host ignores the message; a joiner follows it only if its own settings let the host change
  // the location.
  if (IsNetworkHost()) return;
  if (GetNetSessionShell().HostChangesLocation()) GetNetCharacters().ChangeLocationPlugInByName(location.name);
}
