#include "platform/core/HeapUsage.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVO_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_SANITIZER_HEAP 1
#endif
#endif

#ifdef ORVO_SANITIZER_HEAP
// Part of the sanitizer runtime; GCC ships the function without its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace orvo {

size_t HeapUsage::BytesInUse() {
#ifdef ORVO_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__EMSCRIPTEN__)
    // emscripten's dlmalloc has only the older call, whose int fields suffice for its 32-bit heap.
    struct mallinfo info = mallinfo();
    return static_cast<size_t>(info.uordblks) + static_cast<size_t>(info.hblkhd);
#else
    struct mallinfo2 info = mallinfo2();
    // Small blocks and the large ones the allocator maps on their own.
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace orvo
