#pragma once

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace orvo {

// The id of the test process, for folder names that parallel test processes must not share.
// Under WebAssembly getpid() answers the same for every process, so node is asked instead.
inline int TestProcessId() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return typeof process == "object" ? process.pid : 0; });
#else
    return static_cast<int>(::getpid());
#endif
}

}  // namespace orvo
