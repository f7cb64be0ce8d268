#pragma once
// What the test entry adds to a table whose seat 1 the computer plays: the hand written to the
// standard output as it goes (deals, cards with the moment they left or showed, each hand's
// tricks and totals by local seat), and the game's questions answered without a dialog.
#include <cstdint>

#include "gamenetworking.h"
#include "shellprompts.h"

// One line each:
//   deal: hand=H pass=D
//   sent: hand=H seat=S card=C ns=T      (a card decided here leaves)
//   shown: hand=H seat=S card=C ns=T     (a card from another machine is on the table)
//   hand: H tricks=a,b,c,d points=a,b,c,d before=a,b,c,d after=a,b,c,d   (a hand the next follows)
// and, from the network wiring, "table:" and "game: over totals=a,b,c,d".
// T is the monotonic clock in nanoseconds, the same clock in every process of the machine.
class TestTableReport : public HandFlowListener {
 public:
  void HandDealt(uint32_t hand, uint8_t passDirection) override;
  void CardSent(uint32_t hand, Seat seat, Card card) override;
  void CardShown(uint32_t hand, Seat seat, Card card) override;
  void HandEnded(uint32_t hand, const uint16_t tricks[5], const int16_t points[5], const int16_t before[5],
                 const int16_t after[5]) override;
};

// The questions of an unattended table: the moon is answered as the scripted seat answers it
// ("Stick 'Em With 26 Each!"); everything else goes on to the prompts installed before.
class AutoPlayPrompts : public ShellPrompts {
 public:
  explicit AutoPlayPrompts(ShellPrompts& inner) : inner_(inner) {}

  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  bool AskWelcome() override { return false; }
  bool AskPlayGame() override { return inner_.AskPlayGame(); }
  bool AskRunFullScreen(const std::string& /*text*/) override { return false; }
  int32_t AskShootMoonChoice() override { return 1; }
  int32_t ShowStatistics(const std::string& text) override { return inner_.ShowStatistics(text); }
  void HideChatPanel() override { inner_.HideChatPanel(); }
  void ShowChatPanel() override { inner_.ShowChatPanel(); }
  void CheckOpponentPlugins(int32_t flags) override { inner_.CheckOpponentPlugins(flags); }
  bool PeekCreditsPicture(int32_t x, int32_t y) override { return inner_.PeekCreditsPicture(x, y); }

 private:
  ShellPrompts& inner_;
};
