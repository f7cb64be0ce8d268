/*
 * Parses the options of a self-play run, plays whole games without a display and sums up the
 * results. RunSelfPlay sets the global game state, installs a recording table and recording
 * computer players for its own duration, then feeds StepGame one input at a time from
 * ScriptedSeatOne. It notices deals, passes, tricks, hands and finished games by comparing the
 * globals before and after a step, and writes each as one JSON line when a transcript is wanted.
 * SelfPlayResultJson formats the totals.
 */
#include "selfplay.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>

#include "computerplayersrelay.h"
#include "gameflow.h"
#include "passingstep.h"
#include "playrules.h"
#include "random.h"
#include "scoring.h"
#include "scriptedseatone.h"
#include "tableview.h"
#include "trickplay.h"

namespace {

void WriteCards(std::ostream& out, const uint8_t* cards, int count) {
  out << '[';
  // The cast makes the stream print a number; a uint8_t would come out as a character.
  for (int i = 0; i < count; ++i) out << (i ? "," : "") << int(cards[i]);
  out << ']';
}

// Seats are numbered from 1, so element 0 is skipped.
void WriteSeats(std::ostream& out, const int16_t* values) {
  out << '[' << values[1] << ',' << values[2] << ',' << values[3] << ',' << values[4] << ']';
}

// Records every card as it lands on the trick.
class TranscriptTable : public reviva::ScriptedTable {
 public:
  void ShowTrickCard(Seat seat, Card card) override {
    // Without a transcript the table is still installed for its rectangles, but writes nothing.
    if (out == nullptr) return;
    *out << "{\"ev\":\"play\",\"trick\":" << gTrickNumber + 1 << ",\"seat\":" << int(seat) << ",\"card\":" << int(card)
         << "}\n";
  }
  std::ostream* out = nullptr;
};

// Keeps the computer seats' passes for the transcript (seat 1's shows in gPassSet).
class PassRecorder : public reviva::ComputerPlayersRelay {
 public:
  using ComputerPlayersRelay::ComputerPlayersRelay;
  void PassSeat(Seat seat, Hand hand, PassSet passSet) override {
    // The inner players fill passSet, so the copy can only be taken after this call.
    ComputerPlayersRelay::PassSeat(seat, hand, passSet);
    if (recording && seat != 1) {
      Pass pass{seat, {}};
      CopyPassSet(passSet, pass.cards);
      passes.push_back(pass);
    }
  }

  struct Pass {
    Seat from;
    PassSet cards;
  };
  std::vector<Pass> passes;
  bool recording = false;
};

// The sum over the four seats rises by one when a trick is taken; RunSelfPlay compares it across a
// step to notice that.
int TricksPlayed() { return gTricksTaken[1] + gTricksTaken[2] + gTricksTaken[3] + gTricksTaken[4]; }

// Needs four values for seats 1 to 4 and leaves element 0 alone: "4,2,3,1" puts 4 in values[1] and
// 1 in values[4]. Three values end with seat at 4 and are refused, as is a fifth. Values read
// before a bad one stay written.
bool ParseNumberList(const std::string& text, uint8_t (&values)[5], int lo, int hi) {
  std::stringstream stream(text);
  std::string item;
  int seat = 1;
  while (std::getline(stream, item, ',')) {
    if (seat > 4 || item.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (*end != '\0' || value < lo || value > hi) return false;
    values[seat++] = uint8_t(value);
  }
  return seat == 5;
}

// The whole text must be a number within lo..hi, or value is left untouched. Text too large for
// long long is clamped by strtoll to its limits, which lie outside the ranges the callers pass.
bool ParseInteger(const std::string& text, int64_t lo, int64_t hi, int64_t* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || parsed < lo || parsed > hi) return false;
  *value = parsed;
  return true;
}

}  // namespace

