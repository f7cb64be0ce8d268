// The pictures between the machines, on the real layer on 127.0.0.1: the session hosts, Bob (a
// bare layer player at seat 2) asks for the host's picture character chunk by chunk, answers
// the host's requests for his own, and sends his own picture.
#include "picturetransfer.h"

#include <filesystem>
#include <fstream>

#include "gamenetworking.h"
#include "netpictures.h"
#include "sessiontestkit.h"

namespace reviva::netplay::testing {
namespace {

namespace fs = std::filesystem;

// One recorded chunk. It keeps the number of bytes instead of their content, and leaves out the
// call's second argument, so a test cannot check either through it.
struct Stored {
  Seat seat;
  uint32_t picture;
  uint32_t chunk;
  size_t bytes;
  uint32_t fileSize;
  bool last;
  friend bool operator==(const Stored&, const Stored&) = default;
};

// Writes no picture to disk: chunks and photos are only logged in the order they come, and the
// folder is the one the fixture filled.
class RecordedPictures : public NetPictures {
 public:
  std::string OwnPictureCharacterFolder() override { return folder; }
  bool StoreHFPuppetChunk(Seat seat, int, uint32_t picture, uint32_t chunk, std::span<const uint8_t> bytes,
                          uint32_t fileSize, bool last) override {
    stored.push_back({seat, picture, chunk, bytes.size(), fileSize, last});
    return false;
  }
  bool SetNetPhoto(Seat seat, const std::vector<uint8_t>* jpeg) override {
    // A withdrawn photo comes as a null pointer and is logged as an empty vector.
    photos.emplace_back(seat, jpeg ? *jpeg : std::vector<uint8_t>());
    return true;
  }
  void PictureArrived() override { ++arrivals; }

  std::string folder;
  std::vector<Stored> stored;
  std::vector<std::pair<Seat, std::vector<uint8_t>>> photos;
  int arrivals = 0;
};

class PictureTransferTest : public HostSession {
 protected:
  void SetUp() override {
    // The base must host first, since Arrive needs an open table. The process id in the folder's
    // name keeps test runs side by side from sharing files.
    HostSession::SetUp();
    bob = &Arrive("Bob", "Bo");
    pictures.folder = (fs::temp_directory_path() / ("reviva_pictures_" + std::to_string(::getpid()))).string();
    fs::create_directories(pictures.folder);
  }
  void TearDown() override { fs::remove_all(pictures.folder); }
  // Fills the file with one repeated byte, the low seven bits of its number: 5004.jpg holds 12s
  // (5004 - 39 * 128).
  void WriteFile(uint32_t number, size_t size) {
    std::ofstream(fs::path(pictures.folder) / (std::to_string(number) + ".jpg"), std::ios::binary)
        << std::string(size, char(number & 0x7F));
  }
  int BobIndex() { return FindNetPlayer(bob->myId()); }
  // An answer as Bob would send it for position 0. The file number is worked out from the image,
  // 5000 for image 0 and 6000 for image 10, so a test that wants a mismatch has to overwrite it.
  HFPuppetBody Answer(uint32_t imageIndex, uint32_t chunk, uint32_t flags, size_t bytes, uint32_t fileSize) {
    HFPuppetBody body;
    body.flags = flags;
    body.position = 0;
    body.imageIndex = imageIndex;
    body.imageNumber = HFPuppetFileNumber(imageIndex, 0);
    body.fileSize = fileSize;
    body.chunkIndex = chunk;
    body.chunk.assign(bytes, 7);
    return body;
  }

