#pragma once
// Counts what the program holds on the heap through operator new, so that a test can read the
// most that a piece of code held at once. Linking this file replaces the global operator new.

#include <cstddef>

namespace zkt::testing {

// The most bytes held at once since construction, beyond what was held then.
class PeakAllocation {
 public:
  PeakAllocation();
  size_t Bytes() const;

 private:
  size_t start_;
};

}  // namespace zkt::testing
