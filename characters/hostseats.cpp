/*
 * Holds the logic behind the seat lists and the host's choices, with no drawing or network calls
 * of its own. BuildHostSeatList makes the rows, and the Find methods turn a stored player or
 * character back into a row number, falling back to row 0. Once the host has chosen,
 * ValidateHostSeats checks the seats through the two callbacks and marks who leaves. HumansKept
 * reads those marks, so it counts correctly only after a successful validation. RebuiltNetPlayers
 * reads just the chosen kinds and edited records.
 */
#include "hostseats.h"

#include "texts.h"

namespace {

HostSeatEntry Separator() {
  HostSeatEntry entry;
  entry.text = "---";
  entry.separator = true;
  return entry;
}

}  // namespace

int HostSeatList::FindNetPlayer(int netIndex) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind == HostSeatKind::kNetworkPlayer && entries[i].netIndex == netIndex) return int(i);
  }
  return 0;
}

// Starts at firstComputer because only the character rows carry a file.
int HostSeatList::FindCharacter(const std::string& file) const {
  for (size_t i = size_t(firstComputer); i < entries.size(); ++i) {
    if (reviva::EqualsIgnoringCase(entries[i].file, file)) return int(i);
  }
  return 0;
}

int HostSeatList::FindByText(HostSeatKind kind, const std::string& text) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    // "None" and "---" are both kNobody, so without the kind test a search for "---" would land on
    // a separator, not on row 0.
    if (entries[i].kind == kind && kind != HostSeatKind::kNobody && entries[i].text == text) return int(i);
  }
  return 0;
}

HostSeatList BuildHostSeatList(const std::vector<std::pair<int, std::string>>& people,
                               const std::vector<std::string>& names, const std::vector<std::string>& files) {
  HostSeatList list;
  HostSeatEntry none;
  none.text = "None";
  list.entries.push_back(none);
  list.entries.push_back(Separator());
  for (const auto& [index, name] : people) {
    HostSeatEntry person;
    person.text = name;
    person.kind = HostSeatKind::kNetworkPlayer;
    person.netIndex = index;
    list.entries.push_back(person);
  }
  if (!people.empty()) list.entries.push_back(Separator());
  // With two people the rows are None, ---, two names, ---, so the characters start at 5; with
  // nobody they start at 2.
  list.firstComputer = int(list.entries.size());
  // Stops at the shorter list, so a name without a file gets no row.
  for (size_t i = 0; i < names.size() && i < files.size(); ++i) {
    HostSeatEntry character;
    character.text = names[i];
    character.file = files[i];
    character.kind = HostSeatKind::kComputer;
    list.entries.push_back(character);
  }
  return list;
}

std::string NotAssignedText(const std::string& name) {
  return name +
         " is not assigned to any position. Not assigning a player to a position removes them completely from the "
         "game.  Do you want to remove them?";
}

bool HostSeatsChanged(const HostSeats& seats) {
  for (const HostSeat& seat : seats) {
    if (seat.kind != seat.openKind) return true;
    // The index counts only for people; a computer player is compared by its record instead.
    if (seat.kind == HostSeatKind::kNetworkPlayer && seat.chosenIndex != seat.openIndex) return true;
    if (seat.kind == HostSeatKind::kComputer &&
        (seat.edited.character != seat.openRecord.character || seat.edited.skill != seat.openRecord.skill ||
         seat.edited.style != seat.openRecord.style))
      return true;
  }
  return false;
}

bool ValidateHostSeats(HostSeats& seats, bool gameInProgress, const std::function<void(const std::string&)>& tell,
                       const std::function<bool(const std::string&)>& confirm) {
  for (size_t a = 0; a < seats.size(); ++a) {
    for (size_t b = a + 1; b < seats.size(); ++b) {
      if (seats[a].kind == HostSeatKind::kNetworkPlayer && seats[b].kind == HostSeatKind::kNetworkPlayer &&
          seats[a].chosenIndex == seats[b].chosenIndex) {
        tell(kOnePositionText);
        return false;
      }
    }
  }
  for (size_t a = 0; a < seats.size(); ++a) {
    // Player, nobody, nobody passes; player, nobody, player is refused.
    if (seats[a].kind != HostSeatKind::kNobody) continue;
    for (size_t b = a + 1; b < seats.size(); ++b) {
      if (seats[b].kind != HostSeatKind::kNobody) {
        tell(kEmptyPositionsText);
        return false;
      }
    }
  }
  // Nothing restarts when nothing changed, so there is nothing to ask.
  if (gameInProgress && HostSeatsChanged(seats) && !confirm(kGameInProgressText)) return false;
  // Marks are gathered here first, so a Cancel on a later person leaves the seats' own flags
  // untouched.
  std::array<bool, 3> remove = {false, false, false};
  for (size_t s = 0; s < seats.size(); ++s) {
    if (seats[s].openKind != HostSeatKind::kNetworkPlayer) continue;
    bool kept = false;
    for (const HostSeat& other : seats) {
      // Looks at all the seats, so a person moved from Left to Right is kept and not asked about.
      kept = kept || (other.kind == HostSeatKind::kNetworkPlayer && other.chosenIndex == seats[s].openIndex);
    }
    if (kept) continue;
    if (!confirm(NotAssignedText(seats[s].openRecord.name))) return false;
    remove[s] = true;
  }
  // Writes false as well, clearing marks of an earlier validation.
  for (size_t s = 0; s < seats.size(); ++s) seats[s].remove = remove[s];
  return true;
}

// Validated seats have no gap, so the seat at position s lands at table index s + 1.
std::vector<NetPlayerRecord> RebuiltNetPlayers(const NetPlayerRecord& host, const HostSeats& seats) {
  std::vector<NetPlayerRecord> table{host};
  for (const HostSeat& seat : seats) {
    if (seat.kind != HostSeatKind::kNobody) table.push_back(seat.edited);
  }
  return table;
}

int HumansKept(const HostSeats& seats) {
  int count = 0;
  for (const HostSeat& seat : seats) count += seat.openKind == HostSeatKind::kNetworkPlayer && !seat.remove;
  return count;
}

int ComputersAtOpening(const HostSeats& seats) {
  int count = 0;
  for (const HostSeat& seat : seats) count += seat.openKind == HostSeatKind::kComputer;
  return count;
}
