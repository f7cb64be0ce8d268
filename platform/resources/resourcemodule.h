#pragma once
// Reads the resources of a resource-only Windows module (PE32 or PE32+) as data. Nothing in a
// module is ever executed or mapped as code; every offset is checked against the image, so a
// damaged file fails to open with a reason instead of crashing. A file is read in place: opening
// it reads its headers and its resource tree, each lookup reads only its own resource.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reviva::res {

// Numeric resource types of the Windows headers that the game uses.
inline constexpr uint16_t kTypeBitmap = 2;   // RT_BITMAP
inline constexpr uint16_t kTypeString = 6;   // RT_STRING
inline constexpr uint16_t kTypeRcData = 10;  // RT_RCDATA
// Sounds are stored under the named type "WAVE".
inline constexpr std::u16string_view kTypeWave = u"WAVE";

// Larger files are refused before anything of them is read. Our largest plug-in (a character
// with its voices) is under 8 MiB; this leaves room for richer ones.
inline constexpr uint64_t kMaxModuleSize = uint64_t{64} << 20;

// A decoded device-independent bitmap, always top-down.
struct Dib {
  int width = 0;
  int height = 0;
  int bitCount = 0;               // bits per pixel as stored: 1, 4, 8, 16, 24 or 32
  std::vector<uint32_t> pixels;   // width*height, 0xAARRGGBB (alpha 255)
  std::vector<uint8_t> indices;   // width*height palette indices, for images of 8 bits or less
  std::vector<uint32_t> palette;  // 0xAARRGGBB entries, for images of 8 bits or less; always
                                  // 2^bitCount entries (padded with black), so every index is valid
};

// What a bitmap's header says.
struct DibInfo {
  int width = 0;
  int height = 0;
  int bitCount = 0;
};

class ResourceModule {
 public:
  // Opens a module file; nullptr and *error set when it cannot be read, is larger than
  // kMaxModuleSize or is damaged. The file stays open while the module lives; when it is cut
  // short or changed meanwhile, lookups of what is gone miss instead of failing hard.
  static std::unique_ptr<ResourceModule> Open(const std::string& path, std::string* error);
  // Reads a module held in memory, which it keeps.
  static std::unique_ptr<ResourceModule> FromMemory(std::vector<uint8_t> image, std::string* error);
  // Reads a module in memory that outlives it (the program's own embedded module), in place.
  static std::unique_ptr<ResourceModule> FromBytes(const uint8_t* data, size_t size, std::string* error);
  // A module without resources: every lookup misses.
  static std::unique_ptr<ResourceModule> Empty();

  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // String-table entry as UTF-16, and as Windows-1252 text (characters it lacks become '?').
  // An empty entry counts as missing, as it does for the system's string loader.
  std::optional<std::u16string> StringW(uint32_t id) const;
  std::optional<std::string> String(uint32_t id) const;
  // Bitmap resource (RT_BITMAP) decoded; *error (when given) tells why a present one failed.
  std::optional<Dib> Bitmap(uint32_t id, std::string* error = nullptr) const;
  // The bitmap's size, checked as Bitmap checks it, without decoding its pixels (a run-length
  // stream is walked, the others are not read).
  std::optional<DibInfo> BitmapInfo(uint32_t id, std::string* error = nullptr) const;
  // Raw bytes of a resource of the named type "WAVE".
  std::optional<std::vector<uint8_t>> Wave(uint32_t id) const;
  // Raw bytes of an RCDATA resource.
  std::optional<std::vector<uint8_t>> RcData(uint32_t id) const;

  // Raw bytes of any resource with a numeric id, by numeric type or by type name (names compare
  // without regard to ASCII case).
  std::optional<std::vector<uint8_t>> Raw(uint16_t type, uint32_t id) const;
  std::optional<std::vector<uint8_t>> Raw(std::u16string_view typeName, uint32_t id) const;
  bool Contains(uint16_t type, uint32_t id) const;
  bool Contains(std::u16string_view typeName, uint32_t id) const;
  // Numeric ids present for a type, ascending.
  std::vector<uint32_t> Ids(uint16_t type) const;
  std::vector<uint32_t> Ids(std::u16string_view typeName) const;

  // The file name given to Open, empty for a module read from memory.
  const std::string& Path() const;

 private:
  struct Impl;
  explicit ResourceModule(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Decodes a packed DIB (BITMAPINFOHEADER, palette, bits) as stored in a bitmap resource.
std::optional<Dib> DecodePackedDib(const uint8_t* data, size_t size, std::string* error);

}  // namespace reviva::res
