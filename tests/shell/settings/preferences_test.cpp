/*
 * Checks LoadPreferences and SavePreferences together: defaults, a full round trip, the handling
 * of unusable values, and what reaches the key files. Loading fills the globals and passes window
 * places to host_; saving gathers the globals and the host's answers and writes them under decimal
 * names into a game key and a shared key. A save is refused until gStartUpComplete is set, so
 * tests set it before a save that is meant to succeed.
 */
#include "preferences.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "computerplayers.h"
#include "gamestate.h"
#include "pluginsettings.h"
#include "preferencesfixture.h"
#include "screenmode.h"

namespace {

using reviva::ScorePadPlace;
using reviva::WindowPlace;

// Keeps a copy of each record handed over, so a test can check how often loading informs the
// computer players and with what.
class RecordingComputerPlayers : public StandInComputerPlayers {
 public:
  void SetAiStyle(const OpponentSettings& settings) override { styles.push_back(settings); }
  std::vector<OpponentSettings> styles;
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(PreferencesTest, AnEmptyStoreGivesEveryDefaultAndCreatesNothing) {
  host_.desktop = {800, 600};  // no question, so "123" keeps its default
  RecordingComputerPlayers players;
  {
    // The players are declared outside this block so that they outlive the installation and their
    // record can still be read after it ends.
    reviva::ScopedInstall playersInstalled(ComputerPlayersSeam(), players);
    LoadPreferences(host_);
  }

  EXPECT_TRUE(SettingsFiles().empty());
  EXPECT_EQ(gFirstRun, 1);
  EXPECT_EQ(gSavedRules, RulesRecord{});
  // Loading fills two copies, the saved rules and those in gRules; the opponents have a pair as
  // well.
  EXPECT_EQ(gRules, RulesRecord{});
  const RulesRecord defaults;
  EXPECT_EQ(defaults.gameTo, 100);
  EXPECT_EQ(defaults.handicap, 0);
  EXPECT_EQ(gSavedOpponents, OpponentSettings{});
  EXPECT_EQ(gOpponents, OpponentSettings{});
  ASSERT_EQ(players.styles.size(), 1u);
  EXPECT_EQ(players.styles[0], OpponentSettings{});
  // The seat number is used directly as the index, from 2 to 4.
  for (int seat = 2; seat <= 4; ++seat) {
    EXPECT_EQ(gSavedOpponents.skill[seat], 3);
    EXPECT_EQ(gSavedOpponents.style[seat], 2);
  }
  EXPECT_EQ(gSoloWon, 0);
  EXPECT_EQ(gSoloLost, 0);
  EXPECT_EQ(gSoloPlayed, 0);
  EXPECT_EQ(gSoloStreak, 0);
  EXPECT_EQ(gSoloLastWon, 0);
  EXPECT_EQ(gShowNilAnimation, 0);

  EXPECT_EQ(gFullScreen, 1);
  EXPECT_TRUE(prompts_.questions.empty());
  EXPECT_EQ(gWaitClickAfterTrick, 1);
  EXPECT_EQ(gFlashScores, 1);
  EXPECT_EQ(gTelepathy, 0);
  // With no value for the score pad the host gets no call at all, rather than a call with a
  // default place.
  EXPECT_TRUE(host_.scorePadShown.empty());
  // Centred on the 1024 x 768 screen: 768 / 2 - 464 / 2, 1024 / 2 - 626 / 2.
  ASSERT_EQ(host_.moved.size(), 1u);
  EXPECT_EQ(host_.moved[0], (WindowPlace{152, 199}));
  EXPECT_EQ(gSoundEffects, 1);
  EXPECT_EQ(gTalkingPuppets, 1);
  EXPECT_EQ(gTutor, 0);
  EXPECT_EQ(gDemoMode, 0);
  EXPECT_EQ(gShowMessages, 1);
  EXPECT_EQ(gLocationWord, 3);
  EXPECT_EQ(gOpeningMusic, 1);
  EXPECT_EQ(gPref122, 0);
  EXPECT_EQ(gBubbleSounds, 1);
  EXPECT_EQ(gChatPaletteShown, 0);
  EXPECT_EQ(gShowBubbles, 1);
  EXPECT_EQ(gShowBubblesPref, 1);
  EXPECT_EQ(gBubbleDuration, 270);
  EXPECT_EQ(gHideServerWhenHost, 0);
  EXPECT_EQ(gClearScorePad, 0);
  EXPECT_EQ(gGameDelay, 2);
  EXPECT_EQ(gMyName, "YourName");
  EXPECT_EQ(gMyPassword, "");
  EXPECT_EQ(gMyInitials, "ABC");
  EXPECT_EQ(gPersonaAsked, 0);
  EXPECT_EQ(gOpeningMovie, 1);
  EXPECT_EQ(gHostChangesLocation, 1);
  EXPECT_EQ(gShowRulesToJoiners, 1);
  EXPECT_EQ(gShowCustomPuppets, 1);
  // One call with a null key: the shared key does not exist, and loading did not create it.
  EXPECT_EQ(host_.glimmetLoads, std::vector<bool>{false});
}

// Every value away from its default, saved, the globals wiped, loaded again.
TEST_F(PreferencesTest, EveryValueSurvivesSaveAndLoad) {
  // Numbers with limited choices must be usable ones as well as differ from the default. Skill 4
  // and style 3 are kept by a load, but a skill of 5 would come back as 3 and fail the comparison.
  gSavedRules = RulesRecord{0, 75, -25, 0, 0, 1, 0, 0, 1, 1, 0};
  // The three skills differ from each other, so an exchange of seats between saving and loading
  // would show.
  gSavedOpponents.skill[2] = 1;
  gSavedOpponents.skill[3] = 2;
  gSavedOpponents.skill[4] = 4;
  gSavedOpponents.style[2] = 1;
  gSavedOpponents.style[3] = 3;
  gSavedOpponents.style[4] = 1;
  gSoloWon = 5;
  gSoloLost = 7;
  gSoloPlayed = 12;
  gSoloStreak = 3;
  gSoloLastWon = 1;
  gShowNilAnimation = 1;
  gFullScreen = 0;
  gWaitClickAfterTrick = 0;
  gFlashScores = 0;
  gTelepathy = 1;
  host_.scorePadVisible = true;
  host_.scorePadPlace = {60, 70, 250};
  host_.mainPlace = {120, 130};
  gSoundEffects = 0;
  gTalkingPuppets = 0;
  gTutor = 1;
  gDemoMode = 1;
  gShowMessages = 0;
  gLocationWord = 7;
  gOpeningMusic = 0;
  gPref122 = 1;
  gBubbleSounds = 0;
  // Must be 1 for the 0 in gShowBubbles to survive: with the chat window hidden, loading turns the
  // bubbles on whatever was stored.
  gChatPaletteShown = 1;
  gShowBubbles = 0;
  gBubbleDuration = 470;
  gHideServerWhenHost = 1;
  gClearScorePad = 1;
  gGameDelay = 4;
  gMyName = "Pemry";
  gMyPassword = "s3cret!";
  gMyInitials = "PQR";
  gPersonaAsked = 1;
  gMyPuppetFile = "plaRix.dll";
  gOpeningMovie = 0;
  gHostChangesLocation = 0;
  gShowRulesToJoiners = 0;
  gShowCustomPuppets = 0;
  host_.characterFiles[2] = "plaOne.dll";
  host_.characterFiles[3] = "plaTwo.dll";
  // The separator is a single backslash in memory; it and the space must come back unchanged.
  host_.characterFiles[4] = "Plug Ins\\HF Three";
  host_.locationFile = "locElsewhere.dll";
  host_.locationView = -1;
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));

