#pragma once
// The player's preferences, held in globals while the game runs. LoadPreferences reads them
// (with the rules, the opponent settings and the solo statistics the engine keeps) once at
// start-up; dialogs edit the globals; SavePreferences writes everything back at shutdown and
// before a switch to a sibling game. The engine's own preferences (gGameDelay, gTutor, ...)
// are declared in gamestate.h.
#include <cstdint>
#include <string>

namespace reviva {
class PreferenceHost;
}

// The game's key (rules, opponents, characters, location, solo statistics) and the key shared
// with the sibling games (the player's preferences, identity and window places).
constexpr const char* kGameKeyPath = "Software\\Quenderly\\Reviva\\1.0";
constexpr const char* kSharedKeyPath = "Software\\Quenderly\\Glimmets\\1.0";

constexpr size_t kMyNameMax = 31;
constexpr size_t kMyPasswordMax = 31;
constexpr size_t kMyInitialsMax = 15;

extern uint8_t gFirstRun;          // never closed before: the welcome question is asked
extern uint8_t gShowNilAnimation;  // kept, no other use
extern uint8_t gFullScreen;        // 800 x 600 full-screen mode
extern uint8_t gSoundEffects;
extern uint8_t gTalkingPuppets;  // opponents talk aloud
extern uint8_t gShowMessages;    // table messages
extern int32_t gLocationWord;    // sent with the Location peer message
extern uint8_t gOpeningMusic;    // the "Play music" box; no other effect
extern uint8_t gPref122;         // no effect
extern uint8_t gBubbleSounds;
extern uint8_t gChatPaletteShown;  // the chat window is shown
extern uint8_t gShowBubbles;       // chats in talk bubbles
extern uint8_t gShowBubblesPref;
extern int32_t gBubbleDuration;  // ticks
extern uint8_t gHideServerWhenHost;
extern std::string gMyName;      // also the service user name
extern std::string gMyPassword;  // the service password; stored protected only
extern std::string gMyInitials;
extern uint8_t gPersonaAsked;         // the network-persona question was asked
extern std::string gMyPuppetFile;     // the player's own character
extern uint8_t gOpeningMovie;         // play the intro movie at start
extern uint8_t gHostChangesLocation;  // a joiner follows the host's location
extern uint8_t gShowRulesToJoiners;
extern uint8_t gShowCustomPuppets;  // show picture characters
extern uint8_t gMyGender;           // 1 female, 2 male; kept with the player's own pictures

// Set by the main window once start-up has run to its end; until then SavePreferences writes
// nothing, so a start-up that failed leaves the settings as they were.
extern uint8_t gStartUpComplete;

// Every global above back to its value at program start.
void ResetPreferences();

// The choices the Rules dialog and the opponents' lists offer; values outside them are read
// as the default.
bool IsGameToChoice(int32_t points);
bool IsHandicapChoice(int32_t points);

// Reads the game key, then the shared key (asking the first-run full-screen question through
// the host and entering full-screen mode when chosen); never creates a key.
void LoadPreferences(reviva::PreferenceHost& host);
// Writes both keys, creating them when missing; nothing before gStartUpComplete. True when
// every value was written.
bool SavePreferences(reviva::PreferenceHost& host);
