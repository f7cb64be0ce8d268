#pragma once
// Typed reads of one value of an open key: the value when the name exists with its type, else
// the default. A key that could not be opened (nullptr) reads as defaults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace reviva {
class RegistryKey;
}

int32_t ReadPrefInteger(const reviva::RegistryKey* key, std::string_view name, int32_t fallback);
// Any non-zero number reads as true.
bool ReadPrefBool(const reviva::RegistryKey* key, std::string_view name, bool fallback);
std::string ReadPrefString(const reviva::RegistryKey* key, std::string_view name, std::string_view fallback);

namespace reviva {

// The first maxLength bytes, as the fixed buffers of the game take them.
std::string Truncated(std::string text, size_t maxLength);

}  // namespace reviva
