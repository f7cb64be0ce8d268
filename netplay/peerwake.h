#pragma once
// A message for the table wakes the interface thread, so a card played on another machine
// shows at once rather than on the next tick of the 50 ms timer. The layer tells of each
// arriving message on its I/O thread, just before the message is queued; the wake must only
// post to the interface thread, which then pumps as the timer would.
#include <functional>

// Installs the layer's message hook with this wake (none uninstalls it). The wake runs once
// for a burst: it is not called again until the interface thread has taken the burst
// (PeerWakeTaken).
void InstallPeerMessageWake(std::function<void()> wake);
// The interface thread is about to pump: the next message wakes it again.
void PeerWakeTaken();
