// The game's parts are where the engine asks for them while the wiring lives, and what was
// there before is back once it is gone: a closed window leaves nothing dangling behind.
#include "gamewiring.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "computerplayers.h"
#include "formbubble.h"
#include "frmstatistics.h"
#include "playerinfo.h"
#include "programresources.h"
#include "quietwindows.h"
#include "sequencer.h"

namespace {

// Checks that GameWiring puts its parts into the seams and form globals when it is built and
// restores the earlier occupants when it is destroyed. The table view seam is filled beforehand,
// so that restoring can be told from mere clearing; the other places end up null. An inner block
// bounds the wiring's life, and TellingNothing supplies prompts with their default answers.
struct TellingNothing : ShellPrompts {};

TEST(GameWiring, InstallsItsPartsForItsLifetimeThenPutsBackTheEarlierOnes) {
  TableView earlierTable;
  reviva::ScopedInstall earlier(TableViewSeam(), earlierTable);
  // The baseline for the check inside the block, which asks only that something is installed.
  ASSERT_EQ(ComputerPlayersSeam().Installed(), nullptr);
  // The owner, the windows and the answers are declared outside the block so that they outlive the
  // wiring that is given them.
  QWidget owner;
  QuietWindows windows;
  TellingNothing answers;
  {
    GameWiring game(".", reviva::ProgramResources(), owner, windows, &answers);
    EXPECT_EQ(TableViewSeam().Installed(), &game.View());
    EXPECT_EQ(SequencerSeam().Installed(), &game.Sequences());
    EXPECT_EQ(CharactersSeam().Installed(), &game.Players());
    EXPECT_EQ(ShellPromptsSeam().Installed(), &game.Prompts());
    EXPECT_NE(ComputerPlayersSeam().Installed(), nullptr);
    EXPECT_EQ(frmPlayers, &game.Players());
    EXPECT_EQ(frmPlugIns, &game.PlugIns());
    EXPECT_EQ(PlayerInfoSeam().Installed(), &game.InfoTip());
    EXPECT_EQ(ScorePadSeam().Installed(), &game.ScorePadWindow());
    EXPECT_EQ(frmStatistics, &game.ScorePadWindow());
    EXPECT_EQ(frmBubble, &game.Bubbles().Information());
    EXPECT_EQ(bubCenter, game.Bubbles().ForSeat(3));
  }
  EXPECT_EQ(TableViewSeam().Installed(), &earlierTable);
  EXPECT_EQ(SequencerSeam().Installed(), nullptr);
  EXPECT_EQ(CharactersSeam().Installed(), nullptr);
  EXPECT_EQ(ShellPromptsSeam().Installed(), nullptr);
  EXPECT_EQ(ComputerPlayersSeam().Installed(), nullptr);
  EXPECT_EQ(frmPlayers, nullptr);
  EXPECT_EQ(frmPlugIns, nullptr);
  EXPECT_EQ(PlayerInfoSeam().Installed(), nullptr);
  EXPECT_EQ(ScorePadSeam().Installed(), nullptr);
  EXPECT_EQ(frmStatistics, nullptr);
  EXPECT_EQ(frmBubble, nullptr);
  EXPECT_EQ(bubCenter, nullptr);
}

}  // namespace
