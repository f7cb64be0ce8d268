/*
 * Reads and writes one password value of a key. A read tells protected text from plain by its
 * form, and a write stores either the protected text or an empty value.
 */
#include "storedpassword.h"

#include "passwordprotector.h"
#include "prefreaders.h"
#include "registrykey.h"

namespace reviva {

std::string ReadStoredPassword(const RegistryKey* key, std::string_view name, size_t maxLength) {
  const std::string stored = ReadPrefString(key, name, "");
  if (!IsProtectedPassword(stored)) return Truncated(stored, maxLength);
  // The limit counts bytes of the password itself, so it is applied after opening the value, not
  // to the longer-lived stored form.
  return Truncated(UnprotectPassword(stored).value_or(std::string()), maxLength);
}

bool WriteStoredPassword(RegistryKey& key, std::string_view name, std::string_view password) {
  if (password.empty()) return key.WriteString(name, "");
  const auto sealed = ProtectPassword(password);
  if (!sealed) {
    key.WriteString(name, "");
    return false;
  }
  return key.WriteString(name, *sealed);
}

}  // namespace reviva
