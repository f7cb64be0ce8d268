#pragma once
// A password value of a key, kept protected for the current user. Older installations hold the
// password in plain text; such a value is still taken as the password, and the next write
// stores it protected.
#include <cstddef>
#include <string>
#include <string_view>

namespace reviva {

class RegistryKey;

// The password, at most maxLength bytes; empty when missing, or when a protected value cannot be
// opened (damaged, or sealed for another user).
std::string ReadStoredPassword(const RegistryKey* key, std::string_view name, size_t maxLength);
// Writes the protected form; an empty password is written empty. When protection is not
// possible the value is emptied rather than written in the clear, and false is returned.
bool WriteStoredPassword(RegistryKey& key, std::string_view name, std::string_view password);

}  // namespace reviva
