#pragma once
// Where the helpers find string resources: the program's own module by default, any module or
// a scripted table in tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace reviva::res {
class ResourceModule;
}

namespace reviva {

// A string resource by number, as Windows-1252 text; nothing when it is missing.
using StringLookup = std::function<std::optional<std::string>(uint32_t id)>;

// The program's own string table.
StringLookup ProgramStrings();
// The string table of a module; the module must outlive the lookup.
StringLookup ModuleStrings(const res::ResourceModule& module);

}  // namespace reviva