  // Copied before the resets, which wipe the globals these are compared with.
  const RulesRecord savedRules = gSavedRules;
  const OpponentSettings savedOpponents = gSavedOpponents;
  // Without the wipe, a value that loading failed to read could still stand from before and pass
  // the checks below.
  ResetGameState();
  ResetPreferences();
  LoadPreferences(host_);
  const reviva::PlugInSettings plugIns = reviva::ReadPlugInSettings();

  EXPECT_EQ(gFirstRun, 0);
  EXPECT_EQ(gSavedRules, savedRules);
  EXPECT_EQ(gRules, savedRules);
  EXPECT_EQ(gSavedOpponents, savedOpponents);
  EXPECT_EQ(gOpponents, savedOpponents);
  EXPECT_EQ(gSoloWon, 5);
  EXPECT_EQ(gSoloLost, 7);
  EXPECT_EQ(gSoloPlayed, 12);
  EXPECT_EQ(gSoloStreak, 3);
  EXPECT_EQ(gSoloLastWon, 1);
  EXPECT_EQ(gShowNilAnimation, 1);
  EXPECT_EQ(gFullScreen, 0);
  EXPECT_TRUE(prompts_.questions.empty());
  EXPECT_EQ(gWaitClickAfterTrick, 0);
  EXPECT_EQ(gFlashScores, 0);
  EXPECT_EQ(gTelepathy, 1);
  // The place comes back only because the pad was saved as visible; a closed pad would leave this
  // list empty.
  EXPECT_EQ(host_.scorePadShown, std::vector<ScorePadPlace>{(ScorePadPlace{60, 70, 250})});
  EXPECT_EQ(host_.moved, std::vector<WindowPlace>{(WindowPlace{120, 130})});
  EXPECT_EQ(gSoundEffects, 0);
  EXPECT_EQ(gTalkingPuppets, 0);
  EXPECT_EQ(gTutor, 1);
  EXPECT_EQ(gDemoMode, 0);  // written, never read
  EXPECT_EQ(gShowMessages, 0);
  EXPECT_EQ(gLocationWord, 7);
  EXPECT_EQ(gOpeningMusic, 0);
  EXPECT_EQ(gPref122, 1);
  EXPECT_EQ(gBubbleSounds, 0);
  EXPECT_EQ(gChatPaletteShown, 1);
  EXPECT_EQ(gShowBubbles, 0);
  // Not set above: loading gives it the same value as gShowBubbles.
  EXPECT_EQ(gShowBubblesPref, 0);
  EXPECT_EQ(gBubbleDuration, 470);
  EXPECT_EQ(gHideServerWhenHost, 1);
  EXPECT_EQ(gClearScorePad, 1);
  EXPECT_EQ(gGameDelay, 4);
  EXPECT_EQ(gMyName, "Pemry");
  EXPECT_EQ(gMyPassword, "s3cret!");
  EXPECT_EQ(gMyInitials, "PQR");
  EXPECT_EQ(gPersonaAsked, 1);
  EXPECT_EQ(gMyPuppetFile, "plaRix.dll");
  EXPECT_EQ(gOpeningMovie, 0);
  EXPECT_EQ(gHostChangesLocation, 0);
  EXPECT_EQ(gShowRulesToJoiners, 0);
  EXPECT_EQ(gShowCustomPuppets, 0);
  EXPECT_EQ(plugIns.characterFiles[2], "plaOne.dll");
  EXPECT_EQ(plugIns.characterFiles[3], "plaTwo.dll");
  EXPECT_EQ(plugIns.characterFiles[4], "Plug Ins\\HF Three");
  EXPECT_EQ(plugIns.locationFile, "locElsewhere.dll");
  EXPECT_EQ(plugIns.locationView, -1);

