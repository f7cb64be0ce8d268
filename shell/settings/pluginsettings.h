#pragma once
// The plug-in files chosen last time: the characters of seats 2 to 4, the location and its view,
// and the player's own character. Read at start-up before the plug-ins load; a missing key
// reads as the defaults and is not created.
#include <string>

#include "cards.h"

namespace reviva {

constexpr const char* kDefaultCharacterFiles[5] = {"", "", "plaTov.dll", "plaRix.dll", "plaBem.dll"};
constexpr const char* kDefaultLocationFile = "locLunaford.dll";
constexpr int kDefaultLocationView = 151;  // -1 a random view
constexpr const char* kDefaultMyPuppetFile = "plaBem.dll";

constexpr size_t kPlugInFileMax = 99;
constexpr size_t kMyPuppetFileMax = 255;

struct PlugInSettings {
  std::string characterFiles[5];  // by seat, 2 to 4 used
  std::string locationFile;
  int locationView = kDefaultLocationView;
};

// The game key's "400" to "403" and "399"; also reads gMyPuppetFile from the shared key's
// "20004".
PlugInSettings ReadPlugInSettings();

}  // namespace reviva
