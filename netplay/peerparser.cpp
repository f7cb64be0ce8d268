/*
 * Turns a raw message into a typed body, or into a sentence saying why it was refused.
 * ParsePeerMessage first looks whether the type is listed and the length covers the header, then
 * hands ParseBody a Check that bundles the body, the context, the sender and the place for the
 * reason. The cases with a body check its length first, read fields at fixed offsets, test the
 * values and write the output only after the last test. ParsePeerMessageOrDrop wraps this for
 * callers that want a good message or nothing, and logs the malformed ones.
 */
#include "peerparser.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "debug.h"
#include "macroman.h"
#include "peerbody.h"

namespace reviva::netplay {

namespace {

// The choices the Rules dialog offers; a host never sends anything else.
constexpr int32_t kGameToChoices[] = {50, 75, 100, 500, 1000};
constexpr int32_t kHandicapChoices[] = {-50, -25, 0, 25, 50};

// What the tests of one message share. It holds references and a pointer into the result, so it
// must not outlive the call that made it. A test answers true when the value passes, and otherwise
// stores the reason and answers false; joined with || and &&, the tests stop at the first failure,
// which is the one reported.
struct Check {
  const PeerBodyReader& body;
  const PeerParseContext& context;
  NSpPlayerID sender;
  std::string* problem;

