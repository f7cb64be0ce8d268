/*
 * Builds a PE file in memory whose only section holds resources, first working out where
 * everything goes and then filling it in. BuildPeImage sorts the resources into a type, id and
 * language tree, assigns offsets in passes over that tree, writes the section into its own buffer
 * and finally copies it behind the headers. The later passes index the offset vectors by counting
 * along, so they must walk the tree in the same order as the layout did. Offsets within the
 * section start at zero; those handed back in BuiltImage have the section's file offset added.
 */
#include "peimagebuilder.h"

#include <map>
#include <tuple>

namespace reviva::res::testing {
namespace {

constexpr uint32_t kFileAlignment = 0x200;
constexpr uint32_t kSectionRva = 0x1000;

// Rounds up to a multiple of a, which must not be zero: Align(10, 8) is 17 / 8 * 8 = 16, and 16
// stays 16.
size_t Align(size_t v, size_t a) { return (v + a - 1) / a * a; }

}  // namespace

// Little-endian whatever the host. Both bytes must already exist, since indexing neither grows the
// vector nor checks the range.
void Poke16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Poke32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Poke16(b, at, static_cast<uint16_t>(v));
  Poke16(b, at + 2, static_cast<uint16_t>(v >> 16));
}
// The top byte is widened to unsigned first, because 0x80 or more shifted left by 24 does not fit
// a signed int.
uint32_t Peek32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// An entry is a 16-bit count of UTF-16 units and then the units, with no terminator. {u"", u"one"}
// takes 2 + 8 + 14 * 2 = 38 bytes. Strings after the sixteenth are dropped.
std::vector<uint8_t> StringBlock(const std::vector<std::u16string>& strings) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < 16; ++i) {
    const std::u16string s = i < strings.size() ? strings[i] : std::u16string();
    out.push_back(static_cast<uint8_t>(s.size()));
    out.push_back(static_cast<uint8_t>(s.size() >> 8));
    for (char16_t c : s) {
      out.push_back(static_cast<uint8_t>(c));
      out.push_back(static_cast<uint8_t>(c >> 8));
    }
  }
  return out;
}

