// The picture-set ids and the cache of the picture characters other players send.
#include "hfpuppetcache.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "netplayers.h"
#include "resetfortests.h"
#include "toldmessages.h"
#include "userdatafolder.h"

namespace fs = std::filesystem;

namespace {

// The file gets exactly the given number of bytes; binary mode keeps the fill character from being
// translated. The folder must exist already, since an output stream makes none.
void WriteBytes(const fs::path& path, size_t size, char fill = 'x') {
  std::ofstream out(path, std::ios::binary);
  out << std::string(size, fill);
}

std::vector<uint8_t> Bytes(size_t size, uint8_t fill) { return std::vector<uint8_t>(size, fill); }

// The tests work on network player 1, whose three picture ids belong to seats 2, 3 and 4 in that
// order. The functions that name, write or join in the cache return true when they refuse or fail,
// so EXPECT_FALSE marks a success.
struct HFPuppetCacheTest : testing::Test {
  reviva::ResetForTestsScope fresh;
  QTemporaryDir dir;
  ToldMessages told;
  fs::path data;
  fs::path cache;

  // Pointing the user data folder into the temporary directory keeps the cache writes there. The
  // cache path is only worked out here, not created.
  void SetUp() override {
    data = fs::path(dir.path().toStdString()) / "data";
    cache = data / "Plug Ins" / "Cache";
    reviva::SetUserDataFolder(data.string());
    // A count of 2 makes 1 the last valid index, so index 2 already names nobody.
    gNetPlayerCount = 2;
    gNetPlayers[1].character = "HF Sam";
    gNetPlayers[1].pictureIds = {11, 22, 33};
  }
  // gtest calls this before the fixture's members are destroyed, so the path is dropped before
  // QTemporaryDir deletes the folder behind it.
  void TearDown() override { reviva::SetUserDataFolder(std::string()); }

