#pragma once
// The life of a network table on this machine: the network layer started with the program, a
// table handed over by whoever opened it (the online service, or the test entry) and entered,
// left, restarted or ended by termination, and the questions the rest of the program asks about
// it. Everything runs on the interface thread; only the join callback (joinrequest.h) does not.
#include <cstdint>
#include <string>

#include "cards.h"
#include "gamestate.h"
#include "nsptypes.h"
#include "peermessages.h"

constexpr uint32_t kRevivaGameCode = FourCharCode('H', 'V', 'T', 'R');
constexpr uint32_t kRevivaMaxPlayers = 4;

// What the service's handover says about the game it passes.
constexpr int32_t kSessionNothing = 1;
constexpr int32_t kSessionHosted = 2;
constexpr int32_t kSessionJoined = 3;

// The session's own state beside the globals.
struct TfrmNetCommon {
  // The table has ended (terminated, or this player removed); the next pump tick closes it.
  uint8_t terminatePending = 0;
  // The status text the handlers fill (at most 255 characters).
  std::string statusText;

  friend bool operator==(const TfrmNetCommon&, const TfrmNetCommon&) = default;
};

struct NetSessionGlobals {
  uint8_t gNetworkAvailable = 0;
  NSpGameReference gNetGame = nullptr;
  uint8_t gNetGameOnServer = 0;
  uint8_t gIsHost = 0;
  TfrmNetCommon frmNetCommon;
  // Grows whenever a table is entered or left, so a message queued for one table is never
  // handled at another.
  uint32_t tableGeneration = 0;

  friend bool operator==(const NetSessionGlobals&, const NetSessionGlobals&) = default;
};
extern NetSessionGlobals gNetSessionGlobals;
inline uint8_t& gNetworkAvailable = gNetSessionGlobals.gNetworkAvailable;
inline NSpGameReference& gNetGame = gNetSessionGlobals.gNetGame;
inline uint8_t& gNetGameOnServer = gNetSessionGlobals.gNetGameOnServer;
inline uint8_t& gIsHost = gNetSessionGlobals.gIsHost;
inline TfrmNetCommon& frmNetCommon = gNetSessionGlobals.frmNetCommon;

// Start-up: the layer and the service session; network play stays off when either fails.
void InitNetworking();
// The program's close.
void ShutdownNetworking();

// The service (or the test entry) hands over a game it opened: kSessionHosted or
// kSessionJoined.
void HandleSessionEvent(NSpGameReference game, int32_t event);
void EnterNetworkGame(NSpGameReference game, bool host, bool fromService);
void InitNetworkTable();

// Ends the table: the player's own rules and computer settings come back, the game is closed.
void TerminateNetworkGame();
void LeaveNetworkGame();
void LeaveNetworkSession();
// The host: GameRestart to everybody, itself included.
void RestartNetworkGame();
// verb "leave it" or "restart it": false when the player cancels.
bool ConfirmLeaveNetworkGame(const std::string& verb);
void EmbarkNetworkGame();

bool IsInNetworkGame();
bool IsNetworkGameWithOthers();
bool IsNetworkGameInProgress();
bool IsSignedOn();
bool IsNetworkHost();
bool IsNetworkClient();
bool IsSoloOrHost();
// The engine chooses this seat's cards here (seat 1, and the computers on the host).
bool IsSeatPlayedHere(Seat seat);
// A non-empty text becomes the table's status line.
void ShowNetworkStatus(const std::string& text);
void SetLobbySounds(bool on);

// The status text buffer filled and shown.
void ShowNetStatusText(const std::string& text);
// A status text with "%#s" filled with a name as plain text.
std::string WithName(const std::string& format, const std::string& name);

void HandleGameRestartMessage(NSpPlayerID sender);
void HandleGameTerminatedMessage();
void HandleGameRulesMessage(const RulesRecord& rules);
void HandleLocationMessage(const LocationBody& location);

// Back to the start of the program (tests).
void ResetNetSession();
