#pragma once

#include <cstdint>

namespace orvo::bench {

// Heap allocations made by the process so far (every operator new), for benchmarks that show a
// steady state allocates nothing.
uint64_t AllocationCount();

}  // namespace orvo::bench
