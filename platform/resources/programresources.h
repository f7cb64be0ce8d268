#pragma once
// The program's own resource module, embedded in the executable.
#include <string>

#include "resourcemodule.h"

namespace reviva {

// Read once from the embedded bytes on first use. When they cannot be read the module is empty
// (every lookup misses) and ProgramResourcesError tells why.
const res::ResourceModule& ProgramResources();
const std::string& ProgramResourcesError();

}  // namespace reviva
