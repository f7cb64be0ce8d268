/*
 * Finds the resources of a Windows module by type and number. Make reads the headers and the
 * directory once into a sorted index of offsets; later calls look up a key there and fetch the
 * bytes from the source, so a resource that is listed can still fail to be read. Strings and
 * bitmaps are decoded anew on each request. Empty skips the loading and leaves an index in which
 * every lookup misses.
 */
#include "resourcemodule.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "bytesource.h"
#include "byteview.h"
#include "codepage1252.h"
#include "diblayout.h"
#include "peimage.h"
#include "resourcedirectory.h"

namespace reviva::res {
namespace {

constexpr uint16_t kLanguageNeutral = 0;
constexpr uint16_t kLanguageEnglishUs = 0x409;
constexpr uint32_t kStringsPerBlock = 16;

// Folds a to z and leaves other letters alone. Names are folded both when stored and when asked
// for, so ASCII case does not matter in a lookup.
std::u16string UpperAscii(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return out;
}

// Lower is better: neutral, then US English, then the rest. A new Choice starts at 3, worse than
// any rank given here, so the first entry found is always taken.
int LanguageRank(uint16_t language) {
  if (language == kLanguageNeutral) return 0;
  if (language == kLanguageEnglishUs) return 1;
  return 2;
}

// Type name (upper case, empty for a numbered type), type id, resource id.
using Key = std::tuple<std::u16string, uint16_t, uint16_t>;

Key MakeKey(uint16_t type, uint16_t id) { return {std::u16string(), type, id}; }
// A named type has id 0 and a numbered one an empty name, which keeps the two kinds apart. An
// empty typeName would therefore mean numbered type 0, and the public methods refuse it first.
Key MakeKey(std::u16string_view typeName, uint16_t id) { return {UpperAscii(typeName), 0, id}; }

}  // namespace

// The source and the index belong together: the offsets in a Choice have meaning for this source
// alone.
struct ResourceModule::Impl {
  std::string path;
  std::unique_ptr<ByteSource> source;
  struct Choice {
    size_t offset = 0;
    size_t size = 0;
    int rank = 3;
  };
  std::map<Key, Choice> index;

  bool Load(std::string* error) {
    // The reader lives only during loading. The index keeps plain offsets, so nothing refers to
    // the reader afterwards.
    PagedReader reader(*source);
    const SourceView file(reader);
    PeImage pe;
    if (!pe.Parse(file, error)) return false;
    std::vector<ResourceEntry> entries;
    if (!ReadResourceDirectory(file, pe, &entries, error)) return false;
    for (const ResourceEntry& e : entries) {
      if (e.name.IsNamed()) continue;  // the game asks for numbers only
      const Key key = e.type.IsNamed() ? MakeKey(e.type.name, e.name.id) : MakeKey(e.type.id, e.name.id);
      Choice& c = index[key];
      const int rank = LanguageRank(e.language);
      // Strictly less, so the first of equal rank stays: French before German keeps French, and a
      // later neutral entry replaces it.
      if (rank < c.rank) c = Choice{e.offset, e.size, rank};
    }
    return true;
  }

  // The pointer leads into the map. It stays valid as long as the module, because the index is not
  // changed after Load.
  const Choice* Find(const Key& key) const {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &it->second;
  }

  bool Fetch(const Choice& c, ResourceBytes* bytes) const { return bytes->Fetch(*source, c.offset, c.size); }

  const Choice* FindBitmap(uint32_t id, std::string* error) const {
    // The range test must precede the cast, or id 65537 would become 1 and find a different
    // bitmap.
    const Choice* c = id <= 0xFFFF ? Find(MakeKey(kTypeBitmap, static_cast<uint16_t>(id))) : nullptr;
    if (!c && error) *error = "no bitmap " + std::to_string(id);
    return c;
  }
  static void Unreadable(uint32_t id, std::string* error) {
    if (error) *error = "bitmap " + std::to_string(id) + " cannot be read";
  }
  // A bitmap's bytes; false and *error set when the file no longer holds them.
  bool Fetch(const Choice& c, ResourceBytes* bytes, uint32_t id, std::string* error) const {
    if (Fetch(c, bytes)) return true;
    Unreadable(id, error);
    return false;
  }

