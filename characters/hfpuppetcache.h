#pragma once
// Picture characters' sets and the cache of the sets other players sent. A set is named by its
// picture-set id (the sizes of three of its files); the cache keeps each network player's set in
// <data>/Plug Ins/Cache/<character>/<position>/HF <id>, where the character's name came from
// that player and so is only ever one plain folder name (IsSafeHFPuppetName), and the files in it are named by
// numbers alone. Every operation that touches the disk answers true on failure.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "playerfiles.h"

// The sum of the sizes of <firstId>.jpg, <firstId + 1>.jpg and 6000.jpg of the folder, each
// missing file counting -1, as a 32-bit number.
uint32_t ComputePuppetId(const std::string& folder, uint32_t firstId);

// A picture of a picture character (any position) or its portrait: the numbers a file may have.
bool IsHFPuppetPictureNumber(uint32_t picture);

// <data>/Plug Ins/Cache, created when missing; "" when it cannot be.
std::string HFPuppetCacheFolder();

// The folder of the set of the network player at index as seat 2, 3 or 4 shows him (Left,
// Across or Right, with his id of that position), created on the way. True on failure: another
// seat, an index without a player, an unsafe name, or a folder that cannot be made.
[[nodiscard]] bool GetHFPuppetCacheDir(int seat, int index, std::string& out);

// The whole picture, or one chunk of it as it arrived, replacing what was there.
[[nodiscard]] bool WriteHFPuppetImageToCache(int seat, int index, std::span<const uint8_t> bytes, uint32_t picture);
[[nodiscard]] bool WriteHFPuppetImageChunkToCache(int seat, int index, std::span<const uint8_t> bytes, uint32_t picture,
                                                  uint32_t chunk);

// Chunks 0, 1, 2... of the picture joined while each next one exists. The joined size must be
// the size its sender announced: otherwise a chunk is missing, and the whole cached set is
// discarded so that it is never taken for a character.
[[nodiscard]] bool ReconstituteHFPuppetImage(int seat, int index, std::vector<uint8_t>& out, uint32_t picture,
                                             uint32_t announcedSize);

// One arriving chunk of a picture, and when it is the picture's last the whole picture joined
// from its chunks. The first chunk of the body picture begins a new transfer of the set, so
// whatever an earlier one left there goes first. True on failure.
[[nodiscard]] bool StoreHFPuppetChunk(int seat, int index, uint32_t picture, uint32_t chunk,
                                      std::span<const uint8_t> bytes, uint32_t fileSize, bool lastChunk);

// A cached set is a character once its portrait has arrived and its files still add up to the
// id it is filed under; "" otherwise.
std::string FindCachedHFPuppet(const std::string& name, int position, uint32_t id);

// Where a picture character's files are: "Plug Ins\HF <Name>" (either separator) of the game's
// folder, or a set in the cache; "" for any other name.
std::string PictureCharacterPath(const std::string& gameFolder, const std::string& name);

// The most chunks a picture may arrive in, and the most bytes it may have.
constexpr uint32_t kHFPuppetChunkSize = 1536;
constexpr uint32_t kHFPuppetPictureMaxBytes = uint32_t(4) << 20;
constexpr uint32_t kHFPuppetMaxChunks = (kHFPuppetPictureMaxBytes + kHFPuppetChunkSize - 1) / kHFPuppetChunkSize;
