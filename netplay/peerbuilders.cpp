/*
 * Lays out each peer message at its fixed offsets and sends it. A Build function only fills a
 * buffer, and bytes it does not write stay zero; the matching NSHSend function hands that buffer
 * to one of two helpers, ViaPeerRoutine or ViaServiceRoutine, which refuse a null game before
 * sending. Photos and character pictures have size limits of their own, and pictures are read from
 * disk and sent one chunk per call.
 */
#include "peerbuilders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "debug.h"
#include "macroman.h"
#include "sendnetmessage.h"

namespace reviva::netplay {

namespace {

// Four ids fill bytes 0 to 15, then the hands of 13 cards start at 16, 29, 42 and 55 and end
// before 68, where the deal puts its first leader.
void PutIdsAndHands(PeerMessageBuffer& m, const std::array<NSpPlayerID, 4>& ids, const std::array<PeerHand, 4>& hands) {
  for (size_t i = 0; i < 4; ++i) {
    m.PutU32(i * 4, uint32_t(ids[i]));
    m.PutBytes(16 + i * 13, hands[i].data(), 13);
  }
}

}  // namespace

PeerMessageBuffer BuildGameRestartMessage(NSpPlayerID to) { return PeerMessageBuffer(kGameRestartMessage, to, 0); }

// Bytes 4 to 13 are not written and go out as zero; the two player ids follow from 14.
PeerMessageBuffer BuildPassCardsMessage(NSpPlayerID to, const PassCardsBody& body) {
  PeerMessageBuffer m(kPassCardsMessage, to, kPassCardsBodySize);
  m.PutBytes(0, body.passSet.data(), 4);
  m.PutU32(14, uint32_t(body.passer));
  m.PutU32(18, uint32_t(body.recipient));
  return m;
}

PeerMessageBuffer BuildPassedCardsMessage(NSpPlayerID to, const PeerPassSet& passSet) {
  PeerMessageBuffer m(kPassedCardsMessage, to, kPassedCardsBodySize);
  m.PutBytes(0, passSet.data(), 4);
  return m;
}

PeerMessageBuffer BuildDonePassingMessage(NSpPlayerID to) { return PeerMessageBuffer(kDonePassingMessage, to, 0); }

PeerMessageBuffer BuildPlayBeginMessage(NSpPlayerID to, const PlayBeginBody& body) {
  PeerMessageBuffer m(kPlayBeginMessage, to, kPlayBeginBodySize);
  m.PutU16(0, body.trickNumber);
  // Bytes 2 to 6 must be set explicitly, because the buffer starts as zeros and not as 255.
  const uint8_t emptyTrick[5] = {255, 255, 255, 255, 255};
  m.PutBytes(2, emptyTrick, sizeof emptyTrick);
  m.PutU8(7, body.heartsBroken);
  m.PutU32(8, uint32_t(body.leader));
  // The leader goes out twice, at 8 and again at 12.
  m.PutU32(12, uint32_t(body.leader));
  return m;
}

PeerMessageBuffer BuildPlayCardMessage(NSpPlayerID to, NSpPlayerID player, uint16_t slot) {
  PeerMessageBuffer m(kPlayCardMessage, to, kPlayCardBodySize);
  m.PutU32(0, uint32_t(player));
  m.PutU16(4, slot);
  return m;
}

PeerMessageBuffer BuildDealMessage(NSpPlayerID to, const DealBody& body) {
  PeerMessageBuffer m(kDealMessage, to, kDealBodySize);
  PutIdsAndHands(m, body.ids, body.hands);
  m.PutU32(68, uint32_t(body.firstLeader));
  m.PutU8(72, body.passDirection);
  return m;
}

PeerMessageBuffer BuildChatMessage(NSpPlayerID to, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const std::string mac = ToMacRoman(text.substr(0, std::min(text.size(), kMaxChatText)));
  // The body is sized from the converted text plus one byte. That byte is never written, so it
  // stays the terminating zero.
  PeerMessageBuffer m(kChatMessage, to, mac.size() + 1);
  m.PutBytes(0, mac.data(), mac.size());
  return m;
}

PeerMessageBuffer BuildHandInfoMessage(NSpPlayerID to, const HandInfoBody& body) {
  // Shares the deal's body size and its first 68 bytes; what the deal writes from 68 on stays zero
  // here.
  PeerMessageBuffer m(kHandInfoMessage, to, kDealBodySize);
  PutIdsAndHands(m, body.ids, body.hands);
  return m;
}

PeerMessageBuffer BuildRulesMessage(NSpPlayerID to, const RulesRecord& rules) {
  PeerMessageBuffer m(kGameRulesMessage, to, kGameRulesBodySize);
  m.PutU32(0, rules.reserved);
  m.PutU32(4, uint32_t(rules.gameTo));
  m.PutU32(8, uint32_t(rules.handicap));
  // The order of this list is the order on the wire, one byte each from 12 to 19, so a flag moved
  // here would be read as another rule.
  const uint8_t flags[8] = {rules.jackPenalty,   rules.queenBonus,       rules.noTricksPenalty, rules.passing,
                            rules.twoClubsLeads, rules.mustLeadTwoClubs, rules.bleedFirstTrick, rules.queenIsHeart};
  m.PutBytes(12, flags, sizeof flags);
  return m;
}

PeerMessageBuffer BuildLocationMessage(NSpPlayerID to, std::string_view displayName, uint16_t locationWord) {
  PeerMessageBuffer m(kLocationMessage, to, kLocationBodySize);
  m.PutSlot(0, 64, displayName);
  m.PutU16(64, locationWord);
  return m;
}

PeerMessageBuffer BuildShootMoonChoiceMessage(NSpPlayerID to, uint8_t choice, NSpPlayerID shooter) {
  PeerMessageBuffer m(kShootMoonChoiceMessage, to, kShootMoonChoiceBodySize);
  // The shooter comes first on the wire although the parameters name the choice first.
  m.PutU32(0, uint32_t(shooter));
  m.PutU8(4, choice);
  return m;
}

PeerMessageBuffer BuildPlayerListMessage(NSpPlayerID to, const PlayerListBody& body) {
  PeerMessageBuffer m(kPlayerListMessage, to, kPlayerListBodySize);
  // Holds the loop to the four places the layout has, whatever count the caller gives.
  const uint32_t count = std::min<uint32_t>(body.count, kMaxNetPlayers);
  m.PutU32(0, count);
  m.PutU8(4, body.reason);
  // The layout is by field and not by player: all names, then all short names, and so on. Player 1
  // has his name at 5 + 32 = 37, his id at 326 + 4 = 330 and his pictures at 402, 406 and 410.
  // Places beyond the count stay zero.
  for (size_t i = 0; i < count; ++i) {
    const PlayerListEntry& p = body.players[i];
    // A slot of 32 carries 31 characters, fewer than the 63 a table record may hold, so a longer
    // name arrives cut.
    m.PutSlot(5 + i * 32, 32, p.name);
    m.PutSlot(133 + i * 16, 16, p.shortName);
    m.PutSlot(197 + i * 32, 32, p.character);
    m.PutU32(326 + i * 4, uint32_t(p.id));
    m.PutU8(342 + i, p.skill);
    m.PutU8(346 + i, p.style);
    m.PutU32(350 + i * 4, p.rating);
    m.PutU8(366 + i, p.ready);
    m.PutU32(374 + i * 4, p.gender);
    for (size_t k = 0; k < 3; ++k) m.PutU32(390 + i * 12 + k * 4, p.pictures[k]);
  }
  // Written once for the whole list, between the last ready byte at 369 and the first gender at
  // 374.
  m.PutU32(370, 1);
  return m;
}

PeerMessageBuffer BuildPlayerProfileMessage(NSpPlayerID to, const PlayerProfileBody& body) {
  PeerMessageBuffer m(kPlayerProfileMessage, to, kPlayerProfileBodySize);
  m.PutU32(0, uint32_t(body.id));
  m.PutSlot(4, 16, body.shortName);
  m.PutSlot(20, 32, body.character);
  m.PutU32(52, body.rating);
  m.PutU8(56, body.newJoiner);
  // Byte 57 is skipped and stays zero; the numbers resume at 58.
  m.PutU32(58, 1);
  m.PutU32(62, body.gender);
  for (size_t k = 0; k < 3; ++k) m.PutU32(66 + k * 4, body.pictures[k]);
  return m;
}

PeerMessageBuffer BuildPlayerReadyMessage(NSpPlayerID to) { return PeerMessageBuffer(kPlayerReadyMessage, to, 0); }

// Takes no addressee, since a removal goes to everybody; the same holds for an added computer.
PeerMessageBuffer BuildPlayerRemoveMessage(NSpPlayerID removed) {
  PeerMessageBuffer m(kPlayerRemoveMessage, kNSpAllPlayers, kPlayerRemoveBodySize);
  m.PutU32(0, uint32_t(removed));
  return m;
}

PeerMessageBuffer BuildPlayerAddComputerMessage(const PlayerAddComputerBody& body) {
  PeerMessageBuffer m(kPlayerAddComputerMessage, kNSpAllPlayers, kPlayerAddComputerBodySize);
  m.PutU32(0, uint32_t(body.id));
  m.PutU8(4, body.skill);
  m.PutU8(5, body.style);
  m.PutSlot(6, 64, body.character);
  return m;
}

PeerMessageBuffer BuildRatingPointsMessage(NSpPlayerID to, int32_t rating) {
  PeerMessageBuffer m(kRatingPointsMessage, to, kRatingPointsBodySize);
  m.PutU32(0, uint32_t(rating));
  return m;
}

PeerMessageBuffer BuildNetPhotoMessage(NSpPlayerID to, const std::vector<uint8_t>* jpeg) {
  // The limit keeps the length within the 16-bit field at 18, which repeats the 32-bit length at
  // 10.
  const size_t n = jpeg != nullptr ? std::min(jpeg->size(), kMaxNetPhotoSize) : 0;
  PeerMessageBuffer m(kNetPhotoMessage, to, kNetPhotoHeaderSize + n);
  // Without a picture the message is a header of zeros. An empty vector is different: it still
  // gets the 1 at offset 0, with a length of 0.
  if (jpeg == nullptr) return m;
  m.PutU32(0, 1);
  m.PutU32(10, uint32_t(n));
  m.PutU16(14, 1);
  m.PutU16(16, 1);
  m.PutU16(18, uint16_t(n));
  m.PutBytes(kNetPhotoHeaderSize, jpeg->data(), n);
  return m;
}

// The first 12 bytes stay zero. Stamp, position and image index lie at the same offsets, 12, 16
// and 20, as in the answer BuildHFPuppetMessage makes.
PeerMessageBuffer BuildWantHFPuppetMessage(NSpPlayerID to, const WantHFPuppetBody& body) {
  PeerMessageBuffer m(kPlayerWantsHFPuppetMessage, to, kWantHFPuppetBodySize);
  m.PutU32(12, body.stamp);
  m.PutU32(16, body.position);
  m.PutU32(20, body.imageIndex);
  m.PutU32(24, body.chunkIndex);
  return m;
}

PeerMessageBuffer BuildHFPuppetMessage(NSpPlayerID to, const HFPuppetBody& body) {
  const size_t n = std::min<size_t>(body.chunk.size(), kHFPuppetChunkCapacity);
  PeerMessageBuffer m(kPlayerHFPuppetMessage, to, kHFPuppetHeaderSize + n);
  m.PutU32(4, body.flags);
  m.PutU32(12, body.stamp);
  m.PutU32(16, body.position);
  m.PutU32(20, body.imageIndex);
  m.PutU32(24, body.imageNumber);
  m.PutU32(28, body.fileSize);
  m.PutU32(32, body.chunkIndex);
  // Offset 36 carries the full chunk capacity and offset 40 the bytes really in this chunk, which
  // may be fewer.
  m.PutU32(36, kHFPuppetChunkCapacity);
  m.PutU32(40, uint32_t(n));
  m.PutBytes(kHFPuppetHeaderSize, body.chunk.data(), n);
  return m;
}

}  // namespace reviva::netplay