  // Counts files and folders at every depth. A folder that does not exist sets the error code and
  // gives 0, so a test can expect 0 before anything has made the cache.
  size_t EntriesUnder(const fs::path& folder) const {
    std::error_code error;
    size_t n = 0;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++n;
    return n;
  }
};

// The body has the given number, the mask the next one, and the portrait is 6000.jpg: 10000 + 2000
// + 30000 = 42000. For 5002 the sum is 7 - 1 + 30000 = 30006.
TEST_F(HFPuppetCacheTest, TheIdAddsTheSizesOfBodyMaskAndPortrait) {
  const fs::path folder = fs::path(dir.path().toStdString()) / "HF Sam";
  fs::create_directories(folder);
  WriteBytes(folder / "5000.jpg", 10000);
  WriteBytes(folder / "5001.jpg", 2000);
  WriteBytes(folder / "6000.jpg", 30000);
  WriteBytes(folder / "5002.jpg", 7);
  EXPECT_EQ(ComputePuppetId(folder.string(), 5000), 42000u);
  // Across has no mask: the missing file counts -1.
  EXPECT_EQ(ComputePuppetId(folder.string(), 5002), 30006u);
  fs::remove(folder / "5001.jpg");
  EXPECT_EQ(ComputePuppetId(folder.string(), 5000), 39999u);
  // Three missing files add up to -3, which wraps to 0xFFFFFFFD as an unsigned 32-bit number.
  EXPECT_EQ(ComputePuppetId((folder / "gone").string(), 5000), 0xFFFFFFFDu);
}

TEST_F(HFPuppetCacheTest, EachSeatHasItsOwnPositionAndId) {
  struct Case {
    int seat;
    const char* position;
    const char* set;
  };
  // The seat picks both the position folder and the id: seat 3 gives Across and the second id, 22.
  // The call also creates the folder it names.
  for (const Case c : {Case{2, "Left", "HF 11"}, Case{3, "Across", "HF 22"}, Case{4, "Right", "HF 33"}}) {
    std::string path;
    ASSERT_FALSE(GetHFPuppetCacheDir(c.seat, 1, path)) << c.seat;
    EXPECT_EQ(path, (cache / "HF Sam" / c.position / c.set).string());
    EXPECT_TRUE(fs::is_directory(path));
  }
  // Counted after the valid calls, so the same count at the end proves that the refused ones made
  // no folder.
  const size_t made = EntriesUnder(data);
  for (const int seat : {0, 1, 5, -1}) {
    // A refused call must leave the caller's path as it was, which this marker text shows.
    std::string path = "untouched";
    EXPECT_TRUE(GetHFPuppetCacheDir(seat, 1, path)) << seat;
    EXPECT_EQ(path, "untouched");
    EXPECT_TRUE(WriteHFPuppetImageToCache(seat, 1, Bytes(10, 1), 5000));
  }
  // No player at that index.
  std::string path;
  EXPECT_TRUE(GetHFPuppetCacheDir(2, 2, path));
  EXPECT_TRUE(GetHFPuppetCacheDir(2, -1, path));
  EXPECT_EQ(EntriesUnder(data), made);
}

TEST_F(HFPuppetCacheTest, NamesFromPeersStayOneFolderInsideTheCache) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Two dots in a row are refused even inside a longer name, as in "HF ...x". The explicit length
  // 6 keeps the zero character and the b after it, where a plain literal would end at "HF a". The
  // last two rows fix the length limit: 3 + 252 = 255 characters pass, 256 do not.
  const Case cases[] = {
      {"HF Sam", true},
      {"HF Rosalind", true},
      {"HF ...x", false},
      {"HF ..", false},
      {"HF ../../../etc", false},
      {"HF a/b", false},
      {"HF a\\b", false},
      {std::string("HF a\0b", 6), false},
      {"HF \x01", false},
      {"HF \x7F", false},
      {"HF ", false},
      {"Sam", false},
      {"Plug Ins\\HF Sam", false},
      {"/tmp/HF Sam", false},
      {"HF " + std::string(253, 'a'), false},
      {"HF " + std::string(252, 'a'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reviva::IsSafeHFPuppetName(c.name), c.safe);
    // Refused names go on into the player's record, to show that both the folder lookup and the
    // chunk writer apply the check.
    if (c.safe) continue;
    gNetPlayers[1].character = c.name;
    std::string path;
    EXPECT_TRUE(GetHFPuppetCacheDir(2, 1, path));
    EXPECT_TRUE(WriteHFPuppetImageChunkToCache(2, 1, Bytes(4, 9), 5000, 0));
  }
  EXPECT_EQ(EntriesUnder(cache), 0u);
  EXPECT_FALSE(fs::exists(fs::path(dir.path().toStdString()) / "etc"));
}

TEST_F(HFPuppetCacheTest, OnlyPictureNumbersAndBoundedChunksAreWritten) {
  // Numbers on both sides of the accepted ones: 5005 is taken below, 5006 is not, and 6000 is
  // taken while 6001 is not.
  for (const uint32_t picture : {0u, 4999u, 5006u, 5500u, 6001u, 0xFFFFFFFFu})
    EXPECT_TRUE(WriteHFPuppetImageChunkToCache(2, 1, Bytes(4, 1), picture, 0)) << picture;
  // Chunks count from 0, so the maximum itself is the first index out of range.
  EXPECT_TRUE(WriteHFPuppetImageChunkToCache(2, 1, Bytes(4, 1), 5000, kHFPuppetMaxChunks));
  EXPECT_TRUE(WriteHFPuppetImageChunkToCache(2, 1, Bytes(kHFPuppetChunkSize + 1, 1), 5000, 0));
  for (const uint32_t picture : {5000u, 5005u, 5211u, 5315u, 5401u, 6000u})
    EXPECT_FALSE(WriteHFPuppetImageChunkToCache(2, 1, Bytes(4, 1), picture, 0)) << picture;
  EXPECT_FALSE(WriteHFPuppetImageToCache(2, 1, Bytes(4, 1), 6000));
  // A whole picture is stored as number.jpg, a chunk as number.jpg.index.
  EXPECT_TRUE(fs::is_regular_file(cache / "HF Sam" / "Left" / "HF 11" / "6000.jpg"));
  EXPECT_TRUE(fs::is_regular_file(cache / "HF Sam" / "Left" / "HF 11" / "5315.jpg.0"));
}

TEST_F(HFPuppetCacheTest, AGapInTheChunksGivesNoPicture) {
  const fs::path set = cache / "HF Sam" / "Across" / "HF 22";
  ASSERT_FALSE(WriteHFPuppetImageChunkToCache(3, 1, Bytes(1536, 'a'), 5102, 0));
  ASSERT_FALSE(WriteHFPuppetImageChunkToCache(3, 1, Bytes(1536, 'b'), 5102, 1));
  ASSERT_FALSE(WriteHFPuppetImageChunkToCache(3, 1, Bytes(100, 'd'), 5102, 3));
  // The portrait is here to show later that a failed join removes the whole set, not just the
  // chunks of 5102.
  ASSERT_FALSE(WriteHFPuppetImageToCache(3, 1, Bytes(50, 'p'), 6000));

  // Joining stops at the gap: chunks 0 and 1 alone.
  std::vector<uint8_t> joined;
  // The expected size equals the two joined chunks, 2 x 1536 = 3072, so the call succeeds although
  // chunk 3 lies beyond the gap.
  ASSERT_FALSE(ReconstituteHFPuppetImage(3, 1, joined, 5102, 3072));
  ASSERT_EQ(joined.size(), 3072u);
  EXPECT_EQ(joined[0], 'a');
  EXPECT_EQ(joined[3071], 'b');
  EXPECT_TRUE(told.messages.empty());
  // The chunk files stay.
  EXPECT_TRUE(fs::exists(set / "5102.jpg.0"));

  // The picture its sender announced had all four chunks: the set is thrown away.
  joined.clear();
  // Now 4708 bytes are expected while the join still yields 3072, and the mismatch makes the call
  // fail.
  EXPECT_TRUE(ReconstituteHFPuppetImage(3, 1, joined, 5102, 1536 * 3 + 100));
  EXPECT_TRUE(joined.empty());
  EXPECT_EQ(told.messages, (std::vector<std::string>{"Error reconsituting HF puppet image from cache: 5102"}));
  EXPECT_FALSE(fs::exists(set / "5102.jpg.0"));
  EXPECT_FALSE(fs::exists(set / "6000.jpg"));

  // No chunk at all: nothing to join.
  EXPECT_TRUE(ReconstituteHFPuppetImage(3, 1, joined, 5200, 10));
}

TEST_F(HFPuppetCacheTest, ArrivingChunksBecomeWholePicturesAndANewTransferStartsClean) {
  const fs::path set = cache / "HF Sam" / "Right" / "HF 33";
  ASSERT_FALSE(WriteHFPuppetImageToCache(4, 1, Bytes(5, 1), 6000));  // left by an earlier transfer
  // After the bytes come the announced size of the whole picture and whether this is its last
  // chunk. Storing this chunk clears the old set, but 5004.jpg is not made until the last chunk
  // arrives.
  ASSERT_FALSE(StoreHFPuppetChunk(4, 1, 5004, 0, Bytes(1536, 'a'), 1600, false));
  EXPECT_FALSE(fs::exists(set / "6000.jpg"));
  EXPECT_FALSE(fs::exists(set / "5004.jpg"));
  ASSERT_FALSE(StoreHFPuppetChunk(4, 1, 5004, 1, Bytes(64, 'b'), 1600, true));
  EXPECT_EQ(fs::file_size(set / "5004.jpg"), 1600u);
  // The last chunk of a picture whose size was announced larger: nothing is kept.
  ASSERT_FALSE(StoreHFPuppetChunk(4, 1, 5005, 0, Bytes(100, 'c'), 1536, false));
  // Chunk 1 is absent, so only 100 of the 1736 announced bytes can be joined. The failure also
  // takes 5004.jpg, although that picture was complete.
  EXPECT_TRUE(StoreHFPuppetChunk(4, 1, 5005, 2, Bytes(100, 'c'), 1736, true));
  EXPECT_FALSE(fs::exists(set / "5005.jpg"));
  EXPECT_FALSE(fs::exists(set / "5004.jpg"));
  EXPECT_TRUE(StoreHFPuppetChunk(1, 1, 5004, 0, Bytes(1, 'a'), 1, true));
}

TEST_F(HFPuppetCacheTest, ACachedSetIsReusedOnlyWhenItsFilesStillMakeItsId) {
  // 60 is 10 + 20 + 30, the sizes written below. It is set before the first write because the id
  // names the set's folder.
  gNetPlayers[1].pictureIds = {60, 22, 33};
  ASSERT_FALSE(WriteHFPuppetImageToCache(2, 1, Bytes(10, 1), 5000));
  ASSERT_FALSE(WriteHFPuppetImageToCache(2, 1, Bytes(20, 1), 5001));
  EXPECT_EQ(FindCachedHFPuppet("HF Sam", 0, 60), "");  // the portrait has not arrived
  ASSERT_FALSE(WriteHFPuppetImageToCache(2, 1, Bytes(30, 1), 6000));
  EXPECT_EQ(FindCachedHFPuppet("HF Sam", 0, 60), (cache / "HF Sam" / "Left" / "HF 60").string());
  // Another set whose sizes add up to the same id left a mixture behind.
  ASSERT_FALSE(WriteHFPuppetImageToCache(2, 1, Bytes(25, 1), 5000));
  EXPECT_EQ(FindCachedHFPuppet("HF Sam", 0, 60), "");
  EXPECT_EQ(FindCachedHFPuppet("HF Sam", 1, 60), "");
  EXPECT_EQ(FindCachedHFPuppet("HF ../Sam", 0, 60), "");
}

TEST_F(HFPuppetCacheTest, PictureCharactersAreInstalledFoldersOrCachedSets) {
  const fs::path game = fs::path(dir.path().toStdString()) / "game";
  fs::create_directories(game / "Plug Ins" / "HF Sam");
  EXPECT_EQ(PictureCharacterPath(game.string(), "Plug Ins\\HF Sam"), (game / "Plug Ins" / "HF Sam").string());
  EXPECT_EQ(PictureCharacterPath(game.string(), "Plug Ins/HF Sam"), (game / "Plug Ins" / "HF Sam").string());
  std::string set;
  // This creates Right/HF 33 on disk; its full path is then accepted as it stands, without the
  // game folder in front.
  ASSERT_FALSE(GetHFPuppetCacheDir(4, 1, set));
  EXPECT_EQ(PictureCharacterPath(game.string(), set), set);
  // Refused are a folder that is not there, a name without "Plug Ins", dot-dot steps, a position
  // folder alone, an unknown position and an id that is not a number. The last one exists, but an
  // installed character must be named relative to the game folder.
  for (const std::string& name :
       {std::string("Plug Ins\\HF Gone"), std::string("HF Sam"), std::string("Plug Ins\\..\\HF Sam"),
        (cache / "HF Sam" / "Right").string(), (cache / "HF Sam" / "Right" / "HF 33" / "..").string(),
        (cache / "HF Sam" / "Up" / "HF 33").string(), (cache / "HF Sam" / "Right" / "HF x").string(),
        (game / "Plug Ins" / "HF Sam").string()})
    EXPECT_EQ(PictureCharacterPath(game.string(), name), "") << name;
}

}  // namespace
