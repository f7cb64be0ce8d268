/*
 * Decides whether a player may join the host's table. NetSprocket's callback collects the facts
 * from atomic mirrors and the layer's game info, DecideJoin judges them without touching shared
 * state, and the reason goes back to the joiner. A notice for the host is left under a mutex until
 * the interface side takes it. The mirrors are only as fresh as their last publishing, so a change
 * at the table must be followed by PublishJoinMirrors.
 */
#include "joinrequest.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "gamestate.h"
#include "macroman.h"
#include "netplayers.h"
#include "resetfortests.h"
#include "wireformat.h"

namespace {

std::atomic<uint8_t> gStateMirror{kStateIdle};
std::atomic<int> gHumansMirror{0};
std::atomic<int> gComputersMirror{0};

std::mutex gNoticeMutex;
std::optional<std::string> gPendingNotice;

const reviva::RegisterResetForTests kReset(ResetJoinRequests);

// Without a zero, find gives npos and the whole text is kept.
std::string UpToZero(const std::string& text) { return text.substr(0, text.find('\0')); }

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

bool SamePassword(const std::string& a, const std::string& b) {
  const std::string x = UpToZero(a);
  const std::string y = UpToZero(b);
  return x.size() == y.size() &&
         std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) { return FoldAscii(p) == FoldAscii(q); });
}

JoinDecision DecideJoin(const JoinFacts& facts) {
  JoinDecision decision;
  // State and seats are judged before the password, so a late joiner is announced to the host even
  // if his password is wrong, while a wrong password at an open table leaves no notice.
  if (facts.gameState != kStateNetWaiting || facts.seatsTaken >= kMaxNetPlayers) {
    decision.notice = "*** " + UpToZero(facts.joinerName) + " just attempted to join the game. ***";
    decision.reason = facts.gameState != kStateNetWaiting ? "Game in Progress" : "Game is Full";
    return decision;
  }
  // Without game info there is no password to compare with, so the joiner is refused.
  if (!facts.haveGameInfo || !SamePassword(facts.requestPassword, facts.gamePassword)) {
    decision.reason = "Invalid Password";
    return decision;
  }
  decision.accept = true;
  return decision;
}

JoinDecision JoinRequestHandler(NSpGameReference game, const NSpJoinRequestMessage& request) {
  using reviva::netsprocket::FromPascal;
  JoinFacts facts;
  facts.gameState = gStateMirror.load();
  facts.joinerName = reviva::netplay::FromMacRoman(FromPascal(request.name, kNSpNameSlot));
  facts.requestPassword = FromPascal(request.password, kNSpNameSlot);
  const int humans = gHumansMirror.load();
  const int computers = gComputersMirror.load();
  NSpGameInfo info;
  facts.haveGameInfo = NSpGame_GetInfo(game, &info) == kNSpNoErr;
  // The layer counts a player from the moment it admits him; the table only once his arrival
  // has been dispatched, and either may be behind the other.
  const int layerPlayers = facts.haveGameInfo ? int(info.currentPlayers) : 0;
  // The larger count is taken, not the sum, because both count the same people. With one computer,
  // two humans at the table and three in the layer, 1 + 3 makes 4 and the table is full.
  facts.seatsTaken = computers + std::max(humans, layerPlayers);
  if (facts.haveGameInfo) facts.gamePassword = FromPascal(info.password, kNSpNameSlot);
  return DecideJoin(facts);
}

bool JoinRequestProc(NSpGameReference game, NSpJoinRequestMessage* request, void* /*context*/, unsigned char* reason) {
  if (request == nullptr) return false;
  const JoinDecision decision = JoinRequestHandler(game, *request);
  if (!decision.notice.empty()) {
    std::lock_guard lock(gNoticeMutex);
    // One notice is kept: a second refusal before the first is taken replaces it.
    gPendingNotice = decision.notice;
  }
  if (reason != nullptr) reviva::netsprocket::ToPascal(decision.reason, reason, kNSpReasonSlot);
  return decision.accept;
}

void PublishJoinMirrors() {
  gStateMirror.store(gGameState);
  gHumansMirror.store(CountHumanNetPlayers());
  gComputersMirror.store(CountComputerNetPlayers());
}

void PublishHostingMirrors() {
  gStateMirror.store(kStateNetWaiting);
  // The one human is the host himself.
  gHumansMirror.store(1);
  gComputersMirror.store(0);
}

std::optional<std::string> TakePendingJoinNotice() {
  std::lock_guard lock(gNoticeMutex);
  std::optional<std::string> notice;
  // The swap hands over the text and leaves the shared notice empty, so it is given out once.
  notice.swap(gPendingNotice);
  return notice;
}

void ResetJoinRequests() {
  gStateMirror.store(kStateIdle);
  gHumansMirror.store(0);
  gComputersMirror.store(0);
  std::lock_guard lock(gNoticeMutex);
  gPendingNotice.reset();
}