  // The files hold the values under their decimal names, and the own pictures' values too.
  const auto gameNames = GameKey()->ValueNames();
  for (const char* name : {"150",  "109",   "102",   "3001",  "3002",  "3003",  "3004",  "3005", "3006", "3007",
                           "3008", "11007", "11008", "11009", "11010", "11011", "16101", "112",  "114",  "113",
                           "130",  "131",   "132",   "400",   "401",   "402",   "399",   "403"}) {
    EXPECT_TRUE(Contains(gameNames, name)) << name;
  }
  // Together with the loop, which finds 28 different names, the count shows that no further name
  // was written.
  EXPECT_EQ(gameNames.size(), 28u);
  const auto sharedNames = SharedKey()->ValueNames();
  for (const char* name :
       {"123",   "110",   "134",   "127",   "104",   "133",   "504",   "115",   "116",   "117",   "118",
        "108",   "119",   "121",   "122",   "20010", "20012", "20011", "20014", "501",   "11004", "20008",
        "20002", "20006", "20003", "20005", "20004", "21000", "20015", "20009", "20017", "22000"}) {
    EXPECT_TRUE(Contains(sharedNames, name)) << name;
  }
  // This count includes "22000", which is not written from a global but by the host's
  // SaveGlimmetSettings into the same key.
  EXPECT_EQ(sharedNames.size(), 32u);
  // A place is one text with commas between its numbers, not a value for each number.
  EXPECT_EQ(SharedKey()->String("133"), "60,70,250");
  EXPECT_EQ(SharedKey()->String("504"), "120,130");
  EXPECT_EQ(SharedKey()->Integer("118"), 1);
  EXPECT_EQ(GameKey()->Integer("150"), 0);
}

