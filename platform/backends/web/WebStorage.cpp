#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/serialization/DurableWrites.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

void FlushAndSync() {
    // Writing the preferences syncs through the durable-write listener; sync in any case.
    PlayerPrefs::Flush();
    WebStorage::Sync();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) FlushAndSync();
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void*) {
    FlushAndSync();
    return nullptr;  // no "leave this page?" question
}

}  // namespace

void WebStorage::Start() {
    DurableWrites::SetListener(&WebStorage::Sync);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
}

void WebStorage::Sync() {
    EM_ASM({
        if (Module["orvoSyncStorage"]) Module["orvoSyncStorage"]();
    });
}

}  // namespace orvo