// Gives 0 for an image index outside the table. Otherwise an entry n becomes n, n + 2 or n + 4 for
// positions 0, 1 and 2, except 6000, which is the same for every position.
uint32_t HFPuppetFileNumber(uint32_t imageIndex, uint32_t position) {
  if (imageIndex >= kHFPuppetImageTable.size()) return 0;
  const uint32_t number = kHFPuppetImageTable[imageIndex];
  return number == 6000 ? number : number + 2 * position;
}

namespace {

using reviva::netplay::PeerMessageBuffer;

// Takes the buffer by value because the send wants a pointer to a header it may write to. That
// pointer leads into the buffer, which lives only until this returns.
NSpResult ViaPeerRoutine(NSpGameReference game, PeerMessageBuffer message, NSpFlags flags = kNSpSendFlag_Registered) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  return NSHSendMessage(game, message.header(), flags);
}

// The route for passing, the moon choice, profiles, photos and picture chunks. Its flags are
// fixed, so a message that needs others has to go through ViaPeerRoutine.
NSpResult ViaServiceRoutine(NSpGameReference game, PeerMessageBuffer message) {
  if (game == nullptr) return kNSpInvalidGameRefErr;
  return SendNetMessage(game, message.header(), kNSpSendFlag_Registered);
}

}  // namespace

