/*
 * Moves the preferences between the globals and two registry keys. Loading takes the game key
 * first, copies the saved rules and opponents into the live ones, then reads the shared key, where
 * the full-screen choice is settled before the windows are placed. Values that are missing fall
 * back to defaults, and several numbers are also checked against a range or list. Saving gathers
 * each key's writes in a KeyWriter and commits them together, so the two keys succeed or fail
 * separately. The host supplies and receives all that belongs to windows, plug-ins and pictures.
 */
#include "preferences.h"

#include <algorithm>
#include <iterator>

#include "computerplayers.h"
#include "fullscreenquestion.h"
#include "gamestate.h"
#include "preferencehost.h"
#include "prefreaders.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "shellprompts.h"
#include "storedpassword.h"

using reviva::PreferenceHost;
using reviva::RegistryKey;

uint8_t gFirstRun = 0;
uint8_t gShowNilAnimation = 0;
uint8_t gFullScreen = 1;
uint8_t gSoundEffects = 1;
uint8_t gTalkingPuppets = 1;
uint8_t gShowMessages = 1;
int32_t gLocationWord = 3;
uint8_t gOpeningMusic = 1;
uint8_t gPref122 = 0;
uint8_t gBubbleSounds = 1;
uint8_t gChatPaletteShown = 0;
uint8_t gShowBubbles = 1;
uint8_t gShowBubblesPref = 1;
int32_t gBubbleDuration = 270;
uint8_t gHideServerWhenHost = 0;
std::string gMyName = "YourName";
std::string gMyPassword;
std::string gMyInitials = "ABC";
uint8_t gPersonaAsked = 0;
std::string gMyPuppetFile = "plaBem.dll";
uint8_t gOpeningMovie = 1;
uint8_t gHostChangesLocation = 1;
uint8_t gShowRulesToJoiners = 1;
uint8_t gShowCustomPuppets = 1;
uint8_t gMyGender = 1;
uint8_t gStartUpComplete = 0;

// The values repeat the initialisers above, so a new or changed default has to be entered in both
// places. They are not the fallbacks used for loading: gFirstRun is 0 here, while a missing "150"
// loads as 1.
void ResetPreferences() {
  gFirstRun = 0;
  gShowNilAnimation = 0;
  gFullScreen = 1;
  gSoundEffects = 1;
  gTalkingPuppets = 1;
  gShowMessages = 1;
  gLocationWord = 3;
  gOpeningMusic = 1;
  gPref122 = 0;
  gBubbleSounds = 1;
  gChatPaletteShown = 0;
  gShowBubbles = 1;
  gShowBubblesPref = 1;
  gBubbleDuration = 270;
  gHideServerWhenHost = 0;
  gMyName = "YourName";
  gMyPassword.clear();
  gMyInitials = "ABC";
  gPersonaAsked = 0;
  gMyPuppetFile = "plaBem.dll";
  gOpeningMovie = 1;
  gHostChangesLocation = 1;
  gShowRulesToJoiners = 1;
  gShowCustomPuppets = 1;
  gMyGender = 1;
  gStartUpComplete = 0;
}

namespace {
const reviva::RegisterResetForTests kPreferencesReset(ResetPreferences);
}  // namespace

