// Counts the heap allocations made through operator new while a counter is open, so that a
// benchmark can say how many allocations one key makes. Linked into a benchmark program, it
// replaces the global operator new of that program.
#pragma once

#include <cstddef>

namespace pack_bench {

// The allocations counted since the last call, and counting from now on.
std::size_t TakeAllocationCount();

}  // namespace pack_bench
