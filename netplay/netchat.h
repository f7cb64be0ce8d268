#pragma once
// Table chat: the lines the players of a network table send one another, shown in both chat
// histories and in the speaker's speech bubble, and the emoticons in them that make the
// speaker's character pull a face, gesture or speak on the other machines. The same emoticon
// sent alone again within half a second plays nothing, so a flood of one does not replay it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards.h"
#include "nsptypes.h"

constexpr uint16_t kNoPhraseCategory = 0xFFFF;
constexpr size_t kMaxChatLine = 255;
// Ticks within which the same emoticon alone from the same seat is played once.
constexpr uint32_t kChatRepeatTicks = 30;
// How long a chat expression stays: on a network player's picture, on a character.
constexpr int32_t kPhotoPoseTicks = 45;
constexpr int32_t kChatPoseTicks = 60;

struct Emoticon {
  std::string_view text;
  bool gesture;  // the character may play its gesture sequence
  bool pose;     // the character may take the expression
  bool speech;   // the character may speak a phrase of category a or b
  int16_t expression;
  uint16_t categoryA;
  uint16_t categoryB;
};

extern const std::array<Emoticon, 12> kEmoticons;

// The index of the emoticon of the highest index whose text occurs anywhere in the text
// (exact case).
std::optional<size_t> FindEmoticon(std::string_view text);

// "<name> text", at most 255 characters.
std::string ChatLine(const std::string& name, const std::string& text);

// Per seat 0 to 4: the last emoticon that came as a whole chat text, and when.
struct ChatRepeatGuard {
  uint16_t index = 0xFFFF;
  uint32_t tick = 0;
  friend bool operator==(const ChatRepeatGuard&, const ChatRepeatGuard&) = default;
};

struct NetChatGlobals {
  std::array<ChatRepeatGuard, 5> guards;
  friend bool operator==(const NetChatGlobals&, const NetChatGlobals&) = default;
};
extern NetChatGlobals gNetChat;

// An entry line with a suffix (an emote button's, or none) sent while others sit at the table:
// the entry line's text afterwards, empty once it was used. Without others it is left as it is.
std::string SendChatEntry(const std::string& entry, std::string_view suffix = {});
// A non-empty text: shown here, sent to everybody, and the player's own character may speak it.
void SendChatLine(const std::string& text);
// Chat from another player (the text already in Windows-1252).
void HandleChatMessage(NSpPlayerID sender, const std::string& text);
void DisplayChatLine(Seat seat, const std::string& text);

// Back to the start of the program (tests).
void ResetNetChat();