namespace np = reviva::netplay;

NSpResult NSHSendGameRestartMessage(NSpGameReference game, NSpPlayerID to) {
  // GameRestart also restarts the sender's own table.
  return ViaPeerRoutine(game, np::BuildGameRestartMessage(to), kNSpSendFlag_Registered | kNSpSendFlag_SelfSend);
}

NSpResult NSHSendPlayBeginMessage(NSpGameReference game, NSpPlayerID to, const PlayBeginBody& body) {
  return ViaPeerRoutine(game, np::BuildPlayBeginMessage(to, body));
}

NSpResult NSHSendPlayCardMessage(NSpGameReference game, NSpPlayerID to, NSpPlayerID player, uint16_t slot) {
  return ViaPeerRoutine(game, np::BuildPlayCardMessage(to, player, slot));
}

NSpResult NSHSendChatMessage(NSpGameReference game, NSpPlayerID to, std::string_view text) {
  return ViaPeerRoutine(game, np::BuildChatMessage(to, text));
}

NSpResult NSHSendDealMessage(NSpGameReference game, NSpPlayerID to, const DealBody& body) {
  return ViaPeerRoutine(game, np::BuildDealMessage(to, body));
}

NSpResult NSHSendHandInfoMessage(NSpGameReference game, NSpPlayerID to, const HandInfoBody& body) {
  return ViaPeerRoutine(game, np::BuildHandInfoMessage(to, body));
}