// Changes only the rules that are named, in the order given, so a repeated name takes its last
// value. Rules before a faulty one have already been written when false is returned.
bool ParseRules(const std::string& text, RulesRecord* rules, std::string* error) {
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      *error = "rule without a value: " + item;
      return false;
    }
    const std::string key = item.substr(0, equals);
    int64_t value = 0;
    if (key == "gameto" || key == "handicap") {
      // The handicap may be negative; the score to play to starts at 1.
      if (!ParseInteger(item.substr(equals + 1), key == "gameto" ? 1 : -32768, 32767, &value)) {
        *error = "bad value for " + key;
        return false;
      }
      (key == "gameto" ? rules->gameTo : rules->handicap) = int32_t(value);
      continue;
    }
    // Names map to members of the record, so one check and one assignment serve all the flags. A
    // new on/off rule needs just a line here.
    static const std::map<std::string, uint8_t RulesRecord::*> kFlags = {
        {"jack", &RulesRecord::jackPenalty},
        {"queenbonus", &RulesRecord::queenBonus},
        {"notricks", &RulesRecord::noTricksPenalty},
        {"passing", &RulesRecord::passing},
        {"twoclubsleads", &RulesRecord::twoClubsLeads},
        {"mustleadtwoclubs", &RulesRecord::mustLeadTwoClubs},
        {"bleed", &RulesRecord::bleedFirstTrick},
        {"queenisheart", &RulesRecord::queenIsHeart},
    };
    const auto flag = kFlags.find(key);
    if (flag == kFlags.end()) {
      *error = "unknown rule: " + key;
      return false;
    }
    if (!ParseInteger(item.substr(equals + 1), 0, 1, &value)) {
      *error = "bad value for " + key + " (0 or 1)";
      return false;
    }
    rules->*(flag->second) = uint8_t(value);
  }
  return true;
}

// Takes name and value pairs, without the program's name in front. A later option replaces an
// earlier one, and options may be partly filled when this fails.
bool ParseSelfPlayArgs(const std::vector<std::string>& args, SelfPlayOptions* options, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
      *error = "missing value after " + name;
      return false;
    }
    // Steps onto the value, so the loop's own increment then reaches the next name.
    const std::string& value = args[++i];
    int64_t number = 0;
    if (name == "--games") {
      // Zero games are allowed: the run then plays nothing and reports zeros.
      if (!ParseInteger(value, 0, int64_t(1) << 40, &number)) {
        *error = "bad --games";
        return false;
      }
      options->games = number;
    } else if (name == "--seed") {
      if (!ParseInteger(value, 0, 0xFFFFFFFFll, &number)) {
        *error = "bad --seed";
        return false;
      }
      options->seed = uint32_t(number);
    } else if (name == "--skills") {
      if (!ParseNumberList(value, options->opponents.skill, 1, 4)) {
        *error = "bad --skills (four values 1-4)";
        return false;
      }
    } else if (name == "--styles") {
      if (!ParseNumberList(value, options->opponents.style, 1, 3)) {
        *error = "bad --styles (four values 1-3)";
        return false;
      }
    } else if (name == "--rules") {
      if (!ParseRules(value, &options->rules, error)) return false;
    } else if (name == "--transcript") {
      options->transcriptPath = value;
    } else {
      *error = "unknown option " + name;
      return false;
    }
  }
  return true;
}