  TfrmGameNetworking flow;
  RecordedPictures pictures;
  // Declared after flow and pictures on purpose: members are destroyed in reverse, so both
  // installs are undone before the objects they point to are gone.
  reviva::ScopedInstall<NetworkHandFlow> flowInstalled{NetworkHandFlowSeam(), flow};
  reviva::ScopedInstall<NetPictures> picturesInstalled{NetPicturesSeam(), pictures};
  Game* bob = nullptr;
};

// Chunks hold 1536 bytes. 3072 bytes make exactly two, with no empty third; 3073 make two and a
// third of one byte. The flags tell the requester how to go on: 2 means more of this file follows,
// 0 that the file ends here, 1 that the last image ends here.
TEST_F(PictureTransferTest, TheOwnerAnswersEachRequestWithOneChunk) {
  WriteFile(5004, 3072);
  WriteFile(6000, 3073);
  struct Case {
    uint32_t image;
    uint32_t chunk;
    uint32_t number;
    uint32_t flags;
    size_t bytes;
  };
  // Position 2 (Right): the first file is 5004.jpg; 6000.jpg is the last image.
  for (const Case c : {Case{0, 0, 5004, 2, 1536}, Case{0, 1, 5004, 0, 1536}, Case{10, 0, 6000, 2, 1536},
                       Case{10, 1, 6000, 2, 1536}, Case{10, 2, 6000, 1, 1}}) {
    // Number and chunk in one figure: 60002 is chunk 2 of 6000.jpg.
    SCOPED_TRACE(c.number * 10 + c.chunk);
    ASSERT_EQ(Send(*bob, BuildWantHFPuppetMessage(kNSpHostID, {c.image == 0 ? 0u : 99u, 2, c.image, c.chunk})),
              kNSpNoErr);
    const auto answer = ReceivePumping(*bob, kPlayerHFPuppetMessage);
    ASSERT_TRUE(answer);
    const auto& body = std::get<HFPuppetBody>(answer->body);
    EXPECT_EQ(body.imageNumber, c.number);
    EXPECT_EQ(body.chunkIndex, c.chunk);
    EXPECT_EQ(body.flags, c.flags);
    EXPECT_EQ(body.chunk.size(), c.bytes);
    EXPECT_EQ(body.position, 2u);
    if (c.image != 0) {
      EXPECT_EQ(body.stamp, 99u);  // the requester's echo
    }
  }
  // A file the owner lacks sends nothing.
  ASSERT_EQ(Send(*bob, BuildWantHFPuppetMessage(kNSpHostID, {0, 2, 1, 0})), kNSpNoErr);
  PumpFor(100ms);
  EXPECT_FALSE(bob->Get());
}

// Plays the whole exchange from the asking side: each stored chunk sets off the next request, and
// the flags of the answer decide whether that is the next chunk or the next image.
TEST_F(PictureTransferTest, TheRequesterStoresEachChunkAndAsksForTheNext) {
  gNetPlayers[BobIndex()].character = "HF Bob";
  SetNetPlayerUsesPicture(BobIndex(), 1);
  SetNetPlayerPicturesRequested(BobIndex(), 0);
  NetworkGameMissingPlayerHFPuppet(BobIndex(), 0);
  NetworkGameMissingPlayerHFPuppet(BobIndex(), 0);  // asked once
  auto request = ReceivePumping(*bob, kPlayerWantsHFPuppetMessage);
  ASSERT_TRUE(request);
  EXPECT_EQ(std::get<WantHFPuppetBody>(request->body), (WantHFPuppetBody{0, 0, 0, 0}));

  ASSERT_EQ(Send(*bob, BuildHFPuppetMessage(kNSpHostID, Answer(0, 0, 2, 1536, 1600))), kNSpNoErr);
  // A second request from the doubled call above would turn up here as chunk 0 again instead of
  // chunk 1.
  request = ReceivePumping(*bob, kPlayerWantsHFPuppetMessage);
  ASSERT_TRUE(request);
  EXPECT_EQ(std::get<WantHFPuppetBody>(request->body), (WantHFPuppetBody{0, 0, 0, 1}));

  // The remaining 64 of 1600 bytes, with flags 0: the file is complete, so the next request is for
  // chunk 0 of image 1.
  ASSERT_EQ(Send(*bob, BuildHFPuppetMessage(kNSpHostID, Answer(0, 1, 0, 64, 1600))), kNSpNoErr);
  request = ReceivePumping(*bob, kPlayerWantsHFPuppetMessage);
  ASSERT_TRUE(request);
  EXPECT_EQ(std::get<WantHFPuppetBody>(request->body), (WantHFPuppetBody{0, 0, 1, 0}));

  // A chunk filed under another picture's number than its image is dropped.
  HFPuppetBody stray = Answer(1, 0, 0, 10, 10);
  stray.imageNumber = 5000;
  ASSERT_EQ(Send(*bob, BuildHFPuppetMessage(kNSpHostID, stray)), kNSpNoErr);
  // Flags 1 end the transfer: the arrival is counted once and no request follows. By then the
  // stray chunk sent before it has been dealt with, so its absence from the stored list means it
  // was dropped.
  ASSERT_EQ(Send(*bob, BuildHFPuppetMessage(kNSpHostID, Answer(10, 0, 1, 20, 20))), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return pictures.arrivals == 1; }));
  EXPECT_EQ(
      pictures.stored,
      (std::vector<Stored>{{2, 5000, 0, 1536, 1600, false}, {2, 5000, 1, 64, 1600, true}, {2, 6000, 0, 20, 20, true}}));
  PumpFor(50ms);
  EXPECT_FALSE(bob->Get());
}

// The chunk itself is well formed and Bob does use a picture; it is dropped because no request for
// it is open.
TEST_F(PictureTransferTest, NothingIsStoredThatWasNotAskedFor) {
  SetNetPlayerUsesPicture(BobIndex(), 1);
  SetNetPlayerPicturesRequested(BobIndex(), 0);
  ASSERT_EQ(Send(*bob, BuildHFPuppetMessage(kNSpHostID, Answer(0, 0, 0, 10, 10))), kNSpNoErr);
  PumpFor(100ms);
  EXPECT_TRUE(pictures.stored.empty());
}

// Unlike a character's images, a photo travels in one message, here 20000 bytes. A withdrawal
// counts as an arrival too, hence 2 at the end.
TEST_F(PictureTransferTest, AnOwnPictureArrivesWholeOrIsWithdrawn) {
  const std::vector<uint8_t> jpeg(20000, 0x5A);
  ASSERT_EQ(Send(*bob, BuildNetPhotoMessage(kNSpAllPlayers, &jpeg)), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return pictures.photos.size() == 1; }));
  EXPECT_EQ(pictures.photos[0], (std::pair<Seat, std::vector<uint8_t>>{2, jpeg}));
  ASSERT_EQ(Send(*bob, BuildNetPhotoMessage(kNSpAllPlayers, nullptr)), kNSpNoErr);
  ASSERT_TRUE(PumpUntil([&] { return pictures.photos.size() == 2; }));
  EXPECT_TRUE(pictures.photos[1].second.empty());
  EXPECT_EQ(pictures.arrivals, 2);
}

}  // namespace
}  // namespace reviva::netplay::testing
