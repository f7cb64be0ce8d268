#pragma once
// The host's side of the Opponents dialog: what each seat's list offers (nobody, one of the
// people at the table, or a computer player with a character), what each seat held when the
// dialog opened and what the host chose, the checks made before anything changes, and the
// network player table the choices make.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "netplayers.h"

enum class HostSeatKind : uint8_t { kNobody = 0, kNetworkPlayer = 1, kComputer = 2 };

struct HostSeatEntry {
  std::string text;
  std::string file;                           // a character's file; empty for the others
  HostSeatKind kind = HostSeatKind::kNobody;  // "None" and "---" seat nobody
  int netIndex = -1;                          // a person's index in the table
  bool separator = false;                     // "---": choosing it chooses "None"
};

struct HostSeatList {
  std::vector<HostSeatEntry> entries;
  int firstComputer = 2;

  // A person's entry by his index in the table, a character's by its file (any case); 0
  // ("None") when there is none.
  int FindNetPlayer(int netIndex) const;
  int FindCharacter(const std::string& file) const;
  // A person's entry by name, a character's by its text; 0 when there is none.
  int FindByText(HostSeatKind kind, const std::string& text) const;
};

// "None", "---", the people at the table other than this machine (index and name, in table
// order) followed by another "---" when there are any, then the characters (names and files
// position for position).
HostSeatList BuildHostSeatList(const std::vector<std::pair<int, std::string>>& people,
                               const std::vector<std::string>& names, const std::vector<std::string>& files);

// One seat (Left, Across, Right: seats 2, 3, 4) as the dialog opened and as the host set it.
struct HostSeat {
  HostSeatKind openKind = HostSeatKind::kNobody;
  int openIndex = -1;  // the seat's player's index in the table at opening
  NetPlayerRecord openRecord;
  HostSeatKind kind = HostSeatKind::kNobody;
  int chosenIndex = -1;    // the person chosen: his index in the table
  NetPlayerRecord edited;  // the record the seat gets
  bool remove = false;     // a person seated at opening whom no seat kept, to be removed
};
using HostSeats = std::array<HostSeat, 3>;

constexpr const char* kOnePositionText = "A given player can only play one position at a time.";
constexpr const char* kEmptyPositionsText =
    "\"Empty\" player positions can only exist beginning with the right-hand player.\nAt this time this game does "
    "not support empty positions in the Left or Across positions when there is a player in a position following "
    "that one.";
constexpr const char* kGameInProgressText =
    "A game is in progress. Making these changes will cause the game to be restarted";
std::string NotAssignedText(const std::string& name);

// A seat's kind, its person, or its computer player's character, skill or style differs from
// the opening.
bool HostSeatsChanged(const HostSeats& seats);

// The checks in order: one person in two seats, an empty seat before a filled one, a game in
// progress (asked only when the seats changed), and every person seated at opening whom no seat
// kept (asked one by one). tell shows a refusal, confirm asks with OK and Cancel. False when a
// check refuses or the host cancels: nothing is marked then. True marks the people to remove.
bool ValidateHostSeats(HostSeats& seats, bool gameInProgress, const std::function<void(const std::string&)>& tell,
                       const std::function<bool(const std::string&)>& confirm);

// The table after the host's choices: his own record first, then each filled seat's record in
// seat order.
std::vector<NetPlayerRecord> RebuiltNetPlayers(const NetPlayerRecord& host, const HostSeats& seats);
// People seated at opening who stay at the table, and the computer players at opening.
int HumansKept(const HostSeats& seats);
int ComputersAtOpening(const HostSeats& seats);
