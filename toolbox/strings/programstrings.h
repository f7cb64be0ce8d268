#pragma once
// The string tables of the program's own module and of any other module.
#include <cstdint>
#include <string>

#include "stringlookup.h"

namespace reviva::res {
class ResourceModule;
}

namespace reviva {

// The program's own string table.
StringLookup ProgramStrings();
// The string table of a module; the module must outlive the lookup.
StringLookup ModuleStrings(const res::ResourceModule& module);

}  // namespace reviva

// The text of key in the program's phrase table at baseId.
void GetIndexedPhrase(std::string& out, int32_t baseId, int32_t key);
