#include "userdatafolder.h"

#include <cstdlib>

namespace reviva {

namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string UserDataFolder() {
  if (!Override().empty()) return Override();
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/reviva";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/reviva";
  // No home at all: a folder of the temporary files rather than the installation.
  return "/tmp/reviva-data";
}

void SetUserDataFolder(std::string folder) { Override() = std::move(folder); }

}  // namespace reviva
