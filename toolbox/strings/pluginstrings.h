#pragma once
// Strings of a plug-in module: its texts from 50000 on, and the gender word.
#include <cstdint>
#include <string>

#include "programstrings.h"

namespace reviva::res {
class ResourceModule;
}

// Plug-in strings are numbered from here.
constexpr int32_t kPluginStringBase = 50000;

// Gender words as GetPluginGender reports them.
constexpr int kGenderFemale = 1;
constexpr int kGenderMale = 2;
constexpr int kGenderOther = 3;
constexpr int kGenderPrivate = 4;

// String id + 50000 of the module, at most 254 characters; "" when missing, empty or no module.
void GetPluginString(const reviva::res::ResourceModule* module, int32_t id, std::string& out);
void GetPluginString(const reviva::StringLookup& strings, int32_t id, std::string& out);

// String id (not offset) of the module compared without case: "female" 1, "male" 2,
// "private" 4, anything else or nothing 3.
int GetPluginGender(const reviva::res::ResourceModule* module, int32_t id);
int GetPluginGender(const reviva::StringLookup& strings, int32_t id);
