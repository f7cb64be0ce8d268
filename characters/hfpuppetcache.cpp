/*
 * Keeps the pictures of network players' characters on disk, one folder per character name, seat
 * position and id. A picture arrives in chunks: each is written to its own file, and the last one
 * triggers joining them into the finished JPEG. A later lookup accepts a cached set only if its
 * file sizes still add up to the id it is filed under. The functions that store, write or rebuild
 * return true on failure, so callers stop on true.
 */
#include "hfpuppetcache.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "folders.h"
#include "netplayers.h"
#include "playerfiles.h"
#include "shellprompts.h"
#include "userdatafolder.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kPortrait = 6000;

// Creates one level only, so the parent must exist already. The second check decides the result,
// not the error code, so a folder that appeared in the meantime counts as success.
bool EnsureFolder(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return true;
  fs::create_directory(path, error);
  return fs::is_directory(path, error);
}

// The slot must be 0 to 2; it is not checked here, so callers check their seat or position first.
const char* PositionName(int slot) {
  static constexpr const char* kNames[3] = {"Left", "Across", "Right"};
  return kNames[slot];
}

std::string PictureFile(const std::string& folder, uint32_t picture) {
  return (fs::path(folder) / (std::to_string(picture) + ".jpg")).string();
}

std::string ChunkFile(const std::string& folder, uint32_t picture, uint32_t chunk) {
  return (fs::path(folder) / (std::to_string(picture) + ".jpg." + std::to_string(chunk))).string();
}

// True on failure; a file left half written is removed.
bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes) {
  {
    // The inner block closes the stream before the removal below, because Windows refuses to
    // delete an open file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The flush matters: a write may only have filled the buffer, and a full disk would show up
    // later.
    if (out && out.flush()) return false;
  }
  std::error_code error;
  fs::remove(path, error);
  return true;
}

std::string FailureText(const char* text, uint32_t picture) { return std::string(text) + std::to_string(picture); }

// Every file of the set goes; the folder stays for the next transfer.
void DiscardSet(const std::string& folder) {
  // A file that can't be removed is skipped and the rest still go; subfolders are left alone.
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code removeError;
    if (it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
  }
}

}  // namespace

// Adds the sizes of two pictures and the portrait, wrapping at 32 bits. A missing file adds
// 0xFFFFFFFF, which amounts to minus one: sizes 1000 and 2000 without a portrait give 2999.
uint32_t ComputePuppetId(const std::string& folder, uint32_t firstId) {
  uint32_t id = 0;
  for (const uint32_t picture : {firstId, firstId + 1, kPortrait}) {
    std::error_code error;
    const uintmax_t size = fs::file_size(PictureFile(folder, picture), error);
    id += error ? uint32_t(0xFFFFFFFFu) : uint32_t(size);
  }
  return id;
}

// Each base covers six numbers, so 5205 and 5210 pass but 5206 does not.
bool IsHFPuppetPictureNumber(uint32_t picture) {
  if (picture == kPortrait) return true;
  static constexpr uint32_t kBases[] = {5000, 5100, 5200, 5210, 5300, 5310, 5400};
  for (const uint32_t base : kBases) {
    if (picture >= base && picture <= base + 5) return true;
  }
  return false;
}

std::string HFPuppetCacheFolder() {
  const fs::path data = reviva::UserDataFolder();
  std::error_code error;
  // A failure here needs no test of its own, since the folders below then can't be made and the
  // result is empty.
  fs::create_directories(data, error);
  const fs::path plugIns = data / kPlugInsFolder;
  const fs::path cache = plugIns / kCacheFolder;
  if (!EnsureFolder(plugIns) || !EnsureFolder(cache)) return std::string();
  return cache.string();
}

