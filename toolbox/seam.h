#pragma once
// Where a subsystem asks for what another one does: the installed implementation of an
// interface, or its default when none is installed. The default does nothing (or plays the
// solo, silent, headless part), so the engine runs alone; the shell installs the real ones and
// tests install recorders, each for a scope.
#include <type_traits>

#include "resetfortests.h"

namespace reviva {

template <class Interface, class Default = Interface>
class Seam {
 public:
  Seam() {
    AddResetForTests([this] { installed_ = nullptr; });
  }
  Interface& Get() { return installed_ ? *installed_ : fallback_; }
  Interface* Installed() const { return installed_; }
  // nullptr puts the default back.
  void Install(Interface* instance) { installed_ = instance; }

 private:
  Default fallback_;
  Interface* installed_ = nullptr;
};

// Installs an implementation for its own lifetime, then puts back what was installed before
// (the default when nothing was).
template <class Interface, class Default = Interface>
class [[nodiscard]] ScopedInstall {
 public:
  // The instance does not take part in deduction, so a derived one names the seam's interface.
  ScopedInstall(Seam<Interface, Default>& seam, std::type_identity_t<Interface>& instance)
      : seam_(seam), previous_(seam.Installed()) {
    seam_.Install(&instance);
  }
  ~ScopedInstall() { seam_.Install(previous_); }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  Seam<Interface, Default>& seam_;
  Interface* previous_;
};

}  // namespace reviva
