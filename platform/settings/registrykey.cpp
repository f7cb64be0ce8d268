#include "registrykey.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <set>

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

std::optional<Stored> Decode(const QString& raw) {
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

std::optional<Stored> Decode(const std::optional<std::string>& tagged) {
  if (!tagged) return std::nullopt;
  return Decode(QString::fromStdString(*tagged));
}

// Each operation reads the file afresh through its own QSettings: a QSettings keeps the first
// error it met for good, and this way another open key's writes are seen at once.
std::unique_ptr<QSettings> Settings(const std::string& file) {
  return std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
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

std::string Tagged(QChar tag, const QString& text) { return (QString(tag) + u':' + text).toStdString(); }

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

bool RegistryKey::Held(std::string_view name, std::optional<std::string>* tagged) const {
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    if (it->first == name) {
      *tagged = it->second;
      return true;
    }
  }
  return false;
}

std::optional<std::string> RegistryKey::TaggedText(std::string_view name) const {
  std::optional<std::string> tagged;
  if (Held(name, &tagged)) return tagged;
  const auto key = ValueKey(name);
  if (!key) return std::nullopt;
  const QVariant value = Settings(file_)->value(*key);
  if (!value.isValid()) return std::nullopt;
  // A hand-edited line with bare commas comes back as a list; its text is the joined list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').toStdString();
  if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
  return std::nullopt;
}

bool RegistryKey::Change(std::string_view name, std::optional<std::string> tagged) {
  const auto key = ValueKey(name);
  if (!key) return tagged == std::nullopt;  // such a name is never stored, so never there
  if (holding_) {
    held_.emplace_back(std::string(name), std::move(tagged));
    return true;
  }
  if (!tagged) {
    if (!Settings(file_)->contains(*key)) return true;
    return Commit(file_, [&](QSettings& settings) { settings.remove(*key); });
  }
  return Commit(file_, [&](QSettings& settings) { settings.setValue(*key, QString::fromStdString(*tagged)); });
}

void RegistryKey::HoldWrites() { holding_ = true; }

bool RegistryKey::CommitWrites() {
  holding_ = false;
  std::vector<std::pair<std::string, std::optional<std::string>>> held;
  held.swap(held_);
  if (held.empty()) return true;
  return Commit(file_, [&](QSettings& settings) {
    for (const auto& [name, tagged] : held) {
      const auto key = ValueKey(name);
      if (!tagged)
        settings.remove(*key);
      else
        settings.setValue(*key, QString::fromStdString(*tagged));
    }
  });
}

bool RegistryKey::Exists(std::string_view name) const { return Decode(TaggedText(name)).has_value(); }

std::optional<ValueType> RegistryKey::TypeOf(std::string_view name) const {
  const auto stored = Decode(TaggedText(name));
  if (!stored) return std::nullopt;
  return stored->type;
}

std::optional<int32_t> RegistryKey::Integer(std::string_view name) const {
  const auto stored = Decode(TaggedText(name));
  if (!stored || stored->type != ValueType::Integer) return std::nullopt;
  return stored->text.toInt();
}

std::optional<std::string> RegistryKey::String(std::string_view name) const {
  const auto stored = Decode(TaggedText(name));
  if (!stored || stored->type != ValueType::String) return std::nullopt;
  return ToWindows1252(stored->text);
}

std::optional<std::vector<uint8_t>> RegistryKey::Bytes(std::string_view name) const {
  const auto stored = Decode(TaggedText(name));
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
  return Change(name, Tagged(kIntegerTag, QString::number(value)));
}

bool RegistryKey::WriteString(std::string_view name, std::string_view value) {
  return Change(name, Tagged(kStringTag, FromWindows1252(value)));
}

bool RegistryKey::WriteBytes(std::string_view name, const std::vector<uint8_t>& value) {
  const QByteArray bytes(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size()));
  return Change(name, Tagged(kBytesTag, QString::fromLatin1(bytes.toBase64())));
}

bool RegistryKey::DeleteValue(std::string_view name) { return Change(name, std::nullopt); }

std::vector<std::string> RegistryKey::ValueNames() const {
  std::set<std::string> names;
  const auto settings = Settings(file_);
  const QStringList keys = settings->childKeys();
  for (const QString& key : keys) names.insert(ToWindows1252(key));
  for (const auto& [name, tagged] : held_) names.insert(name);
  std::vector<std::string> readable;
  for (const std::string& name : names) {
    if (Decode(TaggedText(name))) readable.push_back(name);
  }
  return readable;
}

}  // namespace reviva
