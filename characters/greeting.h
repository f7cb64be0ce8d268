#pragma once
// What a character says when it is chosen in a dialog: one of its greetings, WAVE 4970 to
// 4979 of its plug-in.
#include <cstdint>
#include <string>
#include <vector>

namespace reviva::res {
class ResourceModule;
}

// Up to five draws among the ten greetings, the first one present; else 4970. Empty when the
// plug-in has none.
std::vector<uint8_t> FindGreetingWave(const reviva::res::ResourceModule& module);
// The same for an installed plug-in of the folder; empty for any other name (a picture
// character says nothing).
std::vector<uint8_t> GreetingOfCharacter(const std::string& folder, const std::string& file);
