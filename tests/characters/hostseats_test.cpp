/*
 * Checks how a host's choices for the three other seats become a new table. The list tests cover
 * what a seat can be set to: nobody, a connected person or a computer character. The seat tests
 * build seats that hold both their state at opening and the host's present choice, since changes,
 * questions and removals all come from comparing the two. Validation runs first and marks the
 * people to be removed; the rebuilt table then takes the host and the filled seats in order.
 */
#include "hostseats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNames = {"Bem", "Rix", "Tov"};
const std::vector<std::string> kFiles = {"plaBem.dll", "plaRix.dll", "plaTov.dll"};

// Reduces the list to its visible texts, so that order and separators can be compared in one step.
std::vector<std::string> Texts(const HostSeatList& list) {
  std::vector<std::string> texts;
  for (const auto& entry : list.entries) texts.push_back(entry.text);
  return texts;
}

TEST(HostSeatList, PeopleComeBetweenTwoSeparatorsBeforeTheCharacters) {
  // Entries 0 and 1 are "None" and a separator, the two people take 2 and 3, the second separator
  // 4, so the characters start at 5.
  const HostSeatList list = BuildHostSeatList({{1, "Ann"}, {3, "Bob"}}, kNames, kFiles);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"None", "---", "Ann", "Bob", "---", "Bem", "Rix", "Tov"}));
  EXPECT_EQ(list.firstComputer, 5);
  EXPECT_TRUE(list.entries[1].separator);
  EXPECT_TRUE(list.entries[4].separator);
  for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(list.entries[size_t(i)].file.empty()) << i;
  // Here the entry's position and Bob's player index are both 3 by coincidence; Ann has player
  // index 1 at position 2.
  EXPECT_EQ(list.entries[3].netIndex, 3);
  EXPECT_EQ(list.FindNetPlayer(3), 3);
  // A search that finds nothing gives 0, the position of "None", so an unknown player or file ends
  // up as an empty seat.
  EXPECT_EQ(list.FindNetPlayer(2), 0);
  // File names are matched without regard to case.
  EXPECT_EQ(list.FindCharacter("PLARIX.DLL"), 6);
  EXPECT_EQ(list.FindCharacter("plaUmbrix.dll"), 0);
  // The kind limits the search, so a person and a character with the same text cannot be mistaken
  // for each other.
  EXPECT_EQ(list.FindByText(HostSeatKind::kNetworkPlayer, "Bob"), 3);
  EXPECT_EQ(list.FindByText(HostSeatKind::kComputer, "Bob"), 0);
  EXPECT_EQ(list.FindByText(HostSeatKind::kComputer, "Tov"), 7);

  // Alone at the table: no people and no second separator.
  const HostSeatList alone = BuildHostSeatList({}, kNames, kFiles);
  EXPECT_EQ(Texts(alone), (std::vector<std::string>{"None", "---", "Bem", "Rix", "Tov"}));
  EXPECT_EQ(alone.firstComputer, 2);
}

// A seat a person held at opening and still holds: the open and chosen values agree, so it counts
// as unchanged until Choose alters it.
HostSeat Person(int index, const char* name) {
  HostSeat seat;
  seat.openKind = seat.kind = HostSeatKind::kNetworkPlayer;
  seat.openIndex = seat.chosenIndex = index;
  seat.openRecord.name = name;
  seat.openRecord.id = 10 + index;
  seat.edited = seat.openRecord;
  return seat;
}

// The same for a computer player. The edited record is copied last, so it starts equal to the
// opening record, character and skill included.
HostSeat Computer(const char* file, uint8_t skill = 3) {
  HostSeat seat;
  seat.openKind = seat.kind = HostSeatKind::kComputer;
  seat.openRecord.character = file;
  seat.openRecord.skill = skill;
  seat.edited = seat.openRecord;
  return seat;
}

// A default seat stands for one that was empty at opening and still is.
HostSeat Nobody() { return HostSeat(); }

// Applies a choice of the host to a copy of the seat. The opening fields stay as they were,
// because validation needs them to see who has lost a seat. A person's index matters for a network
// player; a computer gets a fresh record with nothing of the former occupant.
HostSeat Choose(HostSeat seat, HostSeatKind kind, int person = -1) {
  seat.kind = kind;
  seat.chosenIndex = person;
  if (kind == HostSeatKind::kComputer) {
    seat.edited = NetPlayerRecord();
    seat.edited.character = "plaTov.dll";
    seat.edited.skill = 2;
  }
  return seat;
}

