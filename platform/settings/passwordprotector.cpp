/*
 * Seals byte blobs and passwords under a single key file. ProtectPassword puts base64 and a prefix
 * around what ProtectBytes returns, and UnprotectPassword undoes those steps in reverse. Both
 * directions get the key through UserKey, which readies libsodium, tries the existing file and
 * creates one only for sealing. A failure comes back as an empty optional without a reason.
 */
#include "passwordprotector.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <array>
#include <cerrno>
#include <cstring>

#include "settingsroot.h"

namespace reviva {
namespace {

constexpr std::string_view kMagic = "RVP1";
constexpr std::string_view kTextPrefix = "rvp1:";
constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;
// The 4 is the length of kMagic, and the nonce starts right behind it, so the two must change
// together.
constexpr size_t kHeaderSize = 4 + crypto_secretbox_NONCEBYTES;

// Zeroes the key when it goes out of scope.
struct Key {
  std::array<unsigned char, kKeySize> bytes{};
  ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool Ready() {
  // sodium_init returns 1 when the library was already initialised, so only a negative result is a
  // failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Repeats a read or write of the bytes from `done` on until all `size` have moved; a signal
// restarts it, an error or end of file fails it.
template <typename Step>
bool MoveAll(size_t size, Step step) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = step(done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, unsigned char* data, size_t size) {
  return MoveAll(size, [&](size_t done) { return ::read(fd, data + done, size - done); });
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
  return MoveAll(size, [&](size_t done) { return ::write(fd, data + done, size - done); });
}

// Reads the key file: a regular file of exactly the key's size. A looser mode is tightened.
bool LoadKey(const std::string& path, Key& key) {
  // O_NOFOLLOW makes the open fail when the key file's own name is a symbolic link.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(kKeySize);
  if (ok && (info.st_mode & 0077) != 0) ::fchmod(fd, S_IRUSR | S_IWUSR);
  if (ok) {
    unsigned char extra = 0;
    // The size was checked before reading; this extra read must hit the end of the file, so one
    // that has grown since is refused.
    ok = ReadAll(fd, key.bytes.data(), kKeySize) && ::read(fd, &extra, 1) == 0;
  }
  ::close(fd);
  return ok;
}

// Makes a new key. A damaged key file is replaced; when another process made a good key first,
// that one is used.
bool CreateKey(const std::string& path, Key& key) {
  const std::string folder = path.substr(0, path.rfind('/'));
  if (!QDir().mkpath(QString::fromStdString(folder))) return false;
  // The temporary file sits in the key's own folder because link and rename work only within one
  // file system.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());  // created 0600
  if (fd < 0) return false;
  randombytes_buf(key.bytes.data(), kKeySize);
  // The key is flushed to disk before it gets its final name, so that name does not appear ahead
  // of the contents.
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, key.bytes.data(), kKeySize) && ::fsync(fd) == 0;
  ::close(fd);
  if (ok) {
    // Unlike rename, link fails when the name is taken, so a key another process has just made is
    // not overwritten here.
    if (::link(temp.c_str(), path.c_str()) != 0) {
      if (errno == EEXIST && LoadKey(path, key)) {
        ::unlink(temp.c_str());
        return true;
      }
      ok = ::rename(temp.c_str(), path.c_str()) == 0;
      // The rename has used up the temporary name, so there is nothing left to unlink.
      if (ok) return true;
    }
  }
  ::unlink(temp.c_str());
  return ok;
}

bool UserKey(bool create, Key& key) {
  if (!Ready()) return false;
  const std::string path = ProtectorKeyPath();
  if (LoadKey(path, key)) return true;
  return create && CreateKey(path, key);
}

}  // namespace

std::string ProtectorKeyPath() { return SettingsRoot() + "/password.key"; }

std::optional<std::vector<uint8_t>> ProtectBytes(const std::vector<uint8_t>& plain) {
  Key key;
  if (!UserKey(true, key)) return std::nullopt;
  // Layout is magic, nonce, tag, ciphertext: 10 plain bytes give 4 + 24 + 16 + 10 = 54.
  std::vector<uint8_t> sealed(kHeaderSize + crypto_secretbox_MACBYTES + plain.size());
  std::memcpy(sealed.data(), kMagic.data(), kMagic.size());
  unsigned char* nonce = sealed.data() + kMagic.size();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  if (crypto_secretbox_easy(sealed.data() + kHeaderSize, plain.data(), plain.size(), nonce, key.bytes.data()) != 0) {
    return std::nullopt;
  }
  return sealed;
}

std::optional<std::vector<uint8_t>> UnprotectBytes(const std::vector<uint8_t>& sealed) {
  // The length check also keeps the size subtractions below from wrapping; a blob of exactly 44
  // bytes holds an empty plain text.
  if (sealed.size() < kHeaderSize + crypto_secretbox_MACBYTES ||
      std::memcmp(sealed.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::nullopt;
  }
  Key key;
  // No key is created here, since a fresh random one could not open an existing blob.
  if (!UserKey(false, key)) return std::nullopt;
  const size_t boxSize = sealed.size() - kHeaderSize;
  std::vector<uint8_t> plain(boxSize - crypto_secretbox_MACBYTES);
  if (crypto_secretbox_open_easy(plain.data(), sealed.data() + kHeaderSize, boxSize, sealed.data() + kMagic.size(),
                                 key.bytes.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

bool IsProtectedPassword(std::string_view text) { return text.substr(0, kTextPrefix.size()) == kTextPrefix; }

std::optional<std::string> ProtectPassword(std::string_view password) {
  std::vector<uint8_t> plain(password.begin(), password.end());
  const auto sealed = ProtectBytes(plain);
  // The copy is wiped before the result is checked, so a failed seal clears it too.
  sodium_memzero(plain.data(), plain.size());
  if (!sealed) return std::nullopt;
  // The encoded length includes a terminating zero, which the resize below cuts off: 54 bytes need
  // 72 characters plus 1.
  std::string text(sodium_base64_ENCODED_LEN(sealed->size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), sealed->data(), sealed->size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(std::strlen(text.c_str()));
  return std::string(kTextPrefix) + text;
}

std::optional<std::string> UnprotectPassword(std::string_view protectedText) {
  if (!IsProtectedPassword(protectedText) || !Ready()) return std::nullopt;
  const std::string_view encoded = protectedText.substr(kTextPrefix.size());
  if (encoded.empty()) return std::nullopt;
  // Base64 text is longer than what it encodes, so its own length is room enough.
  std::vector<uint8_t> sealed(encoded.size());
  size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, the decoder stops at the first foreign character without failing, so the
  // comparison with the end of the text is what rejects trailing characters.
  if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != encoded.data() + encoded.size()) {
    return std::nullopt;
  }
  sealed.resize(length);
  auto plain = UnprotectBytes(sealed);
  if (!plain) return std::nullopt;
  std::string password(plain->begin(), plain->end());
  sodium_memzero(plain->data(), plain->size());
  return password;
}

}  // namespace reviva