BuiltImage BuildPeImage(const std::vector<TestResource>& resources, bool pe32Plus) {
  // type (name first, as the format sorts them) -> id -> indices of the resources
  using TypeKey = std::tuple<int, std::u16string, uint16_t>;
  // The leading 0 or 1 puts named types ahead of numbered ones. Languages under one id keep the
  // order in which they were given.
  std::map<TypeKey, std::map<uint16_t, std::vector<size_t>>> tree;
  for (size_t i = 0; i < resources.size(); ++i) {
    const TestResource& r = resources[i];
    tree[{r.typeName.empty() ? 1 : 0, r.typeName, r.type}][r.id].push_back(i);
  }

  // Layout of the section: directories, type names, data entries, data.
  size_t at = 16 + 8 * tree.size();
  // A directory is a 16-byte header and 8 bytes per entry, so with two types the root takes 32
  // bytes and the first type directory starts at 32.
  std::vector<size_t> typeDirs, nameDirs;
  for (const auto& [type, names] : tree) {
    typeDirs.push_back(at);
    at += 16 + 8 * names.size();
  }
  for (const auto& [type, names] : tree) {
    for (const auto& [id, list] : names) {
      nameDirs.push_back(at);
      at += 16 + 8 * list.size();
    }
  }
  std::vector<size_t> typeNameAt;
  for (const auto& [type, names] : tree) {
    // Numbered types get a slot too, although it goes unused, so that one index fits both typeDirs
    // and typeNameAt.
    typeNameAt.push_back(at);
    if (!std::get<1>(type).empty()) at += 2 + 2 * std::get<1>(type).size();
  }
  // Names are made of 2-byte units and may end halfway through a 4-byte step, while data entries
  // consist of 32-bit fields.
  at = Align(at, 4);
  std::vector<size_t> entryAt(resources.size()), dataAt(resources.size());
  for (size_t i = 0; i < resources.size(); ++i, at += 16) entryAt[i] = at;
  for (size_t i = 0; i < resources.size(); ++i) {
    dataAt[i] = at;
    at = Align(at + resources[i].data.size(), 8);
  }
  const size_t sectionSize = at;

  std::vector<uint8_t> sec(sectionSize, 0);
  auto directory = [&](size_t offset, size_t named, size_t numbered) {
    Poke16(sec, offset + 12, static_cast<uint16_t>(named));
    Poke16(sec, offset + 14, static_cast<uint16_t>(numbered));
  };
  size_t namedTypes = 0;
  for (const auto& [type, names] : tree) namedTypes += std::get<1>(type).empty() ? 0 : 1;
  directory(0, namedTypes, tree.size() - namedTypes);
  size_t t = 0, n = 0;
  for (const auto& [type, names] : tree) {
    const std::u16string& name = std::get<1>(type);
    if (name.empty()) {
      Poke32(sec, 16 + 8 * t, std::get<2>(type));
    } else {
      // The high bit marks an offset instead of a plain id here, and a subdirectory instead of a
      // data entry in the second field.
      Poke32(sec, 16 + 8 * t, 0x80000000u | static_cast<uint32_t>(typeNameAt[t]));
      Poke16(sec, typeNameAt[t], static_cast<uint16_t>(name.size()));
      for (size_t k = 0; k < name.size(); ++k) Poke16(sec, typeNameAt[t] + 2 + 2 * k, name[k]);
    }
    Poke32(sec, 16 + 8 * t + 4, 0x80000000u | static_cast<uint32_t>(typeDirs[t]));
    directory(typeDirs[t], 0, names.size());
    size_t k = 0;
    for (const auto& [id, list] : names) {
      const size_t e = typeDirs[t] + 16 + 8 * k;
      Poke32(sec, e, id);
      Poke32(sec, e + 4, 0x80000000u | static_cast<uint32_t>(nameDirs[n]));
      directory(nameDirs[n], 0, list.size());
      for (size_t l = 0; l < list.size(); ++l) {
        const size_t le = nameDirs[n] + 16 + 8 * l;
        const size_t r = list[l];
        Poke32(sec, le, resources[r].language);
        Poke32(sec, le + 4, static_cast<uint32_t>(entryAt[r]));
        // Data entries hold an RVA, unlike the section-relative offsets in the directories: data
        // at 0x60 is written as 0x1060.
        Poke32(sec, entryAt[r], static_cast<uint32_t>(kSectionRva + dataAt[r]));
        Poke32(sec, entryAt[r] + 4, static_cast<uint32_t>(resources[r].data.size()));
        std::copy(resources[r].data.begin(), resources[r].data.end(), sec.begin() + dataAt[r]);
      }
      ++k;
      // Runs on across types because nameDirs is one flat list, whereas k starts again for each
      // type directory.
      ++n;
    }
    ++t;
  }

  BuiltImage img;
  const size_t pe = 0x40;
  // Sixteen data directories of 8 bytes follow the fixed part: 112 + 128 = 240 or 96 + 128 = 224.
  const size_t optionalSize = pe32Plus ? 240 : 224;
  img.optionalHeader = pe + 24;
  img.sectionHeader = img.optionalHeader + optionalSize;
  img.resourceSection = kFileAlignment;
  img.sectionRva = kSectionRva;
  const size_t rawSize = Align(sectionSize, kFileAlignment);
  std::vector<uint8_t>& b = img.bytes;
  b.assign(kFileAlignment + rawSize, 0);
  b[0] = 'M';
  b[1] = 'Z';
  Poke32(b, 0x3C, static_cast<uint32_t>(pe));
  b[pe] = 'P';
  b[pe + 1] = 'E';
  Poke16(b, pe + 4, pe32Plus ? 0x8664 : 0x14C);
  Poke16(b, pe + 6, 1);
  Poke16(b, pe + 20, static_cast<uint16_t>(optionalSize));
  Poke16(b, pe + 22, 0x2102);
  const size_t o = img.optionalHeader;
  Poke16(b, o, pe32Plus ? 0x20B : 0x10B);
  Poke32(b, o + 32, 0x1000);  // section alignment
  Poke32(b, o + 36, kFileAlignment);
  const size_t dirs = o + (pe32Plus ? 112 : 96);
  Poke32(b, o + (pe32Plus ? 108 : 92), 16);
  // Entry 2 of the data directories, at 2 * 8 = 16, is the resource table.
  Poke32(b, dirs + 16, kSectionRva);
  Poke32(b, dirs + 20, static_cast<uint32_t>(sectionSize));
  const size_t s = img.sectionHeader;
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  std::copy(name, name + 8, b.begin() + s);
  Poke32(b, s + 8, static_cast<uint32_t>(sectionSize));
  Poke32(b, s + 12, kSectionRva);
  Poke32(b, s + 16, static_cast<uint32_t>(rawSize));
  Poke32(b, s + 20, kFileAlignment);
  Poke32(b, s + 36, 0x40000040);
  std::copy(sec.begin(), sec.end(), b.begin() + kFileAlignment);

  img.directories.push_back(kFileAlignment);
  for (size_t d : typeDirs) img.directories.push_back(kFileAlignment + d);
  for (size_t d : nameDirs) img.directories.push_back(kFileAlignment + d);
  for (size_t e : entryAt) img.dataEntries.push_back(kFileAlignment + e);
  t = 0;
  for (const auto& [type, names] : tree) {
    if (!std::get<1>(type).empty()) img.typeNames.push_back(kFileAlignment + typeNameAt[t]);
    ++t;
  }
  return img;
}

}  // namespace reviva::res::testing
