// Every peer message read back as the receiver reads it, and the messages it must refuse.
#include "peerparser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "peerbuilders.h"
#include "peertestkit.h"

namespace reviva::netplay {
namespace {

using testing::BodyOf;
using testing::FakeTable;
using testing::Parse;
using testing::Raw;
using testing::Received;
using Bytes = std::vector<uint8_t>;

// A valid deal for the tests to break. Its ids are those of the FakeTable most tests use, so a
// refusal comes from the change a case makes and not from the seating.
DealBody SampleDeal() {
  DealBody deal;
  deal.ids = {1, 2, 3, -4};
  for (int seat = 0; seat < 4; ++seat) {
    // Gives the cards 0 to 51 once each: seat 0 holds 0 to 12, and seat 3 ends with 3 * 13 + 12 =
    // 51.
    for (int k = 0; k < 13; ++k) deal.hands[seat][k] = uint8_t(seat * 13 + k);
  }
  deal.firstLeader = 3;
  deal.passDirection = 2;
  return deal;
}

// A valid list with three of the four places filled: the host first, then a human with skill and
// style 0, then a computer with a negative id and both set. The cases below change an entry by its
// index, so the order must stay. The host's gender and picture numbers are not zero, which lets
// the tests of older bodies see them drop to 0.
PlayerListBody SampleList() {
  PlayerListBody list;
  list.count = 3;
  list.reason = 2;
  list.players[0] = {"Hostess", "HS", "Lunaford's own", 1, 0, 0, 1200, 1, 1, {5000, 5002, 5004}};
  list.players[1] = {"Ann \xE9", "A", "Rix", 2, 0, 0, 0, 0, 4, {0, 0, 0}};
  list.players[2] = {"Deep", "D", "Tov", -4, 3, 2, 0, 1, 3, {0, 0, 0}};
  return list;
}

// One message as its builder makes it, the sender it is received from, and the body the parser
// must give back. The sender is kept apart because the builders are not told it; Received puts it
// in.
struct RoundTrip {
  const char* what;
  PeerMessageBuffer message;
  NSpPlayerID from;
  PeerMessageBody expected;
};

// Runs the builders' output through the parser, once under a table that suits the message. The
// senders are part of the cases: what the host alone may send comes from 1, and so do a computer's
// card and pass, while a player's own messages come from that player.
TEST(PeerParser, EveryMessageReadsBackAsItWasBuilt) {
  // A full chunk of 1536 bytes, the longest the parser takes; the refusal cases try 1537.
  HFPuppetBody chunk{2, 99, 1, 3, 5103, 4000, 1, Bytes(1536, 0x11)};
  // The JPEG start and end markers with nothing between them, enough to show that the picture's
  // bytes come back unchanged.
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xD9};
  RulesRecord rules;
  rules.gameTo = 75;
  rules.handicap = 25;
  rules.queenIsHeart = 0;
  // Builder arguments and body fields do not share one order. BuildShootMoonChoiceMessage takes
  // the choice and then the shooter, so (0, 1, 3) must read back as {3, 1}: shooter 3, choice 1.
  const std::vector<RoundTrip> cases = {
      {"GameRestart", BuildGameRestartMessage(0), 2, GameRestartBody{}},
      {"PassCards", BuildPassCardsMessage(1, {{10, 26, 48, 255}, 2, 3}), 2, PassCardsBody{{10, 26, 48, 255}, 2, 3}},
      {"PassCards for a computer", BuildPassCardsMessage(1, {{0, 1, 2, 255}, -4, 1}), 1,
       PassCardsBody{{0, 1, 2, 255}, -4, 1}},
      {"PassedCards", BuildPassedCardsMessage(2, {5, 6, 7, 255}), 1, PassedCardsBody{{5, 6, 7, 255}}},
      {"DonePassing", BuildDonePassingMessage(1), 3, DonePassingBody{}},
      {"PlayBegin", BuildPlayBeginMessage(0, {12, 1, -4}), 1, PlayBeginBody{12, 1, -4}},
      {"PlayCard", BuildPlayCardMessage(0, 2, 12), 2, PlayCardBody{2, 12}},
      {"PlayCard for a computer", BuildPlayCardMessage(0, -4, 0), 1, PlayCardBody{-4, 0}},
      {"Deal", BuildDealMessage(0, SampleDeal()), 1, SampleDeal()},
      {"Chat", BuildChatMessage(0, "Nice one, Ann's \xE9t\xE9"), 3, ChatBody{"Nice one, Ann's \xE9t\xE9"}},
      {"HandInfo", BuildHandInfoMessage(0, {SampleDeal().ids, SampleDeal().hands}), 1,
       HandInfoBody{SampleDeal().ids, SampleDeal().hands}},
      {"GameRules", BuildRulesMessage(2, rules), 1, GameRulesBody{rules}},
      {"Location", BuildLocationMessage(0, "Lunaford", 7), 1, LocationBody{"Lunaford", true, 7}},
      {"ShootMoonChoice", BuildShootMoonChoiceMessage(0, 1, 3), 3, ShootMoonChoiceBody{3, 1}},
      {"PlayerList", BuildPlayerListMessage(0, SampleList()), 1, SampleList()},
      {"PlayerProfile", BuildPlayerProfileMessage(1, {2, "AB", "Rix's", 0, 1, true, 1, 1, {5001, 5003, 5005}}), 2,
       PlayerProfileBody{2, "AB", "Rix's", 0, 1, true, 1, 1, {5001, 5003, 5005}}},
      {"PlayerReady", BuildPlayerReadyMessage(0), 2, PlayerReadyBody{}},
      {"PlayerRemove", BuildPlayerRemoveMessage(3), 1, PlayerRemoveBody{3}},
      {"PlayerAddComputer", BuildPlayerAddComputerMessage({-2, 4, 3, "O'Toole"}), 1,
       PlayerAddComputerBody{-2, 4, 3, "O'Toole"}},
      {"RatingPoints", BuildRatingPointsMessage(0, 1873), 3, RatingPointsBody{1873}},
      {"NetPhoto", BuildNetPhotoMessage(0, &jpeg), 2, NetPhotoBody{1, 1, 1, jpeg}},
      {"NetPhoto withdrawn", BuildNetPhotoMessage(0, nullptr), 2, NetPhotoBody{0, 0, 0, {}}},
      {"WantHFPuppet", BuildWantHFPuppetMessage(1, {99, 2, 10, 4}), 2, WantHFPuppetBody{99, 2, 10, 4}},
      {"HFPuppet", BuildHFPuppetMessage(2, chunk), 1, chunk},
  };
  // No computer -2 sits yet, so one may be added.
  const FakeTable table({1, 2, 3, -4});
  // Three ids leave a place free. The other table has four, and a computer added there would be
  // refused.
  const FakeTable roomy({1, 2, 3});
  for (const RoundTrip& c : cases) {
    // The expected body tells which table to use, so another PlayerAddComputer case needs no flag
    // of its own.
    const bool adding = std::holds_alternative<PlayerAddComputerBody>(c.expected);
    const PeerParseContext context{kNSpHostID, adding ? &roomy : &table};
    const PeerParseResult result = Parse(Received(c.message, c.from), context);
    // Stops at a refusal, since the message read on the next lines has a meaning only when the
    // outcome is Parsed.
    ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << c.what << ": " << result.problem;
    EXPECT_EQ(result.message.sender, c.from);
    // Equality of the variants asks for the same body type as well as the same fields, so a
    // message read as another type fails here too.
    EXPECT_TRUE(result.message.body == c.expected) << c.what;
  }
}

// Shortens or alters bodies from the present builders to get the older forms, then checks that
// what is missing reads as zero or false while the rest survives. The contexts are empty, so these
// messages must parse without a table.
TEST(PeerParser, OlderPeersShorterBodiesAreTaken) {
  // A PlayerList that stops after +369: no genders, no picture numbers.
  Bytes list = BodyOf(BuildPlayerListMessage(0, SampleList()).bytes());
  // Offsets 0 to 369 make 370 bytes. That is the shortest list taken: the membership test cuts one
  // to 369 and expects a refusal.
  list.resize(kOldPlayerListBodySize);
  auto result = Parse(Raw(kPlayerListMessage, 1, list), {});
  ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << result.problem;
  // Refers into result, which the next Parse overwrites, so the checks through it must stay ahead
  // of that assignment.
  const auto& players = std::get<PlayerListBody>(result.message.body);
  EXPECT_FALSE(players.extended);
  // The host was built with gender 1, so 0 shows that the value was cut off and not read from past
  // the end.
  EXPECT_EQ(players.players[0].gender, 0u) << "the receiver takes it from the character's name";
  EXPECT_EQ(players.players[0].pictures, (std::array<uint32_t, 3>{0, 0, 0}));
  EXPECT_EQ(players.players[1].name, "Ann \xE9");

  // A profile that ends after +57.
  Bytes profile = BodyOf(BuildPlayerProfileMessage(1, {2, "AB", "Rix", 0, 1, true, 1, 2, {1, 2, 3}}).bytes());
  // Offsets 0 to 57 are kept, 58 bytes; a profile of 57 is refused in the membership test.
  profile.resize(kOldPlayerProfileBodySize);
  result = Parse(Raw(kPlayerProfileMessage, 2, profile), {});
  ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << result.problem;
  EXPECT_FALSE(std::get<PlayerProfileBody>(result.message.body).extended);
  EXPECT_EQ(std::get<PlayerProfileBody>(result.message.body).pictures, (std::array<uint32_t, 3>{0, 0, 0}));

  // A long body whose extension flag is 0 has genders but no picture numbers.
  Bytes unflagged = BodyOf(BuildPlayerListMessage(0, SampleList()).bytes());
  // Clears the flag and leaves the length alone, which shows that length is enough for the genders
  // but the picture numbers need the flag as well.
  unflagged[373] = 0;
  result = Parse(Raw(kPlayerListMessage, 1, unflagged), {});
  ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << result.problem;
  EXPECT_EQ(std::get<PlayerListBody>(result.message.body).players[0].gender, 1u);
  EXPECT_EQ(std::get<PlayerListBody>(result.message.body).players[0].pictures, (std::array<uint32_t, 3>{0, 0, 0}));

  // A Location of 92 bytes in all is followed without a word, one of 94 with one.
  Bytes location = BodyOf(BuildLocationMessage(0, "Lunaford", 9).bytes());
  // Sizes here are of the body: 64 and 66 plus the header's 28 give the 92 and 94 above. The order
  // of the two matters little, but resizing from 64 to 66 appends zeros, so the word is no longer
  // the 9 it was built with. The test therefore looks at hasWord and leaves the value alone.
  for (size_t size : {size_t(64), size_t(66)}) {
    location.resize(size);
    result = Parse(Raw(kLocationMessage, 1, location), {});
    ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << size;
    EXPECT_EQ(std::get<LocationBody>(result.message.body).name, "Lunaford");
    EXPECT_EQ(std::get<LocationBody>(result.message.body).hasWord, size == 66);
  }
}

TEST(PeerParser, ReservedAndUnknownTypesAreLeftUnread) {
  // The cast gives the braced list a single element type, which the loop needs. The three body
  // bytes fit no message in particular: an unlisted type must be told apart from a malformed
  // message, whatever follows the header.
  for (int32_t type : {137, 138, 200, 0, 127, 207, 303, 512, int32_t(kNSpJoinApproved)}) {
    const auto result = Parse(Raw(type, 1, {1, 2, 3}), {});
    EXPECT_EQ(result.outcome, PeerParseOutcome::Unlisted) << type;
  }
}

// The notice is filled in as the layer's own struct, without a builder. The parser is handed the
// header and reads the id and name that lie after it in the same struct, so messageLen has to
// cover the whole struct.
TEST(PeerParser, NetSprocketsNoticesAreReadFromTheLayersLayout) {
  NSpPlayerEventMessage joined{};
  joined.header.what = kNSpPlayerJoined;
  joined.header.from = 1;
  joined.header.messageLen = sizeof joined;
  joined.playerCount = 3;
  joined.id = 5;
  // Byte 0xD5 is the curly apostrophe in Mac Roman, and the parser must turn it into the plain one
  // expected below. The escape ends before the s, which is not a hex digit.
  const char name[] = "Rory\xD5s";
  // A length byte comes first, then the characters without the literal's closing zero: sizeof name
  // is 7, so 6 is stored.
  joined.name[0] = sizeof name - 1;
  std::memcpy(joined.name + 1, name, sizeof name - 1);
  const auto result = ParsePeerMessage(joined.header, {});
  ASSERT_EQ(result.outcome, PeerParseOutcome::Parsed) << result.problem;
  const auto& body = std::get<HumanPlayerJoinedBody>(result.message.body);
  EXPECT_EQ(body.id, 5);
  EXPECT_EQ(body.name, "Rory's");
}

// Each case starts from a good message and breaks one thing.
struct Malformed {
  const char* what;
  // Builds the message when the case is run. Many of these lambdas capture the test's locals by
  // reference, so the list must be used before the test returns, as ExpectAllRefused does.
  std::function<Bytes()> make;
};

// Overwrites bytes in place, for values set below the level of the builder. The offset counts from
// the end of the header, and the bytes must fit inside the message because nothing grows: offset
// 18 with two bytes changes bytes 46 and 47 of the message.
Bytes With(Bytes message, size_t bodyOffset, std::initializer_list<uint8_t> bytes) {
  size_t i = kNSpHeaderSize + bodyOffset;
  for (uint8_t b : bytes) message[i++] = b;
  return message;
}

// Puts the new size into the header as well, so the parser meets a message that is short but
// agrees with its own length. Without that the case would test a false length instead.
Bytes Cut(Bytes message, size_t bodySize) {
  message.resize(kNSpHeaderSize + bodySize);
  reinterpret_cast<NSpMessageHeader*>(message.data())->messageLen = uint32_t(message.size());
  return message;
}

// Gives the built message its sender and returns it as bytes, the form With, Cut and Parse work
// on.
Bytes From(const PeerMessageBuffer& built, NSpPlayerID from) { return Received(built, from); }

// Uses EXPECT so that one accepted message does not hide the cases after it. A case must come out
// Malformed, not Unlisted, and carry a reason; which rule refused it is not checked.
void ExpectAllRefused(const std::vector<Malformed>& cases, const PeerParseContext& context) {
  for (const Malformed& c : cases) {
    const auto result = Parse(c.make(), context);
    EXPECT_EQ(result.outcome, PeerParseOutcome::Malformed) << c.what;
    EXPECT_FALSE(result.problem.empty()) << c.what;
  }
}

TEST(PeerParser, PlayMessagesWithImpossibleValuesAreRefused) {
  FakeTable table({1, 2, 3, -4});
  // Empties slot 5 of player 2, so that a card played from it can be refused although 5 is within
  // range.
  table.Play(2, 5);
  // The sender comes first and the player whose card it is second. When they differ, the message
  // is refused unless the host, 1, plays for a seated computer: (1, -4) is taken in the round
  // trip, (2, -4) is not.
  const auto card = [](NSpPlayerID from, NSpPlayerID id, uint16_t slot) {
    return From(BuildPlayCardMessage(0, id, slot), from);
  };
  // Slots run from 0 to 12, so 13 is the first one out and 65535 the largest the field can hold.
  ExpectAllRefused(
      {
          {"PlayCard slot 13", [&] { return card(2, 2, 13); }},
          {"PlayCard slot 65535", [&] { return card(2, 2, 0xFFFF); }},
          {"PlayCard of an empty slot", [&] { return card(2, 2, 5); }},
          {"PlayCard for another player", [&] { return card(2, 3, 0); }},
          {"PlayCard for a computer from a joiner", [&] { return card(2, -4, 0); }},
          {"PlayCard for an unknown id", [&] { return card(1, 9, 0); }},
          {"PlayCard for a computer not at the table", [&] { return card(1, -2, 0); }},
          {"PlayCard cut short", [&] { return Cut(card(2, 2, 1), 5); }},
          {"PlayBegin from a joiner",
           [] {
             // The values are good ones; the sender, a joiner, is what is wrong.
             return From(BuildPlayBeginMessage(0, {0, 0, 1}), 2);
           }},
          {"PlayBegin at trick 13",
           [] {
             // Tricks count from 0: 12 is taken in the round trip and 13 is the first beyond it.
             return From(BuildPlayBeginMessage(0, {13, 0, 1}), 1);
           }},
          {"PlayBegin hearts broken 2",
           [] {
             // The second value is a yes or no, so 2 has no meaning.
             return From(BuildPlayBeginMessage(0, {0, 2, 1}), 1);
           }},
          {"PlayBegin led by no one",
           [] {
             // Player 7 is not at the table and cannot lead.
             return From(BuildPlayBeginMessage(0, {0, 0, 7}), 1);
           }},
          {"ShootMoonChoice for another", [] { return From(BuildShootMoonChoiceMessage(0, 1, 3), 2); }},
          {"ShootMoonChoice choice 2", [] { return From(BuildShootMoonChoiceMessage(0, 2, 2), 2); }},
          {"ShootMoonChoice cut short", [] { return Cut(From(BuildShootMoonChoiceMessage(0, 1, 2), 2), 4); }},
      },
      {kNSpHostID, &table});
}

TEST(PeerParser, DealsAndPassesThatBreakTheDeckAreRefused) {
  const FakeTable table({1, 2, 3, -4});
  // Applies one change to a fresh sample deal. The sender defaults to the host, the one player who
  // may deal, so a case names it just to break that rule.
  const auto deal = [](std::function<void(DealBody&)> change, NSpPlayerID from = 1) {
    DealBody body = SampleDeal();
    change(body);
    return From(BuildDealMessage(0, body), from);
  };
  // Takes the passer, the receiver and then the sender. The sound cases above have passer and
  // sender equal, or the host sending for a computer.
  const auto pass = [](PeerPassSet set, NSpPlayerID passer, NSpPlayerID to, NSpPlayerID from) {
    return From(BuildPassCardsMessage(1, {set, passer, to}), from);
  };
  // Copying a card over another also loses one: with hands[1][0] set to hands[0][0], card 0 is
  // there twice and card 13 is gone.
  ExpectAllRefused(
      {
          {"Deal from a joiner", [&] { return deal([](DealBody&) {}, 2); }},
          {"Deal with a card twice", [&] { return deal([](DealBody& d) { d.hands[1][0] = d.hands[0][0]; }); }},
          {"Deal with no card in a slot", [&] { return deal([](DealBody& d) { d.hands[3][12] = 255; }); }},
          {"Deal with card 52", [&] { return deal([](DealBody& d) { d.hands[2][4] = 52; }); }},
          {"Deal to a player twice", [&] { return deal([](DealBody& d) { d.ids[3] = 2; }); }},
          {"Deal to an unknown id", [&] { return deal([](DealBody& d) { d.ids[2] = 8; }); }},
          {"Deal led by no seat", [&] { return deal([](DealBody& d) { d.firstLeader = 8; }); }},
          {"Deal passing in direction 4", [&] { return deal([](DealBody& d) { d.passDirection = 4; }); }},
          {"Deal cut short", [&] { return Cut(deal([](DealBody&) {}), 73); }},
          {"HandInfo with a card twice",
           [] {
             DealBody d = SampleDeal();
             // The rule of one place for a card holds for HandInfo as for a deal; here 0 is held
             // twice and 1 is missing.
             d.hands[0][1] = d.hands[0][0];
             return From(BuildHandInfoMessage(0, {d.ids, d.hands}), 1);
           }},
          {"PassCards with a card twice",
           [&] {
             return pass({4, 4, 5, 255}, 2, 3, 2);
           }},
          {"PassCards with no card",
           [&] {
             // 255 stands for no card. It belongs in the fourth place and is refused among the
             // first three.
             return pass({4, 255, 5, 255}, 2, 3, 2);
           }},
          {"PassCards with a fourth card",
           [&] {
             // Four different, valid cards: the fourth place has to be 255, as a pass is three
             // cards.
             return pass({4, 5, 6, 7}, 2, 3, 2);
           }},
          {"PassCards for another passer",
           [&] {
             // Player 2 sends a pass in the name of player 3, who is a human and passes for
             // himself.
             return pass({4, 5, 6, 255}, 3, 1, 2);
           }},
          {"PassCards to an unknown id",
           [&] {
             return pass({4, 5, 6, 255}, 2, 9, 2);
           }},
          {"PassCards to the passer",
           [&] {
             return pass({4, 5, 6, 255}, 2, 2, 2);
           }},
          {"PassedCards from a joiner",
           [] {
             // The cards passed on come from the host, so the same message from player 3 is
             // refused.
             return From(BuildPassedCardsMessage(2, {1, 2, 3, 255}), 3);
           }},
          {"PassedCards with card 60",
           [] {
             // Cards end at 51.
             return From(BuildPassedCardsMessage(2, {1, 60, 3, 255}), 1);
           }},
      },
      {kNSpHostID, &table});
}

TEST(PeerParser, MembershipMessagesThatBreakTheTableAreRefused) {
  const FakeTable table({1, 2, 3, -4});
  // Four humans, so no place is left but id -2 is still unused; the last check of the test depends
  // on both.
  const FakeTable full({1, 2, 3, 4});
  // Changes a fresh sample list before it is built, for faults that the body's fields can express.
  const auto list = [](std::function<void(PlayerListBody&)> change, NSpPlayerID from = 1) {
    PlayerListBody body = SampleList();
    change(body);
    return From(BuildPlayerListMessage(0, body), from);
  };
  // Builds the untouched list and then writes over its bytes, for a count that should not pass
  // through the builder.
  const auto listBytes = [&](size_t offset, std::initializer_list<uint8_t> bytes) {
    return With(list([](PlayerListBody&) {}), offset, bytes);
  };
  const std::vector<Malformed> cases = {
      {"PlayerList from a joiner", [&] { return list([](PlayerListBody&) {}, 2); }},
      {"PlayerList of 0",
       [&] {
         // The count is the first four bytes, high byte first. A list holds at least the host, so
         // 0 is refused.
         return listBytes(0, {0, 0, 0, 0});
       }},
      {"PlayerList of 5",
       [&] {
         // One more than the four places a list has.
         return listBytes(0, {0, 0, 0, 5});
       }},
      {"PlayerList for reason 1", [&] { return list([](PlayerListBody& b) { b.reason = 1; }); }},
      {"PlayerList not led by the host", [&] { return list([](PlayerListBody& b) { b.players[0].id = 2; }); }},
      {"PlayerList naming a player twice", [&] { return list([](PlayerListBody& b) { b.players[2].id = 2; }); }},
      {"PlayerList with a computer of skill 5",
       [&] { return list([](PlayerListBody& b) { b.players[2].skill = 5; }); }},
      {"PlayerList with a computer of style 0",
       [&] { return list([](PlayerListBody& b) { b.players[2].style = 0; }); }},
      {"PlayerList with a skilled human", [&] { return list([](PlayerListBody& b) { b.players[1].skill = 2; }); }},
      {"PlayerList with id 0", [&] { return list([](PlayerListBody& b) { b.players[1].id = 0; }); }},
      {"PlayerList with id -5", [&] { return list([](PlayerListBody& b) { b.players[2].id = -5; }); }},
      {"PlayerList ready 2", [&] { return list([](PlayerListBody& b) { b.players[1].ready = 2; }); }},
      {"PlayerList gender 5", [&] { return list([](PlayerListBody& b) { b.players[1].gender = 5; }); }},
      {"PlayerList cut below 370", [&] { return Cut(list([](PlayerListBody&) {}), 369); }},
      {"PlayerProfile of another",
       [] {
         // The id in the body must be the sender's: player 2 may not describe player 3.
         return From(BuildPlayerProfileMessage(1, {3, "A", "B"}), 2);
       }},
      {"PlayerProfile of a stranger",
       [] {
         // Sender and id agree here, so it is the table, which has no player 7, that must refuse
         // it.
         return From(BuildPlayerProfileMessage(1, {7, "A", "B"}), 7);
       }},
      {"PlayerProfile new-joiner 9",
       [] {
         // Writes 9 straight into the byte at +56 of a good profile.
         return With(From(BuildPlayerProfileMessage(1, {2, "A", "B"}), 2), 56, {9});
       }},
      {"PlayerProfile cut below 58",
       [] {
         // One byte under the 58 of the older form, which is the least a profile may have.
         return Cut(From(BuildPlayerProfileMessage(1, {2, "A", "B"}), 2), 57);
       }},
      {"PlayerRemove of the host", [] { return From(BuildPlayerRemoveMessage(1), 1); }},
      {"PlayerRemove of a stranger", [] { return From(BuildPlayerRemoveMessage(6), 1); }},
      {"PlayerRemove from a joiner", [] { return From(BuildPlayerRemoveMessage(3), 2); }},
      {"PlayerAddComputer id -1",
       [] {
         // Ids -2 and -4 are taken elsewhere in these tests; -1 and -5 lie just outside them.
         return From(BuildPlayerAddComputerMessage({-1, 3, 2, "R"}), 1);
       }},
      {"PlayerAddComputer id -5",
       [] {
         return From(BuildPlayerAddComputerMessage({-5, 3, 2, "R"}), 1);
       }},
      {"PlayerAddComputer already seated",
       [] {
         // The computer -4 already sits at the table, and an id may not be used twice.
         return From(BuildPlayerAddComputerMessage({-4, 3, 2, "R"}), 1);
       }},
      {"PlayerAddComputer skill 0",
       [] {
         // A computer's skill starts at 1; 0 is what a human has. The round trip takes 4, and a
         // list with 5 is refused.
         return From(BuildPlayerAddComputerMessage({-2, 0, 2, "R"}), 1);
       }},
      {"PlayerAddComputer style 4",
       [] {
         // Style 3 is taken in the round trip, so 4 is the first one too high.
         return From(BuildPlayerAddComputerMessage({-2, 1, 4, "R"}), 1);
       }},
      {"PlayerAddComputer from a joiner",
       [] {
         // Good values, but adding a computer is for the host to do.
         return From(BuildPlayerAddComputerMessage({-2, 1, 1, "R"}), 3);
       }},
      {"GameRules game to 60",
       [] {
         // The game cannot end at just any score: 75 is taken in the round trip, 60 is not.
         RulesRecord r;
         r.gameTo = 60;
         return From(BuildRulesMessage(0, r), 1);
       }},
      {"GameRules handicap 1000000",
       [] {
         RulesRecord r;
         r.handicap = 1000000;
         return From(BuildRulesMessage(0, r), 1);
       }},
      {"GameRules flag 7", [] { return With(From(BuildRulesMessage(0, RulesRecord{}), 1), 15, {7}); }},
      {"GameRules from a joiner", [] { return From(BuildRulesMessage(0, RulesRecord{}), 3); }},
      {"Location cut below 64", [] { return Cut(From(BuildLocationMessage(0, "L", 0), 1), 63); }},
      {"Location from a joiner", [] { return From(BuildLocationMessage(0, "L", 0), 2); }},
      {"RatingPoints cut short", [] { return Cut(From(BuildRatingPointsMessage(0, 5), 2), 3); }},
  };
  ExpectAllRefused(cases, {kNSpHostID, &table});
  // The id is free, the skill and style are good and the host is the sender, which leaves the full
  // table as the reason to refuse.
  const auto addToFull = Parse(From(BuildPlayerAddComputerMessage({-2, 3, 2, "R"}), 1), {kNSpHostID, &full});
  EXPECT_EQ(addToFull.outcome, PeerParseOutcome::Malformed) << "a fifth player would overrun the table";
}

TEST(PeerParser, TextsAndPicturesThatOverrunTheirMessageAreRefused) {
  const Bytes jpeg(100, 0xEE);
  // A file of 3000 bytes has 1464 left after a first chunk of 1536. This chunk therefore ends
  // exactly at the end of the file, and lowering fileSize to 2999 puts it one byte over.
  HFPuppetBody chunk{0, 1, 2, 10, 6000, 3000, 1, Bytes(1464, 1)};
  const auto puppet = [&](std::function<void(HFPuppetBody&)> change) {
    HFPuppetBody b = chunk;
    change(b);
    return From(BuildHFPuppetMessage(2, b), 1);
  };
  const std::vector<Malformed> cases = {
      {"Chat without its terminating zero",
       [] {
         // Raw is given the body's bytes directly, so the text ends with its last letter.
         return Raw(kChatMessage, 2, {'h', 'i'});
       }},
      {"Chat of no bytes", [] { return Raw(kChatMessage, 2, {}); }},
      {"Chat of 257 bytes", [] { return Raw(kChatMessage, 2, Bytes(257, 0)); }},
      {"NetPhoto whose picture runs past the message",
       [&] {
         // The picture's length is the two bytes at +18, high byte first. It now says 101 where
         // 100 bytes were put in.
         return With(From(BuildNetPhotoMessage(0, &jpeg), 2), 18, {0, 101});
       }},
      {"NetPhoto cut below its header", [] { return Cut(From(BuildNetPhotoMessage(0, nullptr), 2), 19); }},
      {"WantHFPuppet position 3",
       [] {
         // Position 2 is taken in the round trip, so 3 is the first one too high.
         return From(BuildWantHFPuppetMessage(1, {0, 3, 0, 0}), 2);
       }},
      {"WantHFPuppet image 11",
       [] {
         // Image 10 is the last one taken, as the round trip shows.
         return From(BuildWantHFPuppetMessage(1, {0, 0, 11, 0}), 2);
       }},
      {"HFPuppet chunk longer than 1536",
       [&] {
         // The chunk's length is the four bytes at +40, high byte first: 0x0601 is 1537, one over
         // the limit.
         return With(puppet([](HFPuppetBody&) {}), 40, {0, 0, 0x06, 0x01});
       }},
      {"HFPuppet chunk longer than the message",
       [&] {
         // 0x05B9 is 1465. That is under the limit of 1536 but one more than the 1464 bytes the
         // message carries, so the two limits are tested apart.
         return With(puppet([](HFPuppetBody&) {}), 40, {0, 0, 0x05, 0xB9});
       }},
      {"HFPuppet chunk past the file's end", [&] { return puppet([](HFPuppetBody& b) { b.fileSize = 2999; }); }},
      {"HFPuppet for another picture", [&] { return puppet([](HFPuppetBody& b) { b.imageNumber = 5000; }); }},
      {"HFPuppet flags 3", [&] { return puppet([](HFPuppetBody& b) { b.flags = 3; }); }},
      {"HFPuppet position 5", [&] { return puppet([](HFPuppetBody& b) { b.position = 5; }); }},
      {"HFPuppet cut below its header", [&] { return Cut(puppet([](HFPuppetBody&) {}), 43); }},
      {"a message shorter than a header",
       [] {
         Bytes m = Raw(kPlayCardMessage, 2, {});
         // The buffer still holds the whole header of 28 bytes; just the length it states is too
         // small. Cut would not do here, as it shrinks the buffer too.
         reinterpret_cast<NSpMessageHeader*>(m.data())->messageLen = 27;
         return m;
       }},
  };
  // No table is given, so these refusals must come from the message alone.
  ExpectAllRefused(cases, {});
  // A length byte larger than its slot, or than the bytes present, is held to them.
  Bytes location = From(BuildLocationMessage(0, "Lunaford", 0), 1);
  // The first byte of the body is the name's length, 8 as built. At 200 it points far beyond the
  // 64 bytes that Cut leaves.
  location[kNSpHeaderSize] = 200;
  const auto held = Parse(Cut(location, 64), {});
  ASSERT_EQ(held.outcome, PeerParseOutcome::Parsed);
  EXPECT_EQ(std::get<LocationBody>(held.message.body).name.substr(0, 8), "Lunaford");
  // Neither 200 nor the slot's size is the answer: the name is cut at its first zero, after the 8
  // letters.
  EXPECT_EQ(std::get<LocationBody>(held.message.body).name.size(), 8u) << "the zero after the name ends it";
}

}  // namespace
}  // namespace reviva::netplay
