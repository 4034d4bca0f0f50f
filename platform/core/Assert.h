#pragma once

// Engine preconditions: what a caller must never do, whatever the content or the input (read
// through a dead handle, name an operation a component does not have, pass a slot index the
// world never handed out). Debug builds check them and stop at the first breach with the
// condition, the reason and the place; release builds compile them away, so they cost nothing
// where the game is played and never change what it does.
//
// Bad content and bad files are not preconditions: they are reported as errors and survived.

namespace orvo {

[[noreturn]] void AssertionFailed(const char* condition, const char* reason, const char* file,
                                  int line);

}  // namespace orvo

#ifdef NDEBUG
#define ORVO_ASSERT(condition, reason) static_cast<void>(0)
#else
#define ORVO_ASSERT(condition, reason)  \
    ((condition) ? static_cast<void>(0) \
                 : ::orvo::AssertionFailed(#condition, reason, __FILE__, __LINE__))
#endif
