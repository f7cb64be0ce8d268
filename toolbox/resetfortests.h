#pragma once
// One reset for tests that play game after game in one process: every module's globals back to
// their values at program start, every seam back to its default. A module that keeps globals
// registers the function that resets them, beside the globals (so it is linked exactly when they
// are); each seam registers itself when it is first used. The game itself never calls this.
#include <functional>

namespace reviva {

void ResetForTests();

// Adds a reset; the resets run in the order they were added and must not depend on each other.
void AddResetForTests(std::function<void()> reset);

// At namespace scope in the module that owns the globals.
class RegisterResetForTests {
 public:
  explicit RegisterResetForTests(std::function<void()> reset) { AddResetForTests(std::move(reset)); }
};

// A test fixture's first member: resets when the fixture is made, before the fixture's own
// recorders go in, and again when it goes, after they are out.
class ResetForTestsScope {
 public:
  ResetForTestsScope() { ResetForTests(); }
  ~ResetForTestsScope() { ResetForTests(); }
  ResetForTestsScope(const ResetForTestsScope&) = delete;
  ResetForTestsScope& operator=(const ResetForTestsScope&) = delete;
};

}  // namespace reviva
