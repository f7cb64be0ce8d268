#pragma once
// Whole solo games played headless through the game's own StepGame flow, every seat by the
// computer: seat 1 plays as the tutor would, passes as an Expert seat and gives the others 26
// when it shoots the moon.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "gamestate.h"

struct SelfPlayOptions {
  int64_t games = 1;
  uint32_t seed = 1;
  OpponentSettings opponents;  // skills and styles by seat
  RulesRecord rules;           // the registry defaults unless given
  std::string transcriptPath;
};

// Reads the command line; false with a message in error for anything it does not know.
bool ParseSelfPlayArgs(const std::vector<std::string>& args, SelfPlayOptions* options, std::string* error);
// "gameto=100,handicap=0,jack=1,..." into rules.
bool ParseRules(const std::string& text, RulesRecord* rules, std::string* error);

struct SelfPlayResult {
  int64_t games = 0;
  int64_t hands = 0;
  int64_t handPoints[5] = {};
  int64_t wins[5] = {};  // every seat with the lowest total at the end counts a win
  int64_t moons[5] = {};
  double seconds = 0;
  bool stalled = false;
  std::string stallState;
};

// Plays the games; with a transcript stream, writes one JSON object per event.
SelfPlayResult RunSelfPlay(const SelfPlayOptions& options, std::ostream* transcript);
// The summary as one JSON object on one line.
std::string SelfPlayResultJson(const SelfPlayResult& result);
