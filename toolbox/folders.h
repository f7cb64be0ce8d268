#pragma once
// The game's folders by four-character kind, relative to the current directory (the game's
// data folder).
#include <cstdint>
#include <string>
#include <string_view>

using FolderKind = uint32_t;

// A four-character code, the first character in the highest byte.
constexpr FolderKind MakeFolderKind(const char (&code)[5]) {
  return static_cast<FolderKind>(static_cast<uint8_t>(code[0])) << 24 |
         static_cast<FolderKind>(static_cast<uint8_t>(code[1])) << 16 |
         static_cast<FolderKind>(static_cast<uint8_t>(code[2])) << 8 |
         static_cast<FolderKind>(static_cast<uint8_t>(code[3]));
}

// "." : player and location plug-ins.
constexpr FolderKind kFolderPlay = MakeFolderKind("PLAY");
// "Plug Ins": picture characters; created when missing.
constexpr FolderKind kFolderPlug = MakeFolderKind("PLUG");
// "Plug Ins/Cache": pictures received from other players; created when missing.
constexpr FolderKind kFolderHfpc = MakeFolderKind("HFPC");

constexpr const char* kPlugInsFolder = "Plug Ins";
constexpr const char* kCacheFolder = "Cache";

// True when the folder of that kind exists or was created; path is set to the folder's path
// (empty for an unknown kind).
bool FindFolder(FolderKind kind, std::string& path);

// With an empty name, FindFolder. With a name, true and path = "<folder>/<name>" when that file
// or folder exists; otherwise false and path untouched. A name must be one plain entry: one
// with a separator, "." or ".." is never found.
bool FindFile(FolderKind kind, std::string_view name, std::string& path);

// True and found = path when that folder exists.
bool FolderExists(const std::string& path, std::string& found);