namespace {

constexpr int32_t kGameToChoices[] = {50, 75, 100, 500, 1000};
constexpr int32_t kHandicapChoices[] = {-50, -25, 0, 25, 50};

// Skills 1 "Stupid!" to 4 "Expert", styles 1 "Conservative" to 3 "Aggressive".
constexpr int32_t kDefaultSkill = 3;
constexpr int32_t kDefaultStyle = 2;
constexpr int32_t kDefaultGameDelay = 2;

// Seat 3's skill sits under "114" and seat 4's under "113".
constexpr const char* kSkillValues[5] = {"", "", "112", "114", "113"};
constexpr const char* kStyleValues[5] = {"", "", "130", "131", "132"};

uint8_t Flag(bool value) { return value ? 1 : 0; }

// A value outside the range is replaced, not clamped: a stored skill of 9 with range 1 to 4 and
// fallback 3 gives 3, not 4.
int32_t InRangeOr(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return value >= low && value <= high ? value : fallback;
}

uint8_t ReadFlag(const RegistryKey* key, const char* name, bool fallback) {
  return Flag(ReadPrefBool(key, name, fallback));
}

// Ties a value's name to the rule it fills. LoadGameKey and SaveGameKey walk the same table, so a
// rule added there is both read and written; the fallback matters only for reading.
struct RuleFlag {
  const char* name;
  uint8_t RulesRecord::*field;
  bool fallback;
};
constexpr RuleFlag kRuleFlags[] = {
    {"3001", &RulesRecord::jackPenalty, true},      {"3002", &RulesRecord::queenBonus, true},
    {"3003", &RulesRecord::noTricksPenalty, false}, {"3004", &RulesRecord::passing, true},
    {"3005", &RulesRecord::twoClubsLeads, true},    {"3006", &RulesRecord::mustLeadTwoClubs, false},
    {"3007", &RulesRecord::bleedFirstTrick, false}, {"3008", &RulesRecord::queenIsHeart, true},
};

void LoadGameKey() {
  // Opened without creating it; when there is no key the pointer is null and the readers return
  // their fallbacks.
  const auto key = RegistryKey::Open(kGameKeyPath, false);
  const RegistryKey* game = key.get();
  gFirstRun = ReadFlag(game, "150", true);
  const int32_t handicap = ReadPrefInteger(game, "109", 0);
  const int32_t gameTo = ReadPrefInteger(game, "102", 100);
  gSavedRules.reserved = 0;
  // Only listed choices are taken: a stored handicap of 30 becomes 0, and a stored game length of
  // 200 becomes 100.
  gSavedRules.handicap = IsHandicapChoice(handicap) ? handicap : 0;
  gSavedRules.gameTo = IsGameToChoice(gameTo) ? gameTo : 100;
  gSoloWon = ReadPrefInteger(game, "11007", 0);
  gSoloLost = ReadPrefInteger(game, "11008", 0);
  gSoloPlayed = ReadPrefInteger(game, "11009", 0);
  gSoloStreak = ReadPrefInteger(game, "11010", 0);
  gSoloLastWon = ReadFlag(game, "11011", false);
  gShowNilAnimation = ReadFlag(game, "16101", false);
  for (Seat seat = 2; seat <= 4; ++seat) {
    gSavedOpponents.skill[seat] =
        static_cast<uint8_t>(InRangeOr(ReadPrefInteger(game, kSkillValues[seat], kDefaultSkill), 1, 4, kDefaultSkill));
  }
  for (Seat seat = 2; seat <= 4; ++seat) {
    gSavedOpponents.style[seat] =
        static_cast<uint8_t>(InRangeOr(ReadPrefInteger(game, kStyleValues[seat], kDefaultStyle), 1, 3, kDefaultStyle));
  }
  for (const RuleFlag& flag : kRuleFlags) gSavedRules.*flag.field = ReadFlag(game, flag.name, flag.fallback);

  // Copied only after every saved field is filled. The computer players get their styles from
  // gOpponents, so that copy has to come before SetAiStyle.
  gRules = gSavedRules;
  gOpponents = gSavedOpponents;
  GetComputerPlayers().SetAiStyle(gOpponents);
}

// Does nothing unless "104" says the pad was open. The place is stored in "133" as top, left,
// height, the order SaveSharedKey writes.
void ShowScorePadFrom(const RegistryKey* shared, PreferenceHost& host) {
  if (!ReadPrefBool(shared, "104", false)) return;
  const reviva::ScorePadPlace fallback;
  reviva::ScorePadPlace place = fallback;
  // A list that does not parse as three numbers leaves the whole fallback place of 50, 50, 300.
  if (const auto numbers = reviva::ParseNumberList(ReadPrefString(shared, "133", "50,50,300"), 3)) {
    place = {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
  }
  // Height is mended on its own: "80,90,0" keeps its position and gets a height of 300.
  if (place.height <= 0) place.height = fallback.height;
  // A pad whose title bar would be on no screen could not be dragged back, so it returns to 50,
  // 50. Its height stays, so a pad 400 high is still 400 high.
  if (!reviva::TitleBarOnScreen({place.top, place.left}, host.ScorePadWidth(), host.Screens())) {
    place.top = fallback.top;
    place.left = fallback.left;
  }
  host.ShowScorePad(place);
}

void PlaceMainWindow(const RegistryKey* shared, PreferenceHost& host) {
  // Holds the string for the whole call below, which gets only a view of it. Without the key or
  // the value, MainWindowPlaceFrom receives nullopt and chooses the place itself.
  std::optional<std::string> stored;
  if (shared) stored = shared->String("504");
  host.MoveMainWindow(reviva::MainWindowPlaceFrom(stored ? std::optional<std::string_view>(*stored) : std::nullopt,
                                                  host.MainWindowWidth(), host.MainWindowHeight(), host.Screens()));
}

// The order matters: the question comes first, then the change of resolution, and only then are
// the Score Pad and main window placed, so their positions are checked after the switch.
void LoadSharedKey(PreferenceHost& host) {
  const auto key = RegistryKey::Open(kSharedKeyPath, false);
  const RegistryKey* shared = key.get();
  // A value of another type is no choice: it reads as missing, so the question is asked.
  const bool choiceStored = shared && shared->Integer("123").has_value();
  // Set before the question, whose answer may replace it. On an 800 x 600 desktop with nothing
  // stored no question comes, and the fallback of 1 stands.
  gFullScreen = ReadFlag(shared, "123", true);
  reviva::AskFullScreenOnFirstRun(host.DesktopSize(), choiceStored, GetShellPrompts());
  if (gFullScreen) {
    int width = reviva::kFullScreenSize.width;
    int height = reviva::kFullScreenSize.height;
    reviva::SetScreenResolution(width, height);
  }
  gWaitClickAfterTrick = ReadFlag(shared, "110", true);
  gFlashScores = ReadFlag(shared, "134", true);
  gTelepathy = ReadFlag(shared, "127", false);
  ShowScorePadFrom(shared, host);
  PlaceMainWindow(shared, host);

  gSoundEffects = ReadFlag(shared, "115", true);
  gTalkingPuppets = ReadFlag(shared, "116", true);
  gTutor = ReadFlag(shared, "117", false);
  gDemoMode = 0;
  gShowMessages = ReadFlag(shared, "108", true);
  gLocationWord = ReadPrefInteger(shared, "119", 3);
  gOpeningMusic = ReadFlag(shared, "121", true);
  gPref122 = ReadFlag(shared, "122", false);
  gBubbleSounds = ReadFlag(shared, "20010", true);
  gChatPaletteShown = ReadFlag(shared, "20012", false);
  // With the chat window hidden the bubbles are turned on whatever "20011" holds, so chats still
  // have somewhere to appear. The stored choice counts only while the window is shown.
  gShowBubbles = gChatPaletteShown ? ReadFlag(shared, "20011", true) : 1;
  gShowBubblesPref = gShowBubbles;
  gBubbleDuration = ReadPrefInteger(shared, "20014", 270);
  gHideServerWhenHost = ReadFlag(shared, "501", false);
  gClearScorePad = ReadFlag(shared, "11004", false);
  // Delays run from 0 to 4; a stored 7 becomes the default 2.
  gGameDelay =
      static_cast<int16_t>(InRangeOr(ReadPrefInteger(shared, "20008", kDefaultGameDelay), 0, 4, kDefaultGameDelay));
  gMyName = reviva::Truncated(ReadPrefString(shared, "20002", "YourName"), kMyNameMax);
  gMyPassword = reviva::ReadStoredPassword(shared, "20006", kMyPasswordMax);
  gMyInitials = reviva::Truncated(ReadPrefString(shared, "20003", "ABC"), kMyInitialsMax);
  gPersonaAsked = ReadFlag(shared, "20005", false);
  gOpeningMovie = ReadFlag(shared, "21000", true);
  gHostChangesLocation = ReadFlag(shared, "20015", true);
  gShowRulesToJoiners = ReadFlag(shared, "20009", true);
  gShowCustomPuppets = ReadFlag(shared, "20017", true);

  host.LoadGlimmetSettings(shared);
}

// Holds every write of a key until Commit puts them in its file together: one replace per key
// and save, and a save that fails (or a crash) leaves the key's old values whole.
class KeyWriter {
 public:
  // The writer keeps only a reference, so the key must outlive it. Holding starts here, and the
  // values reach the file only through Commit.
  explicit KeyWriter(RegistryKey& key) : key_(key) { key_.HoldWrites(); }
  // CommitWrites stands first so that it runs even after a value has failed; the earlier failure
  // then only turns the result false.
  bool Commit() { return key_.CommitWrites() && ok_; }
  // The write stands before ok_ for the same reason: one failure is remembered but does not skip
  // the values after it.
  void Integer(const char* name, int32_t value) { ok_ = key_.WriteInteger(name, value) && ok_; }
  void Bool(const char* name, bool value) { Integer(name, value ? 1 : 0); }
  void String(const char* name, const std::string& value) { ok_ = key_.WriteString(name, value) && ok_; }
  void Password(const char* name, const std::string& value) {
    ok_ = reviva::WriteStoredPassword(key_, name, value) && ok_;
  }

 private:
  RegistryKey& key_;
  bool ok_ = true;
};

// Makes the comma lists kept in "133" and "504": {50, -8, 300} gives "50,-8,300", and an empty
// list gives "".
std::string Joined(std::initializer_list<int> numbers) {
  std::string text;
  for (int number : numbers) {
    if (!text.empty()) text += ',';
    text += std::to_string(number);
  }
  return text;
}

// Stores gSavedRules and gSavedOpponents, not the live gRules and gOpponents, so what a running
// game puts in the live copies does not become the player's preference.
bool SaveGameKey(PreferenceHost& host) {
  const auto key = RegistryKey::Open(kGameKeyPath, true);
  if (!key) return false;
  KeyWriter write(*key);
  // The first complete save ends the first run: the next load finds false here and sets gFirstRun
  // to 0.
  write.Bool("150", false);
  write.Integer("112", gSavedOpponents.skill[2]);
  write.Integer("113", gSavedOpponents.skill[4]);
  write.Integer("114", gSavedOpponents.skill[3]);
  for (Seat seat = 2; seat <= 4; ++seat) write.Integer(kStyleValues[seat], gSavedOpponents.style[seat]);
  write.Integer("102", gSavedRules.gameTo);
  write.Integer("109", gSavedRules.handicap);
  write.Integer("11007", gSoloWon);
  write.Integer("11008", gSoloLost);
  write.Integer("11009", gSoloPlayed);
  write.Integer("11010", gSoloStreak);
  write.Bool("11011", gSoloLastWon);
  write.Bool("16101", gShowNilAnimation);
  write.String("400", host.CharacterFile(2));
  write.String("401", host.CharacterFile(3));
  write.String("402", host.CharacterFile(4));
  write.String("399", host.LocationFile());
  write.Integer("403", host.LocationView());
  for (const RuleFlag& flag : kRuleFlags) write.Bool(flag.name, gSavedRules.*flag.field);
  return write.Commit();
}

bool SaveSharedKey(PreferenceHost& host) {
  const auto key = RegistryKey::Open(kSharedKeyPath, true);
  if (!key) return false;
  KeyWriter write(*key);
  write.Bool("110", gWaitClickAfterTrick);
  write.Bool("134", gFlashScores);
  write.Bool("127", gTelepathy);
  write.Bool("104", host.ScorePadVisible());
  const reviva::ScorePadPlace pad = host.ScorePadWindowPlace();
  // Top, left, height: ShowScorePadFrom reads the numbers by position, so the order must stay the
  // same on both sides.
  write.String("133", Joined({pad.top, pad.left, pad.height}));
  const reviva::WindowPlace place = host.MainWindowPlace();
  write.String("504", Joined({place.top, place.left}));
  write.Bool("115", gSoundEffects);
  write.Bool("116", gTalkingPuppets);
  write.Bool("117", gTutor);
  // The auto-finish's level 0 and its computer on seat 1 are not the player's: what it put
  // aside is.
  write.Bool("118", gDemoMode && !gAutoFinish);
  write.Bool("108", gShowMessages);
  write.Integer("119", gLocationWord);
  write.Bool("121", gOpeningMusic);
  write.Bool("122", gPref122);
  write.Bool("20010", gBubbleSounds);
  write.Bool("20011", gShowBubbles);
  write.Bool("20012", gChatPaletteShown);
  write.Integer("20014", gBubbleDuration);
  write.Bool("501", gHideServerWhenHost);
  write.Bool("123", gFullScreen);
  write.Bool("11004", gClearScorePad);
  // During an auto-finish gGameDelay is that feature's 0, so the delay put aside is written: with
  // 3 put aside, 3 is stored and not 0.
  write.Integer("20008", gAutoFinish ? gMain.SavedGameDelay : gGameDelay);
  write.String("20002", gMyName);
  write.Password("20006", gMyPassword);
  write.String("20003", gMyInitials);
  write.Bool("20005", gPersonaAsked);
  write.String("20004", gMyPuppetFile);
  write.Bool("21000", gOpeningMovie);
  write.Bool("20015", gHostChangesLocation);
  write.Bool("20009", gShowRulesToJoiners);
  write.Bool("20017", gShowCustomPuppets);
  // Called before Commit and on the same key, so the picture values are held and committed with
  // the others.
  host.SaveGlimmetSettings(*key);
  return write.Commit();
}

}  // namespace

// Exact membership, not a range: 75 is a choice, 80 is not.
bool IsGameToChoice(int32_t points) {
  return std::find(std::begin(kGameToChoices), std::end(kGameToChoices), points) != std::end(kGameToChoices);
}

bool IsHandicapChoice(int32_t points) {
  return std::find(std::begin(kHandicapChoices), std::end(kHandicapChoices), points) != std::end(kHandicapChoices);
}

void LoadPreferences(PreferenceHost& host) {
  LoadGameKey();
  LoadSharedKey(host);
}

bool SavePreferences(PreferenceHost& host) {
  if (!gStartUpComplete) return false;
  // Both saves run before the results are combined, so a failure in the game key does not keep the
  // shared key from being written.
  const bool game = SaveGameKey(host);
  const bool shared = SaveSharedKey(host);
  return game && shared;
}
