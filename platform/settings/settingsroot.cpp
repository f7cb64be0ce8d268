/*
 * Works out the settings folder afresh on each call, from an override if one is set, otherwise
 * from the environment, with one mutex guarding the override.
 */
#include "settingsroot.h"

#include <cstdlib>
#include <mutex>

namespace reviva {
namespace {

std::mutex& RootMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& Override() {
  static std::string folder;
  return folder;
}

std::string DefaultRoot() {
  // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules ask.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the result is relative to the working directory: ./.config/reviva.
    base = std::string(home != nullptr && home[0] != '\0' ? home : ".") + "/.config";
  }
  return base + "/reviva";
}

}  // namespace

std::string SettingsRoot() {
  std::lock_guard lock(RootMutex());
  // The returned copy is made while the lock is still held.
  return Override().empty() ? DefaultRoot() : Override();
}

void SetSettingsRoot(std::string folder) {
  std::lock_guard lock(RootMutex());
  Override() = std::move(folder);
}

}  // namespace reviva
