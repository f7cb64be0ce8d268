#pragma once
// One builder per peer message. Build<Type>Message lays the message out (header cleared, body
// big-endian, texts Mac Roman); NSHSend<Type>Message builds it and sends it through its
// routine with its delivery flags. A sender without a game sends nothing and answers
// kNSpInvalidGameRefErr; nobody acts on the answer, the game goes on as if it had gone out.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamestate.h"
#include "nsptypes.h"
#include "peerbody.h"
#include "peermessages.h"

namespace reviva::netplay {

PeerMessageBuffer BuildGameRestartMessage(NSpPlayerID to);
PeerMessageBuffer BuildPassCardsMessage(NSpPlayerID to, const PassCardsBody& body);
PeerMessageBuffer BuildPassedCardsMessage(NSpPlayerID to, const PeerPassSet& passSet);
PeerMessageBuffer BuildDonePassingMessage(NSpPlayerID to);
PeerMessageBuffer BuildPlayBeginMessage(NSpPlayerID to, const PlayBeginBody& body);
PeerMessageBuffer BuildPlayCardMessage(NSpPlayerID to, NSpPlayerID player, uint16_t slot);
PeerMessageBuffer BuildDealMessage(NSpPlayerID to, const DealBody& body);
// At most 255 characters, converted to Mac Roman, with the terminating zero.
PeerMessageBuffer BuildChatMessage(NSpPlayerID to, std::string_view text);
PeerMessageBuffer BuildHandInfoMessage(NSpPlayerID to, const HandInfoBody& body);
PeerMessageBuffer BuildRulesMessage(NSpPlayerID to, const RulesRecord& rules);
PeerMessageBuffer BuildLocationMessage(NSpPlayerID to, std::string_view displayName, uint16_t locationWord);
PeerMessageBuffer BuildShootMoonChoiceMessage(NSpPlayerID to, uint8_t choice, NSpPlayerID shooter);
// Entries 0 to count-1 (at most four); everything after them stays zero.
PeerMessageBuffer BuildPlayerListMessage(NSpPlayerID to, const PlayerListBody& body);
PeerMessageBuffer BuildPlayerProfileMessage(NSpPlayerID to, const PlayerProfileBody& body);
PeerMessageBuffer BuildPlayerReadyMessage(NSpPlayerID to);
PeerMessageBuffer BuildPlayerRemoveMessage(NSpPlayerID removed);
PeerMessageBuffer BuildPlayerAddComputerMessage(const PlayerAddComputerBody& body);
PeerMessageBuffer BuildRatingPointsMessage(NSpPlayerID to, int32_t rating);
// With a picture (a JPEG file of at most 65535 bytes) or, without one, the 20 zero bytes that
// withdraw the sender's picture.
PeerMessageBuffer BuildNetPhotoMessage(NSpPlayerID to, const std::vector<uint8_t>* jpeg);
PeerMessageBuffer BuildWantHFPuppetMessage(NSpPlayerID to, const WantHFPuppetBody& body);
PeerMessageBuffer BuildHFPuppetMessage(NSpPlayerID to, const HFPuppetBody& body);

constexpr size_t kMaxNetPhotoSize = 65535;

}  // namespace reviva::netplay

// Sent through NSHSendMessage.
NSpResult NSHSendGameRestartMessage(NSpGameReference game, NSpPlayerID to);
NSpResult NSHSendPlayBeginMessage(NSpGameReference game, NSpPlayerID to, const PlayBeginBody& body);
NSpResult NSHSendPlayCardMessage(NSpGameReference game, NSpPlayerID to, NSpPlayerID player, uint16_t slot);
NSpResult NSHSendChatMessage(NSpGameReference game, NSpPlayerID to, std::string_view text);
NSpResult NSHSendDealMessage(NSpGameReference game, NSpPlayerID to, const DealBody& body);
NSpResult NSHSendHandInfoMessage(NSpGameReference game, NSpPlayerID to, const HandInfoBody& body);
NSpResult NSHSendRulesMessage(NSpGameReference game, NSpPlayerID to, const RulesRecord& rules);
NSpResult NSHSendLocationMessage(NSpGameReference game, NSpPlayerID to, std::string_view displayName,
                                 uint16_t locationWord);
NSpResult NSHSendPlayerListMessage(NSpGameReference game, NSpPlayerID to, const PlayerListBody& body);
NSpResult NSHSendRatingPointsMessage(NSpGameReference game, NSpPlayerID to, int32_t rating);
NSpResult NSHSendPlayerReadyMessage(NSpGameReference game, NSpPlayerID to);
NSpResult NSHSendPlayerRemoveMessage(NSpGameReference game, NSpPlayerID removed);
NSpResult NSHSendPlayerAddComputerMessage(NSpGameReference game, const PlayerAddComputerBody& body);
NSpResult NSHSendWantHFPuppetMessage(NSpGameReference game, NSpPlayerID to, uint32_t position, uint32_t stamp,
                                     uint32_t imageIndex, uint32_t chunkIndex);

// Sent through SendNetMessage.
NSpResult NSHSendPassCardsMessage(NSpGameReference game, NSpPlayerID to, const PassCardsBody& body);
NSpResult NSHSendPassedCardsMessage(NSpGameReference game, NSpPlayerID to, const PeerPassSet& passSet);
NSpResult NSHSendDonePassingMessage(NSpGameReference game, NSpPlayerID to);
NSpResult NSHSendShootMoonChoiceMessage(NSpGameReference game, NSpPlayerID to, uint8_t choice, NSpPlayerID shooter);
// The sender's gender and picture-character numbers come from the caller (the local player's).
NSpResult NSHSendPlayerProfileMessage(NSpGameReference game, NSpPlayerID to, uint8_t newJoiner, NSpPlayerID id,
                                      std::string_view shortName, std::string_view character, uint32_t gender,
                                      const std::array<uint32_t, 3>& pictures);
// jpeg: the encoded picture, or nullptr to withdraw it. A picture too large for the message's
// 16-bit chunk size is not sent (kNSpInvalidParameterErr).
NSpResult NSHSendNetPhotoMessage(NSpGameReference game, NSpPlayerID to, const std::vector<uint8_t>* jpeg);
// Sends chunk chunkIndex of the picture file "<folder>/<fileNumber>.jpg" and answers whether it
// was the file's last. A missing file, or a chunk that would start past the file's end, sends
// nothing (and answers false).
bool NSHSendHFPuppetMessageForImage(NSpGameReference game, NSpPlayerID to, const std::string& folder,
                                    uint32_t fileNumber, uint32_t chunkIndex, uint32_t imageIndex, uint32_t stamp,
                                    uint32_t position, bool lastImage, NSpResult* result = nullptr);
