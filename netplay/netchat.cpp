/*
 * Turns chat text into history lines, speech bubbles and character reactions. A line entered here
 * goes from SendChatEntry to SendChatLine, which shows it and sends the plain text; a received one
 * goes from HandleChatMessage, which finds the sender's seat, to DisplayChatLine. Each side looks
 * for the emoticon itself with FindEmoticon, so no reaction travels with the text. The repeat
 * guards in gNetChat serve received lines.
 */
#include "netchat.h"

#include "characters.h"
#include "gameflow.h"
#include "netcharacters.h"
#include "netplayers.h"
#include "netsessionshell.h"
#include "peerbuilders.h"
#include "peersession.h"
#include "random.h"
#include "resetfortests.h"
#include "sequencer.h"
#include "tickcount.h"

constinit NetChatGlobals gNetChat;

namespace {

const reviva::RegisterResetForTests kReset(ResetNetChat);

constexpr uint16_t kNone = kNoPhraseCategory;

uint16_t EitherCategory(const Emoticon& emoticon) { return Chance(50) ? emoticon.categoryA : emoticon.categoryB; }

}  // namespace

// The order is the priority: FindEmoticon searches from the end, so a text that contains another
// must stand after it. ":))" at index 10 also contains ":)" at index 0 and would never be found
// from a place before it.
const std::array<Emoticon, 12> kEmoticons = {{
    {":)", false, true, false, 1, kNone, kNone},
    {";)", false, true, false, 1, kNone, kNone},
    {":-)", false, true, true, 1, 0, 0},
    {";-)", false, true, true, 1, 0, 0},
    {":)!", false, true, true, 1, 40, 40},
    {":(", false, true, false, 2, kNone, kNone},
    {":-(", false, true, true, 2, 10, 10},
    {":(!", false, true, true, 2, 50, 50},
    {"!!!", true, false, true, 0, 60, 60},
    {"???", false, false, true, 0, 60, 60},
    {":))", true, true, true, 1, 0, 0},
    {":O", true, true, true, 2, 10, 10},
}};

void ResetNetChat() { gNetChat = NetChatGlobals(); }

std::optional<size_t> FindEmoticon(std::string_view text) {
  for (size_t i = kEmoticons.size(); i-- > 0;) {
    if (text.find(kEmoticons[i].text) != std::string_view::npos) return i;
  }
  return std::nullopt;
}

// The cut counts the brackets and the name too: a name of 10 characters leaves 242 for the text.
std::string ChatLine(const std::string& name, const std::string& text) {
  return ("<" + name + "> " + text).substr(0, kMaxChatLine);
}

std::string SendChatEntry(const std::string& entry, std::string_view suffix) {
  if (!IsNetworkGameWithOthers()) return entry;
  const std::string text = entry + std::string(suffix);
  if (!text.empty()) SendChatLine(text);
  return std::string();
}

void SendChatLine(const std::string& text) {
  if (text.empty()) return;
  GetNetSessionShell().AddChatLine(ChatLine(GetCharacters().GetPlayerName(1), text));
  NSHSendChatMessage(gNetGame, kNSpAllPlayers, text);
  const auto found = FindEmoticon(text);
  if (found && kEmoticons[*found].speech && GetNetSessionShell().TalkingPuppets())
    GetNetCharacters().PlayPuppetVoice(0, EitherCategory(kEmoticons[*found]));
}

void HandleChatMessage(NSpPlayerID sender, const std::string& text) {
  const int16_t index = FindNetPlayer(sender);
  // The player's own lines were already shown by SendChatLine; one coming back would appear twice.
  if (index < 0 || index == gMyNetPlayerIndex) return;
  DisplayChatLine(NetPlayerToSeat(index), text);
}

void DisplayChatLine(Seat seat, const std::string& text) {
  if (seat > 4) return;
  RedrawTable();
  NetSessionShell& shell = GetNetSessionShell();
  NetCharacters& characters = GetNetCharacters();
  shell.AddChatLine(ChatLine(GetCharacters().GetPlayerName(seat), text));

  const auto found = FindEmoticon(text);
  const bool exact = found && text == kEmoticons[*found].text;
  bool blocked = false;
  if (exact) {
    ChatRepeatGuard& guard = gNetChat.guards[seat];
    const uint32_t now = TickCount();
    // The tick is renewed even for a blocked emoticon, so a steady flood stays blocked: at ticks
    // 100, 120 and 140 each gap is 20, below 30, although the last comes 40 after the first. The
    // unsigned difference stays right when the tick count wraps.
    blocked = guard.index == *found && now - guard.tick < kChatRepeatTicks;
    guard.index = uint16_t(*found);
    guard.tick = now;
  }

  const bool animating = GetSequencer().IsAnimating();
  // An emoticon alone is shown on the character rather than in a bubble.
  if (shell.ShowBubbles() && !blocked && !(exact && !animating)) characters.ShowSpeech(seat, text);

  if (!found || blocked) {
    GetCharacters().SetPose(seat, 0);
    return;
  }
  const Emoticon& emoticon = kEmoticons[*found];
  const uint16_t category = EitherCategory(emoticon);
  const bool talking = shell.TalkingPuppets();
  if (characters.SeatShowsNetPhoto(seat)) {
    if (emoticon.speech && talking) {
      characters.OpponentSay(seat, category, emoticon.expression);
    } else if (emoticon.pose) {
      characters.ShowPose(seat, emoticon.expression, kPhotoPoseTicks);
    }
    return;
  }
  // One reaction at most, the strongest the emoticon and the moment allow: gesture, then phrase,
  // then a held expression.
  if (emoticon.gesture && !animating) {
    characters.StartOpponentGesture(seat, category, emoticon.expression);
  } else if (emoticon.speech && talking) {
    characters.OpponentSay(seat, category, emoticon.expression);
  } else if (emoticon.pose) {
    characters.ShowPose(seat, emoticon.expression, kChatPoseTicks);
  }
}