  std::optional<std::vector<uint8_t>> Bytes(const Key& key) const {
    const Choice* c = Find(key);
    if (!c) return std::nullopt;
    // A source that can point at its bytes saves a read; the caller gets its own copy either way.
    if (const uint8_t* direct = source->Direct(c->offset, c->size))
      return std::vector<uint8_t>(direct, direct + c->size);
    std::vector<uint8_t> bytes(c->size);
    if (!source->Read(c->offset, c->size, bytes.data())) return std::nullopt;
    return bytes;
  }

  // Gives a module only after a complete load. On failure the source is released along with impl.
  static std::unique_ptr<ResourceModule> Make(std::unique_ptr<ByteSource> source, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->source = std::move(source);
    if (!impl->Load(error)) return nullptr;
    return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(impl)));
  }

  std::vector<uint32_t> Ids(const std::u16string& name, uint16_t type) const {
    std::vector<uint32_t> ids;
    // Keys sort by name, type id and resource id, so the entries of one type are neighbours.
    // Starting from id 0 yields them in ascending order without duplicates.
    for (auto it = index.lower_bound(Key{name, type, 0});
         it != index.end() && std::get<0>(it->first) == name && std::get<1>(it->first) == type; ++it)
      ids.push_back(std::get<2>(it->first));
    return ids;
  }
};

ResourceModule::ResourceModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, std::string* error) {
  auto source = FileSource(path, kMaxModuleSize, error);
  if (!source) return nullptr;
  // A separate string lets the path be put before the reason, and leaves the caller's error
  // untouched on success here.
  std::string why;
  auto module = Impl::Make(std::move(source), &why);
  if (!module) {
    if (error) *error = path + ": " + why;
    return nullptr;
  }
  // Set here alone, so modules made from memory have an empty path.
  module->impl_->path = path;
  return module;
}

std::unique_ptr<ResourceModule> ResourceModule::FromMemory(std::vector<uint8_t> image, std::string* error) {
  return Impl::Make(OwnedMemorySource(std::move(image)), error);
}

// Unlike FromMemory this takes no ownership, so the caller must keep data alive as long as the
// module.
std::unique_ptr<ResourceModule> ResourceModule::FromBytes(const uint8_t* data, size_t size, std::string* error) {
  return Impl::Make(MemorySource(data, size), error);
}

std::unique_ptr<ResourceModule> ResourceModule::Empty() {
  auto impl = std::make_unique<Impl>();
  impl->source = MemorySource(nullptr, 0);
  return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(impl)));
}

std::optional<std::u16string> ResourceModule::StringW(uint32_t id) const {
  if (id > 0xFFFF) return std::nullopt;
  // Strings lie in blocks of 16, numbered from 1: id 100 is in block 100 / 16 + 1 = 7, at position
  // 4.
  const auto* block = impl_->Find(MakeKey(kTypeString, static_cast<uint16_t>(id / kStringsPerBlock + 1)));
  ResourceBytes bytes;
  if (!block || !impl_->Fetch(*block, &bytes)) return std::nullopt;
  const ByteView data = bytes.View();
  size_t at = 0;
  // Each string has its length in front and no table of positions exists, so the earlier ones must
  // be stepped over. The loop ends at the wanted position or where the data runs out.
  for (uint32_t i = 0;; ++i) {
    uint16_t length = 0;
    if (!data.U16(at, &length) || !data.Has(at + 2, size_t{length} * 2)) return std::nullopt;
    if (i == id % kStringsPerBlock) {
      // An unused position is stored as length zero, so an empty string counts as missing.
      if (length == 0) return std::nullopt;
      std::u16string text(length, u'\0');
      for (uint16_t k = 0; k < length; ++k) {
        uint16_t c = 0;
        data.U16(at + 2 + 2 * size_t{k}, &c);
        text[k] = static_cast<char16_t>(c);
      }
      return text;
    }
    at += 2 + size_t{length} * 2;
  }
}

