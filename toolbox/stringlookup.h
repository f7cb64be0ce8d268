#pragma once
// A string resource by number, as Windows-1252 text; nothing when it is missing. The program's
// own module, a plug-in or a scripted table in tests all answer through it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace reviva {

using StringLookup = std::function<std::optional<std::string>(uint32_t id)>;

}  // namespace reviva
