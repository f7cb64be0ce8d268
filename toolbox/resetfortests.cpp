#include "resetfortests.h"

#include <vector>

namespace reviva {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AddResetForTests(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetForTests() {
  // A reset may use a seam for the first time, which adds that seam's reset to the list.
  for (size_t i = 0; i < Resets().size(); ++i) {
    const std::function<void()> reset = Resets()[i];
    reset();
  }
}

}  // namespace reviva