// Seats 2, 3 and 4 become Left, Across and Right: seat 3 with id 2999 gives
// <cache>/<name>/Across/HF 2999. The folders are created on the way, and out is set only on
// success.
bool GetHFPuppetCacheDir(int seat, int index, std::string& out) {
  if (seat < 2 || seat > 4) return true;
  if (index < 0 || index >= int(gNetPlayerCount)) return true;
  const int slot = seat - 2;
  const std::string name = GetNetPlayerPuppet(index);
  // The name becomes a folder name, so it must pass this check before any path is built from it.
  if (!reviva::IsSafeHFPuppetName(name)) return true;
  const std::string cache = HFPuppetCacheFolder();
  if (cache.empty()) return true;
  fs::path path = fs::path(cache) / name;
  if (!EnsureFolder(path)) return true;
  path /= PositionName(slot);
  if (!EnsureFolder(path)) return true;
  path /= "HF " + std::to_string(GetNetPlayerPuppetId(index, slot));
  if (!EnsureFolder(path)) return true;
  out = path.string();
  return false;
}

bool WriteHFPuppetImageToCache(int seat, int index, std::span<const uint8_t> bytes, uint32_t picture) {
  if (!IsHFPuppetPictureNumber(picture) || bytes.size() > kHFPuppetPictureMaxBytes) return true;
  std::string folder;
  if (GetHFPuppetCacheDir(seat, index, folder)) return true;
  if (!WriteWhole(PictureFile(folder, picture), bytes)) return false;
  GetShellPrompts().ShowMessage(FailureText("Error writing HF puppet image to cach: ", picture));
  return true;
}

bool WriteHFPuppetImageChunkToCache(int seat, int index, std::span<const uint8_t> bytes, uint32_t picture,
                                    uint32_t chunk) {
  if (!IsHFPuppetPictureNumber(picture) || chunk >= kHFPuppetMaxChunks || bytes.size() > kHFPuppetChunkSize)
    return true;
  std::string folder;
  if (GetHFPuppetCacheDir(seat, index, folder)) return true;
  if (!WriteWhole(ChunkFile(folder, picture, chunk), bytes)) return false;
  GetShellPrompts().ShowMessage(FailureText("Error writing HF puppet image chunk to cach: ", picture));
  return true;
}

// Joins chunk files 0, 1, 2 and so on up to the first missing number, and appends the result to
// out. The chunk files stay on disk after success.
bool ReconstituteHFPuppetImage(int seat, int index, std::vector<uint8_t>& out, uint32_t picture,
                               uint32_t announcedSize) {
  if (!IsHFPuppetPictureNumber(picture) || announcedSize > kHFPuppetPictureMaxBytes) return true;
  std::string folder;
  if (GetHFPuppetCacheDir(seat, index, folder)) return true;
  std::vector<uint8_t> joined;
  bool damaged = false;
  uint32_t chunk = 0;
  for (; chunk < kHFPuppetMaxChunks; ++chunk) {
    const std::string path = ChunkFile(folder, picture, chunk);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) break;
    const uintmax_t size = fs::file_size(path, error);
    // Tested before the buffer grows, so the joined data never exceeds the announced size.
    if (error || size > kHFPuppetChunkSize || joined.size() + size > announcedSize) {
      damaged = true;
      break;
    }
    std::ifstream in(path, std::ios::binary);
    const size_t had = joined.size();
    joined.resize(had + size_t(size));
    if (!in.read(reinterpret_cast<char*>(joined.data() + had), std::streamsize(size))) {
      damaged = true;
      break;
    }
  }
  // Without a chunk 0 there is nothing to judge, so the set is kept and no message appears.
  if (chunk == 0 && !damaged) return true;
  // With 2500 bytes announced and only two chunks of 1000 found, the total of 2000 fails here. The
  // whole set goes, including pictures already finished.
  if (damaged || joined.size() != announcedSize) {
    // A gap or a stray chunk: the set is not the one its owner has.
    DiscardSet(folder);
    GetShellPrompts().ShowMessage(FailureText("Error reconsituting HF puppet image from cache: ", picture));
    return true;
  }
  out.insert(out.end(), joined.begin(), joined.end());
  return false;
}

