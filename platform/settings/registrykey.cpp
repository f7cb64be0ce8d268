#include "registrykey.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include "settingsroot.h"
#include "windows1252.h"

namespace reviva {
namespace {

// Each value is stored as its type tag, a colon and the value: "i:150", "s:plaTov.dll",
// "b:<base64>".
constexpr QChar kIntegerTag = u'i';
constexpr QChar kStringTag = u's';
constexpr QChar kBytesTag = u'b';

// Splits a key path at its backslashes; nothing when a part is empty, "." or "..", or holds a
// character a file name cannot, so no path leaves the settings folder.
std::optional<std::vector<std::string>> KeyParts(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    std::string part(path.substr(start, end - start));
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
      return std::nullopt;
    }
    parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

// A value name is one INI key; slashes would make QSettings groups of it.
std::optional<QString> ValueKey(std::string_view name) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
  return FromWindows1252(name);
}

struct Stored {
  ValueType type;
  QString text;  // the value without its tag
};

std::optional<Stored> Decode(const QVariant& value) {
  QString raw;
  // A hand-edited line with bare commas comes back as a list; its text is the joined list.
  if (value.typeId() == QMetaType::QStringList) {
    raw = value.toStringList().join(u',');
  } else if (value.typeId() == QMetaType::QString) {
    raw = value.toString();
  } else {
    return std::nullopt;
  }
  if (raw.size() < 2 || raw[1] != u':') return std::nullopt;
  const QString text = raw.mid(2);
  if (raw[0] == kIntegerTag) {
    bool ok = false;
    text.toInt(&ok);
    if (!ok) return std::nullopt;
    return Stored{ValueType::Integer, text};
  }
  if (raw[0] == kStringTag) return Stored{ValueType::String, text};
  if (raw[0] == kBytesTag) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return Stored{ValueType::Bytes, text};
  }
  return std::nullopt;
}

// Each operation reads the file afresh through its own QSettings: a QSettings keeps the first
// error it met for good, and this way another open key's writes are seen at once.
std::unique_ptr<QSettings> Settings(const std::string& file) {
  return std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
}

std::optional<Stored> Lookup(const std::string& file, std::string_view name) {
  const auto key = ValueKey(name);
  if (!key) return std::nullopt;
  return Decode(Settings(file)->value(*key));
}

std::optional<ino_t> FileIdentity(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_ino;
}

// QSettings writes a new file and renames it over the old one; so a write reached the disk
// exactly when the file is a new one. Its status cannot tell: a damaged file read before the
// write already left a format error there.
template <typename Change>
bool Commit(const std::string& file, Change change) {
  const auto before = FileIdentity(file);
  auto settings = Settings(file);
  change(*settings);
  settings->sync();
  const auto after = FileIdentity(file);
  return settings->status() != QSettings::AccessError && after && after != before;
}

bool Store(const std::string& file, std::string_view name, QChar tag, const QString& text) {
  const auto key = ValueKey(name);
  if (!key) return false;
  return Commit(file, [&](QSettings& settings) { settings.setValue(*key, QString(tag) + u':' + text); });
}

}  // namespace

std::string RegistryKey::KeyFilePath(std::string_view path) {
  const auto parts = KeyParts(path);
  if (!parts) return {};
  std::string file = SettingsRoot();
  for (const auto& part : *parts) file += "/" + part;
  return file + ".ini";
}

bool RegistryKey::KeyExists(std::string_view path) {
  const std::string file = KeyFilePath(path);
  return !file.empty() && QFileInfo(QString::fromStdString(file)).isFile();
}

std::unique_ptr<RegistryKey> RegistryKey::Open(std::string_view path, bool create) {
  const std::string file = KeyFilePath(path);
  if (file.empty()) return nullptr;
  const QString qfile = QString::fromStdString(file);
  if (!QFileInfo(qfile).isFile()) {
    if (!create) return nullptr;
    if (!QDir().mkpath(QFileInfo(qfile).absolutePath())) return nullptr;
    QSaveFile empty(qfile);
    if (!empty.open(QIODevice::WriteOnly) || !empty.commit()) return nullptr;
  }
  return std::unique_ptr<RegistryKey>(new RegistryKey(std::string(path), file));
}

RegistryKey::RegistryKey(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

RegistryKey::~RegistryKey() = default;

bool RegistryKey::Exists(std::string_view name) const { return Lookup(file_, name).has_value(); }

std::optional<ValueType> RegistryKey::TypeOf(std::string_view name) const {
  const auto stored = Lookup(file_, name);
  if (!stored) return std::nullopt;
  return stored->type;
}

std::optional<int32_t> RegistryKey::Integer(std::string_view name) const {
  const auto stored = Lookup(file_, name);
  if (!stored || stored->type != ValueType::Integer) return std::nullopt;
  return stored->text.toInt();
}

std::optional<std::string> RegistryKey::String(std::string_view name) const {
  const auto stored = Lookup(file_, name);
  if (!stored || stored->type != ValueType::String) return std::nullopt;
  return ToWindows1252(stored->text);
}

std::optional<std::vector<uint8_t>> RegistryKey::Bytes(std::string_view name) const {
  const auto stored = Lookup(file_, name);
  if (!stored || stored->type != ValueType::Bytes) return std::nullopt;
  const QByteArray bytes = QByteArray::fromBase64(stored->text.toLatin1());
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

int32_t RegistryKey::ReadInteger(std::string_view name, int32_t fallback) const {
  return Integer(name).value_or(fallback);
}

std::string RegistryKey::ReadString(std::string_view name, std::string_view fallback) const {
  auto value = String(name);
  return value ? std::move(*value) : std::string(fallback);
}

std::vector<uint8_t> RegistryKey::ReadBytes(std::string_view name, const std::vector<uint8_t>& fallback) const {
  auto value = Bytes(name);
  return value ? std::move(*value) : fallback;
}

bool RegistryKey::WriteInteger(std::string_view name, int32_t value) {
  return Store(file_, name, kIntegerTag, QString::number(value));
}

bool RegistryKey::WriteString(std::string_view name, std::string_view value) {
  return Store(file_, name, kStringTag, FromWindows1252(value));
}

bool RegistryKey::WriteBytes(std::string_view name, const std::vector<uint8_t>& value) {
  const QByteArray bytes(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size()));
  return Store(file_, name, kBytesTag, QString::fromLatin1(bytes.toBase64()));
}

bool RegistryKey::DeleteValue(std::string_view name) {
  const auto key = ValueKey(name);
  if (!key) return true;
  if (!Settings(file_)->contains(*key)) return true;
  return Commit(file_, [&](QSettings& settings) { settings.remove(*key); });
}

std::vector<std::string> RegistryKey::ValueNames() const {
  std::vector<std::string> names;
  const auto settings = Settings(file_);
  const QStringList keys = settings->childKeys();
  for (const QString& key : keys) {
    if (Decode(settings->value(key))) names.push_back(ToWindows1252(key));
  }
  return names;
}

}  // namespace reviva
