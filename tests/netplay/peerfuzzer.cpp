// libFuzzer's entry: the same three targets as the seeded driver.
#include <cstdio>
#include <cstdlib>

#include "peerfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = reviva::netplay::fuzz::AnyInput(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