NSpResult NSHSendRulesMessage(NSpGameReference game, NSpPlayerID to, const RulesRecord& rules) {
  return ViaPeerRoutine(game, np::BuildRulesMessage(to, rules));
}

NSpResult NSHSendLocationMessage(NSpGameReference game, NSpPlayerID to, std::string_view displayName,
                                 uint16_t locationWord) {
  return ViaPeerRoutine(game, np::BuildLocationMessage(to, displayName, locationWord));
}

NSpResult NSHSendPlayerListMessage(NSpGameReference game, NSpPlayerID to, const PlayerListBody& body) {
  // Checked before building, because the builder would quietly cut a count of 5 to 4 and would
  // make an empty list from 0.
  if (body.count < 1 || body.count > kMaxNetPlayers) {
    DebugLog("PlayerList not sent: a table holds 1 to 4 players");
    return kNSpInvalidParameterErr;
  }
  return ViaPeerRoutine(game, np::BuildPlayerListMessage(to, body));
}

NSpResult NSHSendRatingPointsMessage(NSpGameReference game, NSpPlayerID to, int32_t rating) {
  // The one message here sent with the normal flag in place of the registered one.
  return ViaPeerRoutine(game, np::BuildRatingPointsMessage(to, rating), kNSpSendFlag_Normal);
}

NSpResult NSHSendPlayerReadyMessage(NSpGameReference game, NSpPlayerID to) {
  return ViaPeerRoutine(game, np::BuildPlayerReadyMessage(to));
}

NSpResult NSHSendPlayerRemoveMessage(NSpGameReference game, NSpPlayerID removed) {
  return ViaPeerRoutine(game, np::BuildPlayerRemoveMessage(removed));
}

NSpResult NSHSendPlayerAddComputerMessage(NSpGameReference game, const PlayerAddComputerBody& body) {
  return ViaPeerRoutine(game, np::BuildPlayerAddComputerMessage(body));
}

NSpResult NSHSendWantHFPuppetMessage(NSpGameReference game, NSpPlayerID to, uint32_t position, uint32_t stamp,
                                     uint32_t imageIndex, uint32_t chunkIndex) {
  // The braces fill the body by position, stamp before position, while the parameters come the
  // other way round. All four are uint32_t, so the compiler would not notice two of them swapped.
  return ViaPeerRoutine(game, np::BuildWantHFPuppetMessage(to, {stamp, position, imageIndex, chunkIndex}));
}

NSpResult NSHSendPassCardsMessage(NSpGameReference game, NSpPlayerID to, const PassCardsBody& body) {
  return ViaServiceRoutine(game, np::BuildPassCardsMessage(to, body));
}

NSpResult NSHSendPassedCardsMessage(NSpGameReference game, NSpPlayerID to, const PeerPassSet& passSet) {
  return ViaServiceRoutine(game, np::BuildPassedCardsMessage(to, passSet));
}

