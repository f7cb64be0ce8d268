/*
 * Turns a burst of arriving network messages into one call of the installed wake: the posted flag
 * swallows repeats until PeerWakeTaken clears it, and the mutex guards the function itself.
 */
#include "peerwake.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "netsprocket.h"

namespace {

struct PeerWake {
  std::mutex mutex;
  std::function<void()> wake;
  std::atomic<bool> posted{false};
};

PeerWake& TheWake() {
  static PeerWake wake;
  return wake;
}

bool MessageArrived(NSpGameReference /*game*/, NSpMessageHeader* /*message*/, void* /*context*/) {
  PeerWake& w = TheWake();
  if (!w.posted.exchange(true)) {
    std::lock_guard lock(w.mutex);
    // Runs with the mutex held, so a wake that called InstallPeerMessageWake would deadlock.
    if (w.wake) w.wake();
  }
  return true;
}

}  // namespace

void InstallPeerMessageWake(std::function<void()> wake) {
  PeerWake& w = TheWake();
  const bool installing = static_cast<bool>(wake);
  {
    std::lock_guard lock(w.mutex);
    w.wake = std::move(wake);
  }
  w.posted = false;
  NSpInstallAsyncMessageHandler(installing ? MessageArrived : nullptr, nullptr);
}

void PeerWakeTaken() { TheWake().posted = false; }
