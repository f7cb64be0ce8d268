// reviva-selfplay: whole solo games played headless by the computer, for tests and benchmarks.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "installcomputerplayers.h"
#include "selfplay.h"

// Checks the arguments, plays the games and prints the result as JSON on standard output;
// complaints go to standard error. Exit code 0 means played to the end or help shown, 1 a stalled
// game, 2 bad arguments or a transcript that cannot be opened.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before parsing, so it wins even beside arguments that would be refused.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << "usage: reviva-selfplay --games N --seed S [--skills 4,2,3,1] [--styles 2,1,3,2]\n"
                   "       [--rules gameto=100,handicap=0,jack=1,queenbonus=1,notricks=0,passing=1,\n"
                   "        twoclubsleads=1,mustleadtwoclubs=0,bleed=0,queenisheart=1] [--transcript FILE]\n";
      return 0;
    }
  }
  SelfPlayOptions options;
  std::string error;
  if (!ParseSelfPlayArgs(args, &options, &error)) {
    std::cerr << "reviva-selfplay: " << error << " (--help for usage)\n";
    return 2;
  }
  // Must come before RunSelfPlay, which wraps the computer players it finds installed.
  InstallComputerPlayers();
  std::ofstream transcript;
  if (!options.transcriptPath.empty()) {
    transcript.open(options.transcriptPath, std::ios::out | std::ios::trunc);
    // Tested before playing, so a bad path costs no games.
    if (!transcript) {
      std::cerr << "reviva-selfplay: cannot write " << options.transcriptPath << "\n";
      return 2;
    }
  }
  const SelfPlayResult result = RunSelfPlay(options, transcript.is_open() ? &transcript : nullptr);
  std::cout << SelfPlayResultJson(result) << std::endl;
  // The result is already printed by now, so a stalled run still reports the hands it finished.
  if (result.stalled) {
    std::cerr << "reviva-selfplay: the game stalled at " << result.stallState << "\n";
    return 1;
  }
  return 0;
}