NSpResult NSHSendDonePassingMessage(NSpGameReference game, NSpPlayerID to) {
  return ViaServiceRoutine(game, np::BuildDonePassingMessage(to));
}

NSpResult NSHSendShootMoonChoiceMessage(NSpGameReference game, NSpPlayerID to, uint8_t choice, NSpPlayerID shooter) {
  return ViaServiceRoutine(game, np::BuildShootMoonChoiceMessage(to, choice, shooter));
}

NSpResult NSHSendPlayerProfileMessage(NSpGameReference game, NSpPlayerID to, uint8_t newJoiner, NSpPlayerID id,
                                      std::string_view shortName, std::string_view character, uint32_t gender,
                                      const std::array<uint32_t, 3>& pictures) {
  PlayerProfileBody body;
  body.id = id;
  body.shortName = std::string(shortName);
  body.character = std::string(character);
  // A profile sent from here carries no rating; ratings travel in their own message.
  body.rating = 0;
  body.newJoiner = newJoiner;
  body.gender = gender;
  body.pictures = pictures;
  return ViaServiceRoutine(game, np::BuildPlayerProfileMessage(to, body));
}

NSpResult NSHSendNetPhotoMessage(NSpGameReference game, NSpPlayerID to, const std::vector<uint8_t>* jpeg) {
  // Refused here because the builder would cut the data to the limit and send an incomplete
  // picture.
  if (jpeg != nullptr && jpeg->size() > np::kMaxNetPhotoSize) {
    DebugLog("NetPhoto not sent: the picture is larger than its 16-bit chunk size");
    return kNSpInvalidParameterErr;
  }
  return ViaServiceRoutine(game, np::BuildNetPhotoMessage(to, jpeg));
}

// Sends one chunk of a picture file. The return value tells whether it was the file's last chunk,
// not whether the send succeeded, which is what result is for. False with kNSpNoErr in result can
// mean that more chunks follow, or that the file could not be read or the chunk lies past its end.
bool NSHSendHFPuppetMessageForImage(NSpGameReference game, NSpPlayerID to, const std::string& folder,
                                    uint32_t fileNumber, uint32_t chunkIndex, uint32_t imageIndex, uint32_t stamp,
                                    uint32_t position, bool lastImage, NSpResult* result) {
  // Set ahead of each early return, so that result, when given, holds a value on every path.
  if (result != nullptr) *result = kNSpInvalidGameRefErr;
  if (game == nullptr) return false;
  if (result != nullptr) *result = kNSpNoErr;
  const std::filesystem::path path = std::filesystem::path(folder) / (std::to_string(fileNumber) + ".jpg");
  std::error_code error;
  const auto fileSize = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  // The message has 32 bits for the file size, so a larger file is refused along with a missing or
  // unreadable one.
  if (error || !file || fileSize > UINT32_MAX) return false;
  // Widened before multiplying, since a large chunk index from a request could overflow 32 bits.
  const uint64_t offset = uint64_t(chunkIndex) * kHFPuppetChunkCapacity;
  // A request past the end would ask for a negative length; it gets no answer.
  if (offset > fileSize) return false;
  // A file of exactly two capacities ends with chunk 1, which is full and already the last. Chunk
  // 2 then starts at the file's end, passes the check above and goes out as an empty last chunk.
  const bool lastChunk = offset + kHFPuppetChunkCapacity >= fileSize;
  HFPuppetBody body;
  // 2 means that more of this file follows, 0 that the file ends here, and 1 that it ends and was
  // the last image too.
  body.flags = lastChunk ? (lastImage ? 1 : 0) : 2;
  body.stamp = stamp;
  body.position = position;
  body.imageIndex = imageIndex;
  body.imageNumber = fileNumber;
  body.fileSize = uint32_t(fileSize);
  body.chunkIndex = chunkIndex;
  body.chunk.resize(lastChunk ? size_t(fileSize - offset) : kHFPuppetChunkCapacity);
  file.seekg(std::streamoff(offset));
  file.read(reinterpret_cast<char*>(body.chunk.data()), std::streamsize(body.chunk.size()));
  // A read that comes up short, as when the file shrank after its size was taken, sets the fail
  // state, and nothing is sent.
  if (!file) return false;
  const NSpResult sent = ViaServiceRoutine(game, np::BuildHFPuppetMessage(to, body));
  if (result != nullptr) *result = sent;
  return lastChunk;
}
