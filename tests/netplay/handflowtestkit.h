#pragma once
// The hand flow under test on the real layer on 127.0.0.1: the session's table as the flow
// draws it, the chat as the main window and the characters take it, and helpers that step the
// game as the main window's timer does.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters.h"
#include "gamenetworking.h"
#include "netchat.h"
#include "sessiontestkit.h"

namespace reviva::netplay::testing {

// The pass arrow as the flow shows and hides it and as a press holds it, and the cards that land on the table.
class HandTable : public StatusLog {
 public:
  void ShowPassArrow(uint8_t state, uint8_t /*direction*/) override { arrow = state; }
  void HidePassArrow() override { arrow = 0; }
  uint8_t GetPassArrowState() override { return arrow; }
  // A press on the arrow holds it as the window does, until the release.
  bool TrackPassArrowPress() override {
    held = true;
    return false;
  }
  bool EndPassArrowHold() override { return std::exchange(held, false); }
  bool held = false;
  void ShowTrickCard(Seat seat, Card card) override { landed.emplace_back(seat, card); }
  uint8_t arrow = 0;
  std::vector<std::pair<Seat, Card>> landed;
};

// The two chat histories as one, and the chat preferences.
class ChatShell : public ShellLog {
 public:
  bool ShowBubbles() override { return bubbles; }
  bool TalkingPuppets() override { return talking; }
  void AddChatLine(const std::string& line) override { lines.push_back(line); }
  bool bubbles = true;
  bool talking = false;
  std::vector<std::string> lines;
};

// What a chat line asks of the characters, one entry a call.
class ChatCharacters : public NamedCharacters {
 public:
  void ShowSpeech(Seat seat, const std::string& text) override { Log("speech", seat, text); }
  void PlayPuppetVoice(Seat seat, uint16_t category) override { Log("voice", seat, std::to_string(category)); }
  bool SeatShowsNetPhoto(Seat seat) override { return seat == photoSeat; }
  void OpponentSay(Seat seat, uint16_t category, int16_t expression) override {
    Log("say", seat, std::to_string(category) + "/" + std::to_string(expression));
  }
  void StartOpponentGesture(Seat seat, uint16_t category, int16_t expression) override {
    Log("gesture", seat, std::to_string(category) + "/" + std::to_string(expression));
  }
  void ShowPose(Seat seat, int16_t pose, int32_t ticks) override {
    Log("pose", seat, std::to_string(pose) + " for " + std::to_string(ticks));
  }
  void Log(const std::string& what, Seat seat, const std::string& detail) {
    calls.push_back(what + " " + std::to_string(seat) + ": " + detail);
  }
  Seat photoSeat = 0;
  std::vector<std::string> calls;
};

// Seats named after the players of the table; poses kept.
class TableCharacters : public Characters {
 public:
  std::string GetPlayerName(Seat seat) override {
    const uint16_t index = SeatToNetPlayer(seat);
    return index == kNoNetPlayer ? std::string() : GetNetPlayerName(index);
  }
  int16_t GetPose(Seat seat) override { return poses[seat < 5 ? seat : 0]; }
  void SetPose(Seat seat, int16_t pose) override {
    if (seat < 5) poses[seat] = pose;
    setPoses.emplace_back(seat, pose);
  }
  int16_t poses[5] = {};
  std::vector<std::pair<Seat, int16_t>> setPoses;
};

// The real hand flow and the recorders above over the session's own.
template <typename Session>
class HandFlowTest : public Session {
 protected:
  // The game stepped and the pump run, as the main timer does, until the condition holds.
  bool PlayUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + peers::kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      StepGame(GameInput::Tick());
      NetworkIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The next message of that type from that sender, the game played meanwhile.
  std::optional<ParsedPeerMessage> ReceivePlaying(Game& peer, int32_t what, NSpPlayerID from = 0) {
    std::optional<ParsedPeerMessage> found;
    PlayUntil([&] {
      while (NSpMessageHeader* message = peer.Get()) {
        std::vector<uint8_t> bytes(message->messageLen);
        std::memcpy(bytes.data(), message, bytes.size());
        peer.Release(message);
        const auto* header = reinterpret_cast<const NSpMessageHeader*>(bytes.data());
        if (header->what != what || (from != 0 && header->from != from)) continue;
        const auto parsed = ParsePeerMessage(*header, {});
        if (parsed.outcome == PeerParseOutcome::Parsed) {
          found = parsed.message;
          return true;
        }
      }
      return false;
    });
    return found;
  }

  // Whether a message of that type comes within a while of play.
  bool ComesWithin(Game& peer, int32_t what, std::chrono::milliseconds time) {
    bool came = false;
    const auto end = std::chrono::steady_clock::now() + time;
    PlayUntil([&] {
      while (NSpMessageHeader* message = peer.Get()) {
        came = came || message->what == what;
        peer.Release(message);
      }
      return came || std::chrono::steady_clock::now() > end;
    });
    return came;
  }

  HandTable handTable;
  ChatShell chatShell;
  ChatCharacters chatCharacters;
  TableCharacters tableCharacters;
  TfrmGameNetworking flow;
  reviva::ScopedInstall<TableView> handTableInstalled{TableViewSeam(), handTable};
  reviva::ScopedInstall<NetSessionShell> chatShellInstalled{NetSessionShellSeam(), chatShell};
  reviva::ScopedInstall<NetCharacters> chatCharactersInstalled{NetCharactersSeam(), chatCharacters};
  reviva::ScopedInstall<Characters> tableCharactersInstalled{CharactersSeam(), tableCharacters};
  reviva::ScopedInstall<NetworkHandFlow> flowInstalled{NetworkHandFlowSeam(), flow};
};

// The cards of a hand, in slot order, without the empty slots.
inline std::vector<Card> CardsOf(const uint8_t* hand) {
  std::vector<Card> cards;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (hand[slot] != kNoCard) cards.push_back(hand[slot]);
  }
  return cards;
}

}  // namespace reviva::netplay::testing
