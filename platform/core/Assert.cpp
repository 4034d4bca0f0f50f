/*
 * Reports a breached precondition on stderr, flushes it so the message survives, then aborts
 * without returning.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace orvo {

void AssertionFailed(const char* condition, const char* reason, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: precondition failed: %s (%s)\n", file, line, reason, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace orvo
