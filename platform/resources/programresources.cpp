#include "programresources.h"

extern "C" const unsigned char* reviva_program_module_data();
extern "C" unsigned long reviva_program_module_size();

namespace reviva {
namespace {

struct Loaded {
  std::unique_ptr<res::ResourceModule> module;
  std::string error;

  Loaded() {
    // Read where the executable holds them, for as long as it runs.
    module = res::ResourceModule::FromBytes(reviva_program_module_data(), reviva_program_module_size(), &error);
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