// The last chunk must arrive after all the others, as joining starts at once and reads only what
// is on disk.
bool StoreHFPuppetChunk(int seat, int index, uint32_t picture, uint32_t chunk, std::span<const uint8_t> bytes,
                        uint32_t fileSize, bool lastChunk) {
  if (seat < 2 || seat > 4) return true;
  // Chunk 0 of the seat's first picture (5000, 5002 or 5004) marks a new transfer. The old set is
  // cleared then, or leftover chunks of a longer picture would be joined to the new one. This
  // picture must therefore come first, since its arrival deletes any others.
  if (chunk == 0 && picture == 5000 + 2 * uint32_t(seat - 2)) {
    std::string folder;
    if (GetHFPuppetCacheDir(seat, index, folder)) return true;
    DiscardSet(folder);
  }
  if (WriteHFPuppetImageChunkToCache(seat, index, bytes, picture, chunk)) return true;
  if (!lastChunk) return false;
  std::vector<uint8_t> whole;
  if (ReconstituteHFPuppetImage(seat, index, whole, picture, fileSize)) return true;
  return WriteHFPuppetImageToCache(seat, index, whole, picture);
}

std::string FindCachedHFPuppet(const std::string& name, int position, uint32_t id) {
  if (!reviva::IsSafeHFPuppetName(name) || position < 0 || position > 2) return std::string();
  const std::string cache = HFPuppetCacheFolder();
  if (cache.empty()) return std::string();
  const fs::path set = fs::path(cache) / name / PositionName(position) / ("HF " + std::to_string(id));
  std::error_code error;
  // The portrait is required separately, because in the sum its absence would merely count as
  // minus one.
  if (!fs::is_regular_file(set / "6000.jpg", error)) return std::string();
  // Two sets may add up to one id; what is filed under it must still add up to it.
  if (ComputePuppetId(set.string(), 5000 + uint32_t(position) * 2) != id) return std::string();
  return set.string();
}

// Turns a character's name into its picture folder, or an empty string. An installed character
// wins over a cached set, whose full path serves as its name.
std::string PictureCharacterPath(const std::string& gameFolder, const std::string& name) {
  const std::string installed = reviva::FindPictureCharacterFolder(gameFolder, name);
  // Only the part after the first backslash is kept; without one, npos + 1 wraps to 0 and the
  // whole string is used.
  if (!installed.empty())
    return (fs::path(gameFolder.empty() ? "." : gameFolder) / kPlugInsFolder /
            installed.substr(installed.find('\\') + 1))
        .string();
  // A cached set: exactly <cache>/<safe name>/<position>/HF <number>.
  const std::string cache = HFPuppetCacheFolder();
  // The length test comes first so that the character after the cache path exists when it is read.
  if (cache.empty() || name.size() <= cache.size() + 1 || name.compare(0, cache.size(), cache) != 0 ||
      name[cache.size()] != '/')
    return std::string();
  const fs::path rest = fs::path(name.substr(cache.size() + 1));
  std::vector<std::string> parts;
  for (const auto& part : rest) parts.push_back(part.string());
  // With exactly three parts, each checked in turn, a step such as ".." can't lead out of the
  // cache.
  if (parts.size() != 3 || !reviva::IsSafeHFPuppetName(parts[0])) return std::string();
  if (parts[1] != "Left" && parts[1] != "Across" && parts[1] != "Right") return std::string();
  // "HF 2999" passes; "HF " with no digits and "HF 12a" are refused.
  if (parts[2].size() <= 3 || parts[2].compare(0, 3, "HF ") != 0 ||
      parts[2].find_first_not_of("0123456789", 3) != std::string::npos)
    return std::string();
  std::error_code error;
  return fs::is_directory(name, error) ? name : std::string();
}
