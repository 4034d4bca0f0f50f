#pragma once

#include <cstddef>

namespace orvo {

// Bytes of heap memory currently handed out by the allocator (the sanitizer's allocator in a
// sanitizer build). Not free: call it now and then, not every frame.
class HeapUsage {
  public:
    static size_t BytesInUse();
};

}  // namespace orvo