SelfPlayResult RunSelfPlay(const SelfPlayOptions& options, std::ostream* transcript) {
  SelfPlayResult result;
  ResetGameState();
  ResetGameFlow();
  // Rules and opponents go in after the resets, so that the resets cannot undo them. The saved
  // copies are set to the same values.
  gRules = options.rules;
  gSavedRules = options.rules;
  gOpponents = options.opponents;
  gSavedOpponents = options.opponents;
  // Seeded once for the whole run, not for each game.
  reviva::SeedRandomWith(options.seed);

  TranscriptTable table;
  table.out = transcript;
  // Wraps the players installed at this moment. It must be built before the recorder itself is
  // installed below, or it would hand its questions on to itself. Table and recorder are declared
  // before their installs, so they are destroyed after the seams have been put back.
  PassRecorder players(GetComputerPlayers());
  const reviva::ScopedInstall tableInstalled(TableViewSeam(), table);
  const reviva::ScopedInstall playersInstalled(ComputerPlayersSeam(), players);
  // Goes through the recorder to the wrapped players.
  players.SetAiStyle(gOpponents);
  reviva::ScriptedSeatOne player;

  const auto start = std::chrono::steady_clock::now();
  int64_t handNumber = 0;
  for (int64_t game = 0; game < options.games && !result.stalled; ++game) {
    NewSoloGame();
    int16_t shootsBefore[5] = {};
    int64_t stepsThisHand = 0;
    bool dealSeen = false;
    bool handSeen = false;
    while (gGameState != kStateIdle) {
      // A deal just made: its hands as dealt, before any pass.
      if (gGameState == kStateDeal && !dealSeen) {
        // The deal state can last for several steps; this flag lets the deal be counted and
        // written once. It is cleared as soon as the state is left.
        dealSeen = true;
        handSeen = false;
        stepsThisHand = 0;
        ++handNumber;
        if (transcript) {
          *transcript << "{\"ev\":\"deal\",\"hand\":" << handNumber << ",\"dir\":" << int(gPassDirection)
                      << ",\"hands\":[";
          for (Seat seat = 1; seat <= 4; ++seat) {
            if (seat > 1) *transcript << ',';
            WriteCards(*transcript, gMain.DealtHands[seat], 13);
          }
          *transcript << "]}\n";
        }
      }
      if (gGameState != kStateDeal) dealSeen = false;

      // State, step and trick count are noted before the step, because events show only as a
      // difference afterwards.
      const uint8_t stateBefore = gGameState;
      const uint16_t stepBefore = gMain.PlayStep;
      const int tricksBefore = TricksPlayed();
      // Cleared each time, so the list holds just the passes made during this one step. Recording
      // is also on while player.Next() decides seat 1's pass, but the recorder leaves that seat
      // out.
      players.passes.clear();
      players.recording = true;
      StepGame(player.Next());
      players.recording = false;

      // Going from choosing to received cards within one step means the pass has just been made.
      // Seat 1's cards are written first, from gPassSet, then those of the recorded seats.
      if (transcript && stateBefore == kStatePassing && stepBefore == kPassChoosing &&
          gMain.PlayStep == kPassReceivedShown) {
        *transcript << "{\"ev\":\"pass\",\"from\":1,\"to\":" << int(reviva::PassReceiver(1, gPassDirection))
                    << ",\"cards\":";
        WriteCards(*transcript, gPassSet, 3);
        *transcript << "}\n";
        for (const auto& pass : players.passes) {
          *transcript << "{\"ev\":\"pass\",\"from\":" << int(pass.from)
                      << ",\"to\":" << int(reviva::PassReceiver(pass.from, gPassDirection)) << ",\"cards\":";
          WriteCards(*transcript, pass.cards, 3);
          *transcript << "}\n";
        }
      }
      const int tricksAfter = TricksPlayed();
      if (transcript && tricksAfter == tricksBefore + 1) {
        // Read after the step, when the leader is the seat that took the trick. The count is one
        // ahead of the index: after the first trick tricksAfter is 1 and the cards are in
        // gTricks[0].
        Seat winner = gTrickLeader;
        *transcript << "{\"ev\":\"trick\",\"trick\":" << tricksAfter << ",\"winner\":" << int(winner)
                    << ",\"points\":" << reviva::TrickPoints(gTricks[tricksAfter - 1]) << "}\n";
      }
      // The end of a hand may also be seen for several steps; handSeen adds its points once and is
      // cleared at the next deal.
      if (gGameState == kStateTrickPlay && gMain.PlayStep == kPlayEndHand && !handSeen) {
        handSeen = true;
        ++result.hands;
        Seat moon = 0;
        for (Seat seat = 1; seat <= 4; ++seat) {
          result.handPoints[seat] += gHandPoints[seat];
          // A shoot count that differs from the one after the previous hand marks this hand's
          // moon. The comparison starts from 0 in each game; moon stays 0 when nobody shot.
          if (gShootCount[seat] != shootsBefore[seat]) {
            moon = seat;
            ++result.moons[seat];
          }
          shootsBefore[seat] = gShootCount[seat];
        }
        if (transcript) {
          *transcript << "{\"ev\":\"hand\",\"hand\":" << handNumber << ",\"points\":";
          WriteSeats(*transcript, gHandPoints);
          *transcript << ",\"moon\":" << int(moon) << ",\"totals\":";
          WriteSeats(*transcript, gTotalScores);
          *transcript << "}\n";
        }
      }
      // Counted on entering the step, not while it lasts.
      if (gGameState == kStateTrickPlay && gMain.PlayStep == kPlayGameOver && stepBefore != kPlayGameOver) {
        ++result.games;
        // Tied seats each get a win, so the wins can add up to more than the games.
        const std::vector<Seat> winners = LowestTotalSeats(gTotalScores);
        for (Seat seat : winners) ++result.wins[seat];
        if (transcript) {
          *transcript << "{\"ev\":\"game\",\"winners\":[";
          for (size_t i = 0; i < winners.size(); ++i) *transcript << (i ? "," : "") << int(winners[i]);
          *transcript << "],\"totals\":";
          WriteSeats(*transcript, gTotalScores);
          *transcript << "}\n";
        }
      }
      // A hand takes a few hundred steps; far more means the flow is stuck.
      if (++stepsThisHand > 100000) {
        // Leaves this loop and, through the outer condition, the remaining games as well. The
        // state text tells where the flow stopped.
        result.stalled = true;
        char where[96];
        std::snprintf(where, sizeof where, "state %d step %d trick %d seat %d", int(gGameState), int(gMain.PlayStep),
                      int(gTrickNumber), int(gSeatToPlay));
        result.stallState = where;
        break;
      }
    }
  }
  // The clock started after the set-up, so the time covers the games and the writing of the
  // transcript.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  return result;
}

