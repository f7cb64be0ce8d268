#pragma once
// The stand-in for the game's registry keys. A key keeps its Windows path
// (Software\Quenderly\Reviva\1.0) and lives in one INI file under SettingsRoot(); its values
// keep their names and one of three types. Every value carries its type in the file, so a value
// of the wrong type is told apart and reads as the default. A damaged or unreadable file reads
// as defaults; writes replace the file whole through a temporary file, so a crash never leaves
// half of one. Many values written together are held and replace the file once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reviva {

enum class ValueType { Integer, String, Bytes };

class RegistryKey {
 public:
  // The key at a path such as "Software\\Quenderly\\Reviva\\1.0". Without create, nullptr when
  // the key does not exist; with create, the key is made when missing, and nullptr means it
  // could not be (a bad path or a folder that cannot be written).
  static std::unique_ptr<RegistryKey> Open(std::string_view path, bool create);
  static bool KeyExists(std::string_view path);
  // The file that holds a key, or "" for a path that is not a key path.
  static std::string KeyFilePath(std::string_view path);

  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // True when a readable value of that name exists, of any type.
  bool Exists(std::string_view name) const;
  std::optional<ValueType> TypeOf(std::string_view name) const;

  // The value, or nothing when it is missing, of another type or unreadable.
  std::optional<int32_t> Integer(std::string_view name) const;
  std::optional<std::string> String(std::string_view name) const;
  std::optional<std::vector<uint8_t>> Bytes(std::string_view name) const;

  int32_t ReadInteger(std::string_view name, int32_t fallback) const;
  std::string ReadString(std::string_view name, std::string_view fallback) const;
  std::vector<uint8_t> ReadBytes(std::string_view name, const std::vector<uint8_t>& fallback) const;

  // Each write reaches the disk before it returns; false when it could not.
  bool WriteInteger(std::string_view name, int32_t value);
  bool WriteString(std::string_view name, std::string_view value);
  bool WriteBytes(std::string_view name, const std::vector<uint8_t>& value);
  // True when the value is gone afterwards (also when it never was there).
  bool DeleteValue(std::string_view name);

  // From HoldWrites on, writes and deletions wait in memory (this key reads them back) until
  // CommitWrites puts them in the file together, in one replace: all of them, or when that
  // fails (false) none. Writes still held when the key goes are dropped.
  void HoldWrites();
  bool CommitWrites();

  // Names of the readable values, in the file's order (sorted).
  std::vector<std::string> ValueNames() const;

  const std::string& Path() const { return path_; }
  const std::string& FilePath() const { return file_; }

 private:
  RegistryKey(std::string path, std::string file);
  // Sets (a tagged text, UTF-8) or deletes (nothing) one value, in the file or among the held.
  bool Change(std::string_view name, std::optional<std::string> tagged);
  // True when the name has a held change; its tagged text, or nothing for a deletion.
  bool Held(std::string_view name, std::optional<std::string>* tagged) const;
  std::optional<std::string> TaggedText(std::string_view name) const;

  std::string path_;
  std::string file_;
  bool holding_ = false;
  // Held changes by value name, in the order made: the tagged text, or nothing for a deletion.
  std::vector<std::pair<std::string, std::optional<std::string>>> held_;
};

}  // namespace reviva
