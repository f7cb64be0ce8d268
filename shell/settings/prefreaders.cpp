/*
 * Reads one value of a registry key that may be null, taking the caller's fallback when it is, and
 * cuts strings to a byte limit. A bool travels through the integer reader as 1 or 0.
 */
#include "prefreaders.h"

#include "registrykey.h"

int32_t ReadPrefInteger(const reviva::RegistryKey* key, std::string_view name, int32_t fallback) {
  return key ? key->ReadInteger(name, fallback) : fallback;
}

bool ReadPrefBool(const reviva::RegistryKey* key, std::string_view name, bool fallback) {
  return ReadPrefInteger(key, name, fallback ? 1 : 0) != 0;
}

std::string ReadPrefString(const reviva::RegistryKey* key, std::string_view name, std::string_view fallback) {
  return key ? key->ReadString(name, fallback) : std::string(fallback);
}

namespace reviva {

std::string Truncated(std::string text, size_t maxLength) {
  if (text.size() > maxLength) text.resize(maxLength);
  return text;
}

}  // namespace reviva
