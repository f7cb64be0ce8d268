#include "programresources.h"

#include <vector>

extern "C" const unsigned char* reviva_program_module_data();
extern "C" unsigned long reviva_program_module_size();

namespace reviva {
namespace {

struct Loaded {
  std::unique_ptr<res::ResourceModule> module;
  std::string error;

  Loaded() {
    const unsigned char* data = reviva_program_module_data();
    std::vector<uint8_t> bytes(data, data + reviva_program_module_size());
    module = res::ResourceModule::FromMemory(std::move(bytes), &error);
    if (!module) module = res::ResourceModule::Empty();
  }
};

const Loaded& Program() {
  static const Loaded loaded;
  return loaded;
}

}  // namespace

const res::ResourceModule& ProgramResources() { return *Program().module; }

const std::string& ProgramResourcesError() { return Program().error; }

}  // namespace reviva
