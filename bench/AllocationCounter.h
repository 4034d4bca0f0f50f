#pragma once

#include <cstddef>

namespace orvo::bench {

// Heap allocations and releases made through operator new / delete since the process started.
// Every benchmark executable links the counting hook; read the count before and after the
// measured work to see what it allocated. Memory taken with malloc directly (C libraries) is not
// counted.
std::size_t AllocationCount();
std::size_t DeallocationCount();

}  // namespace orvo::bench
