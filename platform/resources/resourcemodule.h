#pragma once
// Reads the resources of a resource-only Windows module (PE32 or PE32+) as data. Nothing in a
// module is ever executed or mapped as code; every offset is checked against the image, so a
// damaged file fails to open with a reason instead of crashing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reviva::res {

// A decoded device-independent bitmap, always top-down.
struct Dib {
  int width = 0;
  int height = 0;
  int bitCount = 0;                 // bits per pixel as stored: 1, 4, 8, 24 or 32
  std::vector<uint32_t> pixels;     // width*height, 0xAARRGGBB (alpha 255)
  std::vector<uint8_t> indices;     // width*height palette indices, for images of 8 bits or less
  std::vector<uint32_t> palette;    // 0xAARRGGBB entries, for images of 8 bits or less
};

class ResourceModule {
 public:
  // Opens a module file; nullptr and *error set when it cannot be read or is damaged.
  static std::unique_ptr<ResourceModule> Open(const std::string& path, std::string* error);
  // Reads a module held in memory (the program's own embedded module).
  static std::unique_ptr<ResourceModule> FromMemory(std::vector<uint8_t> image, std::string* error);

  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // String-table entry as UTF-16, and as Windows-1252 text (characters it lacks become '?').
  std::optional<std::u16string> StringW(uint32_t id) const;
  std::optional<std::string> String(uint32_t id) const;
  // Bitmap resource (RT_BITMAP) decoded.
  std::optional<Dib> Bitmap(uint32_t id) const;
  // Raw bytes of a resource of the named type "WAVE".
  std::optional<std::vector<uint8_t>> Wave(uint32_t id) const;
  // Raw bytes of an RCDATA resource.
  std::optional<std::vector<uint8_t>> RcData(uint32_t id) const;

  const std::string& Path() const;

 private:
  struct Impl;
  explicit ResourceModule(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Decodes a packed DIB (BITMAPINFOHEADER, palette, bits) as stored in a bitmap resource.
std::optional<Dib> DecodePackedDib(const uint8_t* data, size_t size, std::string* error);

}  // namespace reviva::res
