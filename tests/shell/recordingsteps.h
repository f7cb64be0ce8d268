/*
 * Turns each step of a close into a short text in one list, so that a test can compare the whole
 * sequence with an expected one. No step has a real effect and no time passes; arguments become
 * part of the text, as in "wait 5" or "unload seat 2".
 */
#pragma once
// Records the close's steps in the order they are made.
#include <string>
#include <vector>

#include "shutdown.h"

struct RecordingSteps : ShutdownSteps {
  std::vector<std::string> calls;
  void ShutdownNetworking() override { calls.push_back("network"); }
  void SavePreferences() override { calls.push_back("save"); }
  void StopAllSounds() override { calls.push_back("stop sounds"); }
  void PlayQuitSound() override { calls.push_back("quit sound"); }
  void WaitTicks(int ticks) override { calls.push_back("wait " + std::to_string(ticks)); }
  void UnloadLocationPlugin() override { calls.push_back("unload location"); }
  void UnloadPlayerPlugin(int seat) override { calls.push_back("unload seat " + std::to_string(seat)); }
  void RestoreScreenResolution() override { calls.push_back("screen"); }
  void DestroyBubbles() override { calls.push_back("bubbles"); }
  void ShutdownSound() override { calls.push_back("sound off"); }
};