std::string SelfPlayResultJson(const SelfPlayResult& result) {
  std::ostringstream out;
  // Writes one array with a value for each seat. It begins with a comma, so it can only follow an
  // earlier field.
  auto seats = [&out](const char* name, auto value) {
    out << ",\"" << name << "\":[";
    for (Seat seat = 1; seat <= 4; ++seat) {
      if (seat > 1) out << ',';
      value(seat);
    }
    out << ']';
  };
  out << "{\"games\":" << result.games << ",\"hands\":" << result.hands;
  seats("mean_hand_points", [&](Seat seat) {
    char text[32];
    // Two hands with 19 points in all give 9.500; with no hands the mean is written as 0.000
    // instead of dividing by zero.
    std::snprintf(text, sizeof text, "%.3f",
                  result.hands ? double(result.handPoints[seat]) / double(result.hands) : 0.0);
    out << text;
  });
  seats("games_won", [&](Seat seat) { out << result.wins[seat]; });
  seats("moons", [&](Seat seat) { out << result.moons[seat]; });
  char tail[96];
  // 300 hands in 2 seconds give 150.0 per second; a time of 0 gives 0.0.
  std::snprintf(tail, sizeof tail, ",\"seconds\":%.3f,\"hands_per_second\":%.1f", result.seconds,
                result.seconds > 0 ? double(result.hands) / result.seconds : 0.0);
  out << tail;
  // The key appears only for a stalled run, so its presence alone tells the reader.
  if (result.stalled) out << ",\"stalled\":\"" << result.stallState << "\"";
  out << '}';
  return out.str();
}