// A seat and the name in the game key that holds its skill.
struct SeatValue {
  Seat seat;
  const char* name;
};

// Found by gtest through the argument's type, so a failing case is named like seat 3 "114" and not
// by its raw bytes.
void PrintTo(const SeatValue& v, std::ostream* os) { *os << "seat " << int(v.seat) << " \"" << v.name << "\""; }

class SkillSeatTest : public PreferencesTest, public ::testing::WithParamInterface<SeatValue> {};

// Seat 3's skill sits under "114" and seat 4's under "113", both ways.
TEST_P(SkillSeatTest, SkillValueBelongsToItsSeat) {
  const SeatValue param = GetParam();
  // The 1 stands out against the default of 3, which the other two seats must keep.
  GameKey()->WriteInteger(param.name, 1);
  LoadPreferences(host_);
  for (Seat seat = 2; seat <= 4; ++seat) {
    EXPECT_EQ(gSavedOpponents.skill[seat], seat == param.seat ? 1 : 3) << "seat " << int(seat);
    EXPECT_EQ(gOpponents.skill[seat], seat == param.seat ? 1 : 3) << "seat " << int(seat);
  }

  // Starting again from the defaults makes the 4 the one value that is not 3, and it also differs
  // from the 1 stored above.
  gSavedOpponents = OpponentSettings{};
  gSavedOpponents.skill[param.seat] = 4;
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));
  for (const SeatValue other : {SeatValue{2, "112"}, SeatValue{3, "114"}, SeatValue{4, "113"}}) {
    EXPECT_EQ(GameKey()->Integer(other.name), other.seat == param.seat ? 4 : 3) << other.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, SkillSeatTest,
                         ::testing::Values(SeatValue{2, "112"}, SeatValue{3, "114"}, SeatValue{4, "113"}));

TEST_F(PreferencesTest, ScorePadPlaceIsReadOnlyWhenItWasOpen) {
  SharedKey()->WriteString("133", "10,20,30");
  LoadPreferences(host_);
  EXPECT_TRUE(host_.scorePadShown.empty());

  // This value says that the pad was open; the text stored earlier now counts and becomes {10, 20,
  // 30}.
  SharedKey()->WriteInteger("104", 1);
  LoadPreferences(host_);
  EXPECT_EQ(host_.scorePadShown, std::vector<ScorePadPlace>{(ScorePadPlace{10, 20, 30})});
}

