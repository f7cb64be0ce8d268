/*
 * Wraps string tables as lookups, so that the program's own resources and those of a module are
 * read in the same way.
 */
#include "programstrings.h"

#include "phrases.h"
#include "programresources.h"
#include "resourcemodule.h"

namespace reviva {

StringLookup ProgramStrings() {
  // ProgramResources is asked at each lookup, not once when the lookup is made.
  return [](uint32_t id) { return ProgramResources().String(id); };
}

StringLookup ModuleStrings(const res::ResourceModule& module) {
  return [&module](uint32_t id) { return module.String(id); };
}

}  // namespace reviva

void GetIndexedPhrase(std::string& out, int32_t baseId, int32_t key) {
  GetIndexedPhrase(out, baseId, key, reviva::ProgramStrings());
}
