#pragma once
// Keeps the passwords the game stores for the player unreadable to anyone else: each one is
// sealed (libsodium secretbox, XSalsa20-Poly1305) under a random key of the user's own, kept in
// a file only the user may read beside the settings. A damaged, foreign or tampered blob never
// opens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reviva {

// The file of the user's key: SettingsRoot()/password.key, mode 0600.
std::string ProtectorKeyPath();

// Sealed bytes: "RVP1", a nonce, the tag and the sealed bytes. Sealing makes the key on first
// use; nothing when it cannot be made or read.
std::optional<std::vector<uint8_t>> ProtectBytes(const std::vector<uint8_t>& plain);
// The bytes again; nothing for a blob that is not ours, damaged, or sealed under another key.
std::optional<std::vector<uint8_t>> UnprotectBytes(const std::vector<uint8_t>& sealed);

// The same as text for a string value: "rvp1:" and the sealed bytes in base64.
std::optional<std::string> ProtectPassword(std::string_view password);
std::optional<std::string> UnprotectPassword(std::string_view protectedText);
// True for text in the protected form (tells a protected value from an old plain password).
bool IsProtectedPassword(std::string_view text);

}  // namespace reviva