TEST_F(PreferencesTest, ScorePadPlaceThatCannotBeUsedFallsBack) {
  SharedKey()->WriteInteger("104", 1);
  // Both coordinates lie off the 1024 x 768 screen and fall back to 50, while the third number,
  // 280, is usable and kept.
  SharedKey()->WriteString("133", "5000,-4000,280");
  LoadPreferences(host_);
  // With two numbers instead of three nothing of the text is used, not even the 10 and the 20, and
  // the result is 50, 50, 300.
  SharedKey()->WriteString("133", "10,20");
  LoadPreferences(host_);
  // The host was not cleared in between, so the list holds one place from each load, in order.
  EXPECT_EQ(host_.scorePadShown, (std::vector<ScorePadPlace>{{50, 50, 280}, {50, 50, 300}}));
}

struct BubbleGate {
  int chatShown;     // "20012", -1 missing
  int bubbles;       // "20011", -1 missing
  uint8_t expected;  // gShowBubbles
};

void PrintTo(const BubbleGate& g, std::ostream* os) {
  *os << "20012=" << g.chatShown << " 20011=" << g.bubbles << " -> " << int(g.expected);
}

class BubbleGateTest : public PreferencesTest, public ::testing::WithParamInterface<BubbleGate> {};

// "20011" counts only while the chat window was shown; otherwise bubbles are on and written on.
TEST_P(BubbleGateTest, ChatBubblesFollowTheChatWindow) {
  const BubbleGate gate = GetParam();
  // A missing value is not the same as 0: with the chat window shown, a missing "20011" gives
  // bubbles on and a 0 gives them off.
  if (gate.chatShown >= 0) SharedKey()->WriteInteger("20012", gate.chatShown);
  if (gate.bubbles >= 0) SharedKey()->WriteInteger("20011", gate.bubbles);
  LoadPreferences(host_);
  EXPECT_EQ(gShowBubbles, gate.expected);
  EXPECT_EQ(gShowBubblesPref, gate.expected);
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));
  EXPECT_EQ(SharedKey()->Integer("20011"), gate.expected);
}

INSTANTIATE_TEST_SUITE_P(Gates, BubbleGateTest,
                         ::testing::Values(BubbleGate{0, 0, 1}, BubbleGate{-1, 0, 1}, BubbleGate{1, 0, 0},
                                           BubbleGate{1, 1, 1}, BubbleGate{1, -1, 1}));

// One number to store, in the game key or else in the shared key, and what the matching global
// must hold after loading.
struct Mend {
  bool gameKey;
  const char* name;
  int32_t stored;
  int32_t expected;
};

// Leads from a stored name to the global that loading fills from it. A name without a line here
// fails the test and gives 0, so a new name in the value list below needs its line as well.
int32_t LoadedValue(const char* name) {
  // Made a std::string so that == compares the text; between two const char* it would compare
  // addresses.
  const std::string n = name;
  if (n == "109") return gSavedRules.handicap;
  if (n == "102") return gSavedRules.gameTo;
  if (n == "20008") return gGameDelay;
  if (n == "112") return gSavedOpponents.skill[2];
  if (n == "114") return gSavedOpponents.skill[3];
  if (n == "113") return gSavedOpponents.skill[4];
  if (n == "130") return gSavedOpponents.style[2];
  if (n == "131") return gSavedOpponents.style[3];
  if (n == "132") return gSavedOpponents.style[4];
  ADD_FAILURE() << "no global for " << name;
  return 0;
}

void PrintTo(const Mend& m, std::ostream* os) { *os << m.name << "=" << m.stored << " -> " << m.expected; }

class MendTest : public PreferencesTest, public ::testing::WithParamInterface<Mend> {};