  // Answers false in every case, so "condition || Fail(text)" has the value of the condition and
  // builds the text only on failure. It can be const because it writes through the pointer, not to
  // a member.
  bool Fail(std::string text) const {
    *problem = std::move(text);
    return false;
  }
  // A minimum, not an exact size: longer bodies pass and the surplus is not read.
  bool AtLeast(size_t size) const {
    return body.size() >= size ||
           Fail("body of " + std::to_string(body.size()) + " bytes, " + std::to_string(size) + " needed");
  }
  // Compares the sender in the message header with the host id the caller put in the context.
  bool FromHost() const { return sender == context.hostId || Fail("only the host sends it"); }
  // Without a table in the context there is nothing to compare with, and any id passes.
  bool Known(NSpPlayerID id) const {
    return context.table == nullptr || context.table->HasPlayer(id) ||
           Fail("id " + std::to_string(id) + " is no player of the table");
  }
  // The sender's own id, or a computer seat's when the host speaks for it.
  bool SendersOwn(NSpPlayerID id) const {
    // With host 1, a message from 1 may speak for 1 or for computer -3, while one from 2 may speak
    // only for 2. Either way the id must also pass Known.
    if (id == sender || (sender == context.hostId && IsComputerId(id))) return Known(id);
    return Fail("id " + std::to_string(id) + " is not the sender's (" + std::to_string(sender) + ")");
  }
  bool Flag(uint8_t value, const char* what) const {
    return value <= 1 || Fail(std::string(what) + " " + std::to_string(value) + " is neither 0 nor 1");
  }
  // Both ends belong to the range. Arguments arrive as unsigned, so a negative number would count
  // as a very large one and fail the upper bound.
  bool Range(uint32_t value, uint32_t lo, uint32_t hi, const char* what) const {
    return (value >= lo && value <= hi) || Fail(std::string(what) + " " + std::to_string(value) + " outside " +
                                                std::to_string(lo) + ".." + std::to_string(hi));
  }
  // Computer ids are -4, -3 and -2; the player list takes human ids from 1 up, so -1 and 0 belong
  // to neither.
  static bool IsComputerId(NSpPlayerID id) { return id >= -4 && id <= -2; }
};

// A pass is three different cards numbered 0 to 51, with 255 in the unused fourth byte: {5, 17,
// 40, 255} passes, {5, 5, 40, 255} does not.
bool ValidPassSet(const Check& c, const PeerPassSet& set) {
  for (int i = 0; i < 3; ++i) {
    if (set[i] > 51) return c.Fail("pass set holds " + std::to_string(set[i]) + ", no card");
  }
  if (set[0] == set[1] || set[0] == set[2] || set[1] == set[2]) return c.Fail("pass set holds a card twice");
  return set[3] == 255 || c.Fail("pass set's fourth byte is not empty");
}

// Only reads the four bytes; the caller has checked the length before and runs ValidPassSet after.
PeerPassSet ReadPassSet(const PeerBodyReader& b, size_t offset) {
  return {b.U8(offset), b.U8(offset + 1), b.U8(offset + 2), b.U8(offset + 3)};
}

// Four distinct players of the table and a whole deck between their hands.
bool ReadSeatsAndHands(const Check& c, std::array<NSpPlayerID, 4>* ids, std::array<PeerHand, 4>* hands) {
  // One set for all four hands. Since 4 x 13 = 52 cards must each be 0 to 51 and none may repeat,
  // passing the loop already proves the deck complete, and no count is needed at the end.
  std::bitset<52> seen;
  for (size_t i = 0; i < 4; ++i) {
    (*ids)[i] = c.body.I32(i * 4);
    // On failure the callers' arrays are left partly filled; both callers then discard their body.
    if (!c.Known((*ids)[i])) return false;
    for (size_t j = 0; j < i; ++j) {
      if ((*ids)[j] == (*ids)[i]) return c.Fail("a player holds two seats");
    }
    for (size_t k = 0; k < 13; ++k) {
      // The four ids take bytes 0 to 15 and the hands follow, 13 bytes each: card 5 of hand 2 is
      // at 16 + 26 + 5 = 47. The last card is at 67, inside the 74 bytes both callers demand
      // first.
      const uint8_t card = c.body.U8(16 + i * 13 + k);
      if (card > 51) return c.Fail("a hand holds " + std::to_string(card) + ", no card");
      if (seen[card]) return c.Fail("card " + std::to_string(card) + " is dealt twice");
      seen[card] = true;
      (*hands)[i][k] = card;
    }
  }
  return true;
}

std::string HostOrderSlot(const PeerBodyReader& b, size_t offset) { return b.Slot(offset, kNSpNameSlot); }

// Copies the four bytes without swapping them, for the notices that arrive in this machine's
// order. memcpy is used because the offset need not be aligned for a 32-bit read. A body too short
// gives 0.
uint32_t NativeU32(const PeerBodyReader& b, size_t offset) {
  uint32_t value = 0;
  if (b.Has(offset, 4)) std::memcpy(&value, b.data() + offset, 4);
  return value;
}

// Expects a type IsListed accepts. On false, *out is untouched and c.problem holds the reason.
bool ParseBody(int32_t type, const Check& c, PeerMessageBody* out) {
  const PeerBodyReader& b = c.body;
  switch (type) {
    // The messages without a body have nothing to read; bytes that come along are ignored.
    case kGameRestartMessage:
      *out = GameRestartBody{};
      return true;
    case kDonePassingMessage:
      *out = DonePassingBody{};
      return true;
    case kPlayerReadyMessage:
      *out = PlayerReadyBody{};
      return true;
    case kGameTerminatedMessage:
      *out = GameTerminatedBody{};
      return true;

    case kPassCardsMessage: {
      if (!c.AtLeast(kPassCardsBodySize)) return false;
      // The ids stand at 14 and 18, ending exactly at the 22 bytes required; bytes 4 to 13 are not
      // read.
      PassCardsBody m{ReadPassSet(b, 0), b.I32(14), b.I32(18)};
      if (!ValidPassSet(c, m.passSet) || !c.SendersOwn(m.passer) || !c.Known(m.recipient)) return false;
      if (m.recipient == m.passer) return c.Fail("a player passes to himself");
      *out = m;
      return true;
    }
    case kPassedCardsMessage: {
      if (!c.FromHost() || !c.AtLeast(kPassedCardsBodySize)) return false;
      PassedCardsBody m{ReadPassSet(b, 0)};
      if (!ValidPassSet(c, m.passSet)) return false;
      *out = m;
      return true;
    }
    case kPlayBeginMessage: {
      if (!c.FromHost() || !c.AtLeast(kPlayBeginBodySize)) return false;
      // Trick number in bytes 0 and 1, the hearts flag in byte 7, the leader from byte 8; the
      // other bytes are not read. Tricks count from 0, so the thirteenth is 12.
      PlayBeginBody m{b.U16(0), b.U8(7), b.I32(8)};
      if (!c.Range(m.trickNumber, 0, 12, "trick number") || !c.Flag(m.heartsBroken, "hearts broken") ||
          !c.Known(m.leader)) {
        return false;
      }
      *out = m;
      return true;
    }
    case kPlayCardMessage: {
      if (!c.AtLeast(kPlayCardBodySize)) return false;
      PlayCardBody m{b.I32(0), b.U16(4)};
      if (!c.SendersOwn(m.player) || !c.Range(m.slot, 0, 12, "hand slot")) return false;
      // Asked last, so the table is given only a slot from 0 to 12 and a player it knows.
      if (c.context.table != nullptr && !c.context.table->SlotHoldsCard(m.player, m.slot)) {
        return c.Fail("slot " + std::to_string(m.slot) + " holds no card");
      }
      *out = m;
      return true;
    }
    case kDealMessage: {
      if (!c.FromHost() || !c.AtLeast(kDealBodySize)) return false;
      DealBody m;
      if (!ReadSeatsAndHands(c, &m.ids, &m.hands)) return false;
      // The hands end at byte 67, so the leader follows at 68 and the direction at 72.
      m.firstLeader = b.I32(68);
      m.passDirection = b.U8(72);
      // Stricter than Known: the leader must be one of the four ids just dealt to.
      if (std::find(m.ids.begin(), m.ids.end(), m.firstLeader) == m.ids.end()) {
        return c.Fail("the first leader sits at no seat");
      }
      if (!c.Range(m.passDirection, 0, 3, "pass direction")) return false;
      *out = m;
      return true;
    }
    case kChatMessage: {
      // 255 characters and the closing zero make 256. Refusing an empty body here also means the
      // search below has at least one byte to look at.
      if (b.size() == 0 || b.size() > kMaxChatText + 1) {
        return c.Fail("chat body of " + std::to_string(b.size()) + " bytes, 1 to 256 allowed");
      }
      const auto* start = reinterpret_cast<const char*>(b.data());
      // The search is confined to the body, so a text without its zero cannot lead past the end.
      // The text stops at the first zero and anything behind it is ignored; it is converted from
      // Mac Roman on the way out.
      const void* end = std::memchr(start, 0, b.size());
      if (end == nullptr) return c.Fail("chat text without its terminating zero");
      *out = ChatBody{FromMacRoman(std::string_view(start, size_t(static_cast<const char*>(end) - start)))};
      return true;
    }
    case kHandInfoMessage: {
      // Held to the length of a deal, 74 bytes, though only the 68 bytes of ids and hands are
      // read.
      if (!c.FromHost() || !c.AtLeast(kDealBodySize)) return false;
      HandInfoBody m;
      if (!ReadSeatsAndHands(c, &m.ids, &m.hands)) return false;
      *out = m;
      return true;
    }
    case kGameRulesMessage: {
      if (!c.FromHost() || !c.AtLeast(kGameRulesBodySize)) return false;
      RulesRecord r;
      // Bytes 0 to 3 are not read; the field is 0 whatever was sent.
      r.reserved = 0;
      r.gameTo = b.I32(4);
      r.handicap = b.I32(8);
      // The order of this list is the wire order: byte 12 is jackPenalty, byte 19 queenIsHeart.
      // Reordering it would give the flags each other's values.
      uint8_t* flags[8] = {&r.jackPenalty,   &r.queenBonus,       &r.noTricksPenalty, &r.passing,
                           &r.twoClubsLeads, &r.mustLeadTwoClubs, &r.bleedFirstTrick, &r.queenIsHeart};
      for (size_t i = 0; i < 8; ++i) {
        *flags[i] = b.U8(12 + i);
        if (!c.Flag(*flags[i], "rule flag")) return false;
      }
      // The number must match a choice exactly: 100 passes, 80 is refused although it lies between
      // two of them.
      if (std::find(std::begin(kGameToChoices), std::end(kGameToChoices), r.gameTo) == std::end(kGameToChoices)) {
        return c.Fail("game to " + std::to_string(r.gameTo) + " is not one of the choices");
      }
      if (std::find(std::begin(kHandicapChoices), std::end(kHandicapChoices), r.handicap) ==
          std::end(kHandicapChoices)) {
        return c.Fail("handicap " + std::to_string(r.handicap) + " is not one of the choices");
      }
      *out = GameRulesBody{r};
      return true;
    }
    case kLocationMessage: {
      if (!c.FromHost() || !c.AtLeast(kOldLocationBodySize)) return false;
      LocationBody m;
      m.name = b.Slot(0, 64);
      // A body of 64 or 65 bytes counts as the older form and yields the name alone; the word
      // needs all 66.
      m.hasWord = b.size() >= kLocationBodySize;
      if (m.hasWord) m.word = b.U16(64);
      *out = m;
      return true;
    }
    case kShootMoonChoiceMessage: {
      if (!c.AtLeast(kShootMoonChoiceBodySize)) return false;
      ShootMoonChoiceBody m{b.I32(0), b.U8(4)};
      if (!c.SendersOwn(m.shooter) || !c.Flag(m.choice, "moon choice")) return false;
      *out = m;
      return true;
    }
    case kPlayerListMessage: {
      if (!c.FromHost() || !c.AtLeast(kOldPlayerListBodySize)) return false;
      PlayerListBody m;
      m.count = b.U32(0);
      m.reason = b.U8(4);
      // Must come before the loop, which uses the count to index an array of four.
      if (!c.Range(m.count, 1, kMaxNetPlayers, "player count")) return false;
      if (m.reason != 0 && m.reason != 2 && m.reason != 3) return c.Fail("reason " + std::to_string(m.reason));
      // Between 370 and 437 bytes the list is read as the older form. The extension adds the flag
      // at 370, four genders from 374 and four times three picture numbers from 390, ending at
      // 438.
      m.extended = b.size() >= kPlayerListBodySize;
      m.extensionFlag = m.extended ? b.U32(370) : 0;
      for (size_t i = 0; i < m.count; ++i) {
        PlayerListEntry& p = m.players[i];
        // The body is laid out field by field, not player by player: four names, then four short
        // names, and so on. Player 2 has the name at 69, the short name at 165, the id at 334 and
        // the first picture number at 414. Entries from count on keep their defaults.
        p.name = b.Slot(5 + i * 32, 32);
        p.shortName = b.Slot(133 + i * 16, 16);
        p.character = b.Slot(197 + i * 32, 32);
        p.id = b.I32(326 + i * 4);
        p.skill = b.U8(342 + i);
        p.style = b.U8(346 + i);
        p.rating = b.U32(350 + i * 4);
        p.ready = b.U8(366 + i);
        p.gender = m.extended ? b.U32(374 + i * 4) : 0;
        for (size_t k = 0; k < 3; ++k) {
          // The picture numbers need both the longer body and a flag of at least 1; otherwise they
          // read 0, while the gender depends on the length alone.
          p.pictures[k] = (m.extended && m.extensionFlag >= 1) ? b.U32(390 + i * 12 + k * 4) : 0;
        }
        // The receiver may rely on entry 0 being the host, as this is tested for each accepted
        // list.
        if (i == 0 && p.id != c.context.hostId) return c.Fail("the list does not start with the host");
        for (size_t j = 0; j < i; ++j) {
          if (m.players[j].id == p.id) return c.Fail("id " + std::to_string(p.id) + " is listed twice");
        }
        // The id decides which rules hold. A computer, -4 to -2, needs skill 1 to 4 and style 1 to
        // 3; a positive id is a human and needs skill 0, its style being left untested. Other ids
        // are refused.
        if (Check::IsComputerId(p.id)) {
          if (!c.Range(p.skill, 1, 4, "computer skill") || !c.Range(p.style, 1, 3, "computer style")) return false;
        } else if (p.id <= 0) {
          return c.Fail("id " + std::to_string(p.id) + " is neither a player's nor a computer's");
        } else if (p.skill != 0) {
          return c.Fail("a human with a computer's skill");
        }
        if (!c.Flag(p.ready, "ready flag")) return false;
        // Tested only in the longer form, since the 0 filled in for an older list would fail.
        if (m.extended && !c.Range(p.gender, 1, 4, "gender")) return false;
      }
      *out = m;
      return true;
    }
    case kPlayerProfileMessage: {
      if (!c.AtLeast(kOldPlayerProfileBodySize)) return false;
      PlayerProfileBody m;
      m.id = b.I32(0);
      m.shortName = b.Slot(4, 16);
      m.character = b.Slot(20, 32);
      m.rating = b.U32(52);
      m.newJoiner = b.U8(56);
      // The same two forms as in the player list: the flag at 58, the gender at 62 and three
      // picture numbers from 66 make up the 78 bytes, and anything shorter is read as the 58-byte
      // form.
      m.extended = b.size() >= kPlayerProfileBodySize;
      m.extensionFlag = m.extended ? b.U32(58) : 0;
      m.gender = m.extended ? b.U32(62) : 0;
      for (size_t k = 0; k < 3; ++k) m.pictures[k] = (m.extended && m.extensionFlag >= 1) ? b.U32(66 + k * 4) : 0;
      // Stricter than SendersOwn: even the host may not send a profile for a computer seat.
      if (m.id != c.sender) return c.Fail("a profile of " + std::to_string(m.id) + " from " + std::to_string(c.sender));
      if (!c.Known(m.id) || !c.Flag(m.newJoiner, "new-joiner flag")) return false;
      if (m.extended && !c.Range(m.gender, 1, 4, "gender")) return false;
      *out = m;
      return true;
    }
    case kPlayerRemoveMessage: {
      if (!c.FromHost() || !c.AtLeast(kPlayerRemoveBodySize)) return false;
      PlayerRemoveBody m{b.I32(0)};
      if (m.id == c.context.hostId) return c.Fail("the host cannot remove itself");
      if (!c.Known(m.id)) return false;
      *out = m;
      return true;
    }
    case kPlayerAddComputerMessage: {
      if (!c.FromHost() || !c.AtLeast(kPlayerAddComputerBodySize)) return false;
      PlayerAddComputerBody m{b.I32(0), b.U8(4), b.U8(5), b.Slot(6, 64)};
      if (!Check::IsComputerId(m.id)) return c.Fail("id " + std::to_string(m.id) + " is no computer seat's");
      if (!c.Range(m.skill, 1, 4, "skill") || !c.Range(m.style, 1, 3, "style")) return false;
      // Known would be the wrong way round here, as the computer must not sit at the table yet.
      // The count is compared before the addition, so three players leave room for one more and
      // four do not.
      if (c.context.table != nullptr) {
        if (c.context.table->HasPlayer(m.id)) return c.Fail("computer " + std::to_string(m.id) + " sits already");
        if (c.context.table->PlayerCount() >= kMaxNetPlayers) return c.Fail("the table is full");
      }
      *out = m;
      return true;
    }
    case kRatingPointsMessage: {
      // The rating is signed and has no bounds here. The body carries no id; the sender in the
      // header is the only one named.
      if (!c.AtLeast(kRatingPointsBodySize)) return false;
      *out = RatingPointsBody{b.I32(0)};
      return true;
    }
    case kNetPhotoMessage: {
      if (!c.AtLeast(kNetPhotoHeaderSize)) return false;
      NetPhotoBody m;
      m.flags = b.U32(0);
      m.chunkCount = b.U16(14);
      m.chunkIndex = b.U16(16);
      // For a withdrawal, meaning the first flag bit is clear or the chunk count is not 1, the
      // size field is not looked at and the picture stays empty.
      if (!m.Withdraws()) {
        const uint16_t chunkSize = b.U16(18);
        // AtLeast has assured the 20 header bytes, so the subtraction cannot wrap. A body of 1020
        // bytes can hold a picture of at most 1000; if the size field says less, the rest is
        // ignored.
        if (chunkSize > b.size() - kNetPhotoHeaderSize) {
          return c.Fail("picture of " + std::to_string(chunkSize) + " bytes in " +
                        std::to_string(b.size() - kNetPhotoHeaderSize));
        }
        m.picture.assign(b.data() + kNetPhotoHeaderSize, b.data() + kNetPhotoHeaderSize + chunkSize);
      }
      *out = std::move(m);
      return true;
    }
    case kPlayerWantsHFPuppetMessage: {
      if (!c.AtLeast(kWantHFPuppetBodySize)) return false;
      // The four numbers fill bytes 12 to 27; the first 12 bytes are not read. The chunk index is
      // taken as it comes, for the file's size is not known here.
      WantHFPuppetBody m{b.U32(12), b.U32(16), b.U32(20), b.U32(24)};
      // Eleven images make 10 the highest index, the last entry of kHFPuppetImageTable.
      if (!c.Range(m.position, 0, 2, "position") || !c.Range(m.imageIndex, 0, kHFPuppetImageCount - 1, "image")) {
        return false;
      }
      *out = m;
      return true;
    }
    case kPlayerHFPuppetMessage: {
      if (!c.AtLeast(kHFPuppetHeaderSize)) return false;
      HFPuppetBody m;
      m.flags = b.U32(4);
      m.stamp = b.U32(12);
      m.position = b.U32(16);
      m.imageIndex = b.U32(20);
      m.imageNumber = b.U32(24);
      m.fileSize = b.U32(28);
      m.chunkIndex = b.U32(32);
      const uint32_t length = b.U32(40);
      // These bounds come before the file number is worked out, so HFPuppetFileNumber is asked
      // only about images 0 to 10 and positions 0 to 2.
      if (!c.Range(m.flags, 0, 2, "flags") || !c.Range(m.position, 0, 2, "position") ||
          !c.Range(m.imageIndex, 0, kHFPuppetImageCount - 1, "image")) {
        return false;
      }
      // The number repeats what image index and position already determine, and a chunk in which
      // the two disagree is refused.
      if (m.imageNumber != HFPuppetFileNumber(m.imageIndex, m.position)) {
        return c.Fail("picture " + std::to_string(m.imageNumber) + " is not the one asked for");
      }
      // The length must fit both the chunk capacity of 1536 and the bytes that really arrived. The
      // header was assured above, so the subtraction cannot wrap.
      if (length > kHFPuppetChunkCapacity || length > b.size() - kHFPuppetHeaderSize) {
        return c.Fail("chunk of " + std::to_string(length) + " bytes in " +
                      std::to_string(b.size() - kHFPuppetHeaderSize));
      }
      // In a file of 4000 bytes, chunk 2 starts at 3072 and may hold at most 928. The product is
      // taken in 64 bits because chunk 2796203 would wrap to 512 in 32 bits and seem to fit. A
      // file size of 0 skips the test.
      if (m.fileSize != 0 && uint64_t(m.chunkIndex) * kHFPuppetChunkCapacity + length > m.fileSize) {
        return c.Fail("chunk " + std::to_string(m.chunkIndex) + " lies past the file's end");
      }
      m.chunk.assign(b.data() + kHFPuppetHeaderSize, b.data() + kHFPuppetHeaderSize + length);
      *out = std::move(m);
      return true;
    }
    case kHumanPlayerJoinedMessage:
    case kHumanPlayerDroppedMessage: {
      // The layer's own notice, in this machine's order: count, id, name slot.
      if (!c.AtLeast(8 + kNSpNameSlot)) return false;
      HumanPlayerBody m{NativeU32(b, 0), NSpPlayerID(NativeU32(b, 4)), HostOrderSlot(b, 8)};
      if (m.id <= 0) return c.Fail("id " + std::to_string(m.id) + " is no player's");
      // Both notices have the same layout; the type picks which of the two wrappers carries it, so
      // a receiver can tell arrival from departure by the body's type.
      if (type == kHumanPlayerJoinedMessage) {
        *out = HumanPlayerJoinedBody{m};
      } else {
        *out = HumanPlayerDroppedBody{m};
      }
      return true;
    }
    // Leaves no reason behind, so a type added to IsListed needs a case above, or its messages are
    // dropped with an empty explanation.
    default:
      return false;
  }
}

// Separates types this parser does not handle from damaged messages. The reserved types for a
// completed trick and a bid are absent, so they come back as unlisted and are not logged as
// malformed.
bool IsListed(int32_t type) {
  switch (type) {
    case kGameRestartMessage:
    case kPassCardsMessage:
    case kPassedCardsMessage:
    case kDonePassingMessage:
    case kPlayBeginMessage:
    case kPlayCardMessage:
    case kDealMessage:
    case kChatMessage:
    case kHandInfoMessage:
    case kGameRulesMessage:
    case kLocationMessage:
    case kShootMoonChoiceMessage:
    case kPlayerListMessage:
    case kPlayerProfileMessage:
    case kPlayerReadyMessage:
    case kPlayerRemoveMessage:
    case kPlayerAddComputerMessage:
    case kRatingPointsMessage:
    case kNetPhotoMessage:
    case kPlayerWantsHFPuppetMessage:
    case kPlayerHFPuppetMessage:
    case kHumanPlayerJoinedMessage:
    case kHumanPlayerDroppedMessage:
    case kGameTerminatedMessage:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Names for the log line. They are string literals, so the pointer stays valid and nobody frees
// it.
const char* PeerMessageName(int32_t type) {
  switch (type) {
    case kGameRestartMessage:
      return "GameRestart";
    case kPassCardsMessage:
      return "PassCards";
    case kPassedCardsMessage:
      return "PassedCards";
    case kDonePassingMessage:
      return "DonePassing";
    case kPlayBeginMessage:
      return "PlayBegin";
    case kPlayCardMessage:
      return "PlayCard";
    case kDealMessage:
      return "Deal";
    case kChatMessage:
      return "Chat";
    case kHandInfoMessage:
      return "HandInfo";
    case kGameRulesMessage:
      return "GameRules";
    case kLocationMessage:
      return "Location";
    case kShootMoonChoiceMessage:
      return "ShootMoonChoice";
    case kPlayerListMessage:
      return "PlayerList";
    case kPlayerProfileMessage:
      return "PlayerProfile";
    case kPlayerReadyMessage:
      return "PlayerReady";
    case kPlayerRemoveMessage:
      return "PlayerRemove";
    case kPlayerAddComputerMessage:
      return "PlayerAddComputer";
    case kRatingPointsMessage:
      return "RatingPoints";
    case kNetPhotoMessage:
      return "NetPhoto";
    case kPlayerWantsHFPuppetMessage:
      return "kPlayerWantsHFPuppetMessage";
    case kPlayerHFPuppetMessage:
      return "kPlayerHFPuppetMessage";
    case kHumanPlayerJoinedMessage:
      return "HumanPlayerJoined";
    case kHumanPlayerDroppedMessage:
      return "HumanPlayerDropped";
    case kGameTerminatedMessage:
      return "GameTerminated";
    default:
      return "unlisted message";
  }
}

// The message must be one continuous block of messageLen bytes starting with a whole header,
// because type and sender are read before the length is tested. Both are filled in whatever the
// outcome.
PeerParseResult ParsePeerMessage(const NSpMessageHeader& message, const PeerParseContext& context) {
  PeerParseResult result;
  result.message.type = message.what;
  result.message.sender = message.from;
  // Leaves the outcome at its initial value and the problem empty.
  if (!IsListed(message.what)) return result;
  // Without this test the body length below would come out negative or wrap to a huge size.
  if (message.messageLen < kNSpHeaderSize) {
    result.outcome = PeerParseOutcome::Malformed;
    result.problem = "message shorter than its header";
    return result;
  }
  const PeerBodyReader body(reinterpret_cast<const uint8_t*>(&message) + kNSpHeaderSize,
                            message.messageLen - kNSpHeaderSize);
  // The check writes straight into result.problem, so a failing test needs no further copying.
  const Check check{body, context, message.from, &result.problem};
  result.outcome =
      ParseBody(message.what, check, &result.message.body) ? PeerParseOutcome::Parsed : PeerParseOutcome::Malformed;
  return result;
}

std::optional<ParsedPeerMessage> ParsePeerMessageOrDrop(const NSpMessageHeader& message,
                                                        const PeerParseContext& context) {
  PeerParseResult result = ParsePeerMessage(message, context);
  // The message is moved, not copied, which spares its texts and picture bytes; result is not used
  // afterwards.
  if (result.outcome == PeerParseOutcome::Parsed) return std::move(result.message);
  // An unlisted type is dropped without a word. A malformed one gives a line such as "Dropped
  // PlayCard from 3: hand slot 14 outside 0..12".
  if (result.outcome == PeerParseOutcome::Malformed) {
    const std::string line = std::string("Dropped ") + PeerMessageName(message.what) + " from " +
                             std::to_string(message.from) + ": " + result.problem;
    DebugLog(line.c_str());
  }
  return std::nullopt;
}

}  // namespace reviva::netplay