std::optional<std::string> ResourceModule::String(uint32_t id) const {
  auto text = StringW(id);
  if (!text) return std::nullopt;
  return Utf16ToWindows1252(*text);
}

std::optional<Dib> ResourceModule::Bitmap(uint32_t id, std::string* error) const {
  const auto* c = impl_->FindBitmap(id, error);
  ResourceBytes bytes;
  if (!c || !impl_->Fetch(*c, &bytes, id, error)) return std::nullopt;
  return DecodePackedDib(bytes.View().data(), bytes.View().size(), error);
}

std::optional<DibInfo> ResourceModule::BitmapInfo(uint32_t id, std::string* error) const {
  const auto* c = impl_->FindBitmap(id, error);
  if (!c) return std::nullopt;
  // The header alone, unless a run-length stream must be walked too.
  uint8_t head[kDibHeadSize];
  // A bitmap can be shorter than the head buffer. ReadDibLayout also gets the full size, to
  // measure the palette and bits that are not read here.
  const size_t headSize = std::min(c->size, kDibHeadSize);
  if (!impl_->source->Read(c->offset, headSize, head)) {
    Impl::Unreadable(id, error);
    return std::nullopt;
  }
  const auto layout = ReadDibLayout(ByteView(head, headSize), c->size, error);
  if (!layout) return std::nullopt;
  // For other bitmaps the size proves that the bits are present. A run-length stream can break off
  // anywhere, and walking it keeps this answer in line with Bitmap.
  if (layout->IsRle()) {
    ResourceBytes bytes;
    if (!impl_->Fetch(*c, &bytes, id, error) || !CheckDibBits(*layout, bytes.View(), error)) return std::nullopt;
  }
  return DibInfo{layout->width, layout->rows, layout->bitCount};
}

std::optional<std::vector<uint8_t>> ResourceModule::Wave(uint32_t id) const { return Raw(kTypeWave, id); }

std::optional<std::vector<uint8_t>> ResourceModule::RcData(uint32_t id) const { return Raw(kTypeRcData, id); }

std::optional<std::vector<uint8_t>> ResourceModule::Raw(uint16_t type, uint32_t id) const {
  if (id > 0xFFFF) return std::nullopt;
  return impl_->Bytes(MakeKey(type, static_cast<uint16_t>(id)));
}

std::optional<std::vector<uint8_t>> ResourceModule::Raw(std::u16string_view typeName, uint32_t id) const {
  if (id > 0xFFFF || typeName.empty()) return std::nullopt;
  return impl_->Bytes(MakeKey(typeName, static_cast<uint16_t>(id)));
}

bool ResourceModule::Contains(uint16_t type, uint32_t id) const {
  return id <= 0xFFFF && impl_->Find(MakeKey(type, static_cast<uint16_t>(id))) != nullptr;
}

bool ResourceModule::Contains(std::u16string_view typeName, uint32_t id) const {
  return id <= 0xFFFF && !typeName.empty() && impl_->Find(MakeKey(typeName, static_cast<uint16_t>(id))) != nullptr;
}

std::vector<uint32_t> ResourceModule::Ids(uint16_t type) const { return impl_->Ids(std::u16string(), type); }

std::vector<uint32_t> ResourceModule::Ids(std::u16string_view typeName) const {
  if (typeName.empty()) return {};
  // The index holds upper-case names, so "wave" would miss "WAVE" without the same folding.
  return impl_->Ids(UpperAscii(typeName), 0);
}

const std::string& ResourceModule::Path() const { return impl_->path; }

}  // namespace reviva::res