// Values the game cannot use read as the default; usable ones are kept.
TEST_P(MendTest, ValueOutsideTheChoicesReadsAsTheDefault) {
  const Mend mend = GetParam();
  (mend.gameKey ? GameKey() : SharedKey())->WriteInteger(mend.name, mend.stored);
  LoadPreferences(host_);
  EXPECT_EQ(LoadedValue(mend.name), mend.expected) << mend.name << " = " << mend.stored;
  // The names used with the game key belong to the rules or the opponents, which have a second
  // copy; a corrected value must be in both.
  if (mend.gameKey) {
    EXPECT_EQ(gRules, gSavedRules);
    EXPECT_EQ(gOpponents, gSavedOpponents);
  }
}

// The rows sit on both sides of the limits: skills 0 and 5 become 3 while 1 and 4 stay, and styles
// 0 and 4 become 2 while 1 and 3 stay. For "109" and "102" lying between two good values is not
// enough: 30 lies between -50 and 50 and still reads as 0, and 250 lies between 50 and 1000 and
// still reads as 100.
INSTANTIATE_TEST_SUITE_P(
    Values, MendTest,
    ::testing::Values(Mend{true, "109", 30, 0}, Mend{true, "109", -75, 0}, Mend{true, "109", 75, 0},
                      Mend{true, "109", -50, -50}, Mend{true, "109", 50, 50}, Mend{true, "102", 250, 100},
                      Mend{true, "102", 0, 100}, Mend{true, "102", -100, 100}, Mend{true, "102", 1000, 1000},
                      Mend{true, "102", 50, 50}, Mend{false, "20008", 5, 2}, Mend{false, "20008", -1, 2},
                      Mend{false, "20008", 4, 4}, Mend{false, "20008", 0, 0}, Mend{true, "112", 0, 3},
                      Mend{true, "114", 5, 3}, Mend{true, "113", 300, 3}, Mend{true, "113", 4, 4},
                      Mend{true, "112", 1, 1}, Mend{true, "130", 0, 2}, Mend{true, "131", 4, 2},
                      Mend{true, "132", -1, 2}, Mend{true, "132", 3, 3}, Mend{true, "130", 1, 1}));

TEST_F(PreferencesTest, AnyNonZeroNumberIsTrueAndAValueOfAnotherTypeIsItsDefault) {
  GameKey()->WriteInteger("3003", 7);
  // Digits in a text are not converted, so the result is the default 100 and not 500.
  GameKey()->WriteString("102", "500");
  // Were the text read as a number, this would turn the messages off; as a value of the wrong type
  // it leaves them at their default, on.
  SharedKey()->WriteString("108", "0");
  SharedKey()->WriteInteger("20002", 12);
  LoadPreferences(host_);
  EXPECT_EQ(gSavedRules.noTricksPenalty, 1);
  EXPECT_EQ(gSavedRules.gameTo, 100);
  EXPECT_EQ(gShowMessages, 1);
  EXPECT_EQ(gMyName, "YourName");
}

TEST_F(PreferencesTest, TextsAreCutToTheGamesLengths) {
  // The name and the password keep 31 characters and the initials 15, so each of these texts is
  // longer than its limit.
  SharedKey()->WriteString("20002", std::string(40, 'n'));
  SharedKey()->WriteString("20003", std::string(20, 'i'));
  SharedKey()->WriteString("20006", std::string(40, 'p'));
  LoadPreferences(host_);
  EXPECT_EQ(gMyName, std::string(31, 'n'));
  EXPECT_EQ(gMyInitials, std::string(15, 'i'));
  EXPECT_EQ(gMyPassword, std::string(31, 'p'));
}

TEST_F(PreferencesTest, TheWelcomeQuestionIsAskedUntilTheFirstClose) {
  LoadPreferences(host_);
  EXPECT_EQ(gFirstRun, 1);
  gStartUpComplete = 1;
  // Loading does not end the first run, because it stores nothing; this save makes the next load
  // find gFirstRun at 0.
  ASSERT_TRUE(SavePreferences(host_));
  LoadPreferences(host_);
  EXPECT_EQ(gFirstRun, 0);
}