// Every check in its order, with what the host is told or asked and what he answers.
TEST(HostSeatChecks, RefuseOrAskInOrder) {
  struct Case {
    const char* name;
    HostSeats seats;
    bool gameInProgress;
    std::vector<bool> answers;  // to the questions, in order
    bool accepted;
    std::vector<std::string> told;
    std::vector<std::string> asked;
    // The expected remove flag of each seat, set on the seat where the person sat at opening.
    std::array<bool, 3> removed;
  };
  const HostSeat ann = Person(1, "Ann");
  const HostSeat bob = Person(2, "Bob");
  // The order is duplicates, gaps, the game in progress, then people left out. A gap means an
  // empty seat to the left of a filled one. In the case with two left out, Ann's removal is agreed
  // to but Bob's is refused, and no flag is set: removals take effect after the last question is
  // accepted. In the last case Ann's seat holds index 2 and Bob's index 1, so both people are
  // still seated and nothing is asked.
  const Case cases[] = {
      {"unchanged", {ann, bob, Computer("plaRix.dll")}, false, {}, true, {}, {}, {false, false, false}},
      {"unchanged during a game asks nothing", {ann, bob, Nobody()}, true, {}, true, {}, {}, {false, false, false}},
      {"a duplicate player",
       {ann, Choose(bob, HostSeatKind::kNetworkPlayer, 1), Nobody()},
       false,
       {},
       false,
       {kOnePositionText},
       {},
       {false, false, false}},
      {"a duplicate is told before an empty seat",
       {Nobody(), ann, Choose(bob, HostSeatKind::kNetworkPlayer, 1)},
       true,
       {},
       false,
       {kOnePositionText},
       {},
       {false, false, false}},
      {"an empty Left before a filled Across",
       {Choose(ann, HostSeatKind::kNobody), bob, Nobody()},
       false,
       {},
       false,
       {kEmptyPositionsText},
       {},
       {false, false, false}},
      {"an empty Across before a filled Right",
       {ann, Nobody(), Choose(Nobody(), HostSeatKind::kComputer)},
       false,
       {},
       false,
       {kEmptyPositionsText},
       {},
       {false, false, false}},
      {"empty seats from the right are fine",
       {Choose(Nobody(), HostSeatKind::kComputer), Nobody(), Nobody()},
       false,
       {},
       true,
       {},
       {},
       {false, false, false}},
      {"too few players: every seat empty, the host waits alone",
       {Nobody(), Nobody(), Nobody()},
       false,
       {},
       true,
       {},
       {},
       {false, false, false}},
      {"a game in progress, answered Cancel",
       {ann, bob, Choose(Nobody(), HostSeatKind::kComputer)},
       true,
       {false},
       false,
       {},
       {kGameInProgressText},
       {false, false, false}},
      {"a game in progress, answered OK",
       {ann, bob, Choose(Nobody(), HostSeatKind::kComputer)},
       true,
       {true},
       true,
       {},
       {kGameInProgressText},
       {false, false, false}},
      {"a player left out, removed",
       {ann, Choose(bob, HostSeatKind::kComputer), Nobody()},
       false,
       {true},
       true,
       {},
       {NotAssignedText("Bob")},
       {false, true, false}},
      {"a player left out, kept",
       {ann, Choose(bob, HostSeatKind::kComputer), Nobody()},
       false,
       {false},
       false,
       {},
       {NotAssignedText("Bob")},
       {false, false, false}},
      {"two left out: the second question follows the first",
       {Choose(ann, HostSeatKind::kComputer), Choose(bob, HostSeatKind::kComputer), Nobody()},
       true,
       {true, true, false},
       false,
       {},
       {kGameInProgressText, NotAssignedText("Ann"), NotAssignedText("Bob")},
       {false, false, false}},
      {"players who change seats are not left out",
       {Choose(ann, HostSeatKind::kNetworkPlayer, 2), Choose(bob, HostSeatKind::kNetworkPlayer, 1), Nobody()},
       false,
       {},
       true,
       {},
       {},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Validation writes the remove flags into the seats, so it works on a copy of the constant
    // case.
    HostSeats seats = c.seats;
    std::vector<std::string> told;
    std::vector<std::string> asked;
    size_t answer = 0;
    const bool accepted = ValidateHostSeats(
        seats, c.gameInProgress, [&](const std::string& text) { told.push_back(text); },
        [&](const std::string& text) {
          asked.push_back(text);
          // A question beyond the prepared answers is answered no, and its text still appears in
          // the asked list, so an unexpected question fails the test.
          return answer < c.answers.size() && c.answers[answer++];
        });
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(asked, c.asked);
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(seats[s].remove, c.removed[s]) << s;
  }
}

TEST(HostSeatChecks, AChangeIsAKindAPersonOrAComputersCharacterSkillOrStyle) {
  const HostSeats same = {Person(1, "Ann"), Computer("plaRix.dll"), Nobody()};
  EXPECT_FALSE(HostSeatsChanged(same));
  // Each variant starts from the unchanged seats and differs in one respect, so a comparison that
  // overlooks that respect is caught.
  HostSeats moved = same;
  moved[0].chosenIndex = 2;
  EXPECT_TRUE(HostSeatsChanged(moved));
  HostSeats skill = same;
  skill[1].edited.skill = 4;
  EXPECT_TRUE(HostSeatsChanged(skill));
  HostSeats style = same;
  style[1].edited.style = 3;
  EXPECT_TRUE(HostSeatsChanged(style));
  HostSeats character = same;
  character[1].edited.character = "plaBem.dll";
  EXPECT_TRUE(HostSeatsChanged(character));
  HostSeats filled = same;
  filled[2] = Choose(Nobody(), HostSeatKind::kComputer);
  EXPECT_TRUE(HostSeatsChanged(filled));
}

TEST(HostSeatChecks, TheTableIsTheHostThenTheFilledSeatsInOrder) {
  NetPlayerRecord host;
  host.name = "Hostess";
  HostSeats seats = {Person(2, "Bob"), Choose(Person(1, "Ann"), HostSeatKind::kComputer), Nobody()};
  // Set by hand here; in use, validation sets it once the host agrees to let Ann go.
  seats[1].remove = true;
  const std::vector<NetPlayerRecord> table = RebuiltNetPlayers(host, seats);
  // The host and two filled seats make three; the empty seat adds no record.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].name, "Hostess");
  EXPECT_EQ(table[1].name, "Bob");
  EXPECT_EQ(table[2].character, "plaTov.dll");
  EXPECT_EQ(HumansKept(seats), 1);  // Bob stays, Ann goes
  // This counts what the seats held at opening, so the computer that has just replaced Ann does
  // not count.
  EXPECT_EQ(ComputersAtOpening(seats), 0);
  EXPECT_EQ(ComputersAtOpening({Computer("plaRix.dll"), Computer("plaTov.dll"), Nobody()}), 2);
}

}  // namespace
