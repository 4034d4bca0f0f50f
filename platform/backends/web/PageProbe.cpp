#include <emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

namespace orvo {

namespace {

void AppendJsonString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

}  // namespace orvo

// What the page shows, for the browser test and the page's own script: the loaded screen and
// every text label active on it, as JSON ({"screen": "...", "texts": ["...", ...]}). Read on
// demand, never per frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvo_page_report() {
    using namespace orvo;
    static std::string out;
    out = "{\"screen\":";
    AppendJsonString(out, SceneManager::GetActiveScene().name);
    out += ",\"texts\":[";
    bool first = true;
    for (const auto& object : Engine::Get().objects()) {
        if (!object->activeInHierarchy() || object->isPendingDestroy()) continue;
        const Text* label = object->GetComponent<Text>();
        if (!label || label->text.empty()) continue;
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, label->text);
    }
    out += "]}";
    return out.c_str();
}