TEST_F(PreferencesTest, AStartUpThatDidNotFinishWritesNothing) {
  LoadPreferences(host_);
  gMyName = "Changed";
  EXPECT_FALSE(SavePreferences(host_));
  EXPECT_TRUE(SettingsFiles().empty());

  // The same with a key already there: the stored name must stay and no game value may appear.
  // GameKey() creates its key when opened, so the check below asks for a value and not for the
  // key.
  SharedKey()->WriteString("20002", "Kept");
  EXPECT_FALSE(SavePreferences(host_));
  EXPECT_EQ(SharedKey()->String("20002"), "Kept");
  EXPECT_FALSE(GameKey()->Exists("150"));
}

TEST_F(PreferencesTest, SavingCreatesBothKeys) {
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));
  EXPECT_TRUE(reviva::RegistryKey::KeyExists(kGameKeyPath));
  EXPECT_TRUE(reviva::RegistryKey::KeyExists(kSharedKeyPath));
  EXPECT_EQ(SettingsFiles().size(), 2u);  // no password was kept, so no protector key either
}

// Counts the files renamed into a folder, as a save's replace of a key's file does.
class RenameCounter {
 public:
  // Counting starts here, so earlier renames are left out. The non-blocking mode lets Count()
  // return once no events are waiting; without it the read would hang.
  explicit RenameCounter(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    EXPECT_GE(fd_, 0);
    EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO), 0) << folder;
  }
  // Closing the descriptor also ends the watch.
  ~RenameCounter() { ::close(fd_); }
  // Takes all waiting events and returns the total since construction, so a second call goes on
  // from the first and does not start at 0. With nothing left to read, read() gives -1, which ends
  // the loop.
  int Count() {
    // One read can return several records. The alignment is needed because the bytes are viewed as
    // inotify_event below.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) return count_;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        ++count_;
        // Records differ in length: len is the size of the name field after the header, padding
        // included. A step of the header alone would land inside the name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  int count_ = 0;
};

// Moves into a place are reported for a watched folder, so the path of the key's file is cut down
// to its parent.
std::string FolderOf(const char* keyPath) {
  return std::filesystem::path(reviva::RegistryKey::KeyFilePath(keyPath)).parent_path().string();
}

TEST_F(PreferencesTest, ASaveReplacesEachKeyFileOnce) {
  gStartUpComplete = 1;
  ASSERT_TRUE(SavePreferences(host_));  // both keys exist now
  // Created after the first save, because a folder must exist to be watched and the renames of
  // that save must not count.
  RenameCounter game(FolderOf(kGameKeyPath));
  RenameCounter shared(FolderOf(kSharedKeyPath));
  gMyName = "Changed";
  ASSERT_TRUE(SavePreferences(host_));
  // A count of 1 also relies on the two keys having separate folders, as a counter sees each file
  // moved into its folder.
  EXPECT_EQ(game.Count(), 1);
  EXPECT_EQ(shared.Count(), 1);
  EXPECT_EQ(SharedKey()->ReadString("20002", ""), "Changed");
  EXPECT_EQ(SharedKey()->ReadInteger("22000", -1), 3) << "the pictures' values went with the rest";
}

// "123" of another type is no stored choice: the question is asked, and only a Yes turns full
// screen on.
TEST_F(PreferencesTest, AFullScreenChoiceOfTheWrongTypeIsAskedAgain) {
  for (const bool yes : {false, true}) {
    SharedKey()->WriteString("123", "0");
    // Both rounds use the same prompts_, so the list is emptied to make the count below mean this
    // round's question.
    prompts_.questions.clear();
    prompts_.answerYes = yes;
    LoadPreferences(host_);
    EXPECT_EQ(prompts_.questions.size(), 1u) << yes;
    EXPECT_EQ(gFullScreen, yes ? 1 : 0);
    // A Yes changes the screen mode, which is shared state; it is put back so that nothing carries
    // over from one round to the next.
    reviva::ResetScreenMode();
  }
}

}  // namespace
