/*
 * Counts frames and unscaled time until a window of half a second is full, then writes their
 * quotient and starts over. While the option is off nothing is counted, and a part-filled window
 * waits.
 */
#include "Scripts/UI/FrameRateCounter.h"

#include <charconv>
#include <cmath>

#include "Scripts/UI/PreferenceToggle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace orvo {

namespace {
constexpr float kWindow = 0.5f;
}

void FrameRateCounter::Awake() {
    if (Text* label = Label.get()) label->text.reserve(16);
}

void FrameRateCounter::Update() {
    Text* label = Label.get();
    if (!label) return;
    const bool shown = PreferenceToggle::Enabled(kKey, false);
    GameObject& o = label->gameObject();
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    elapsed_ += Time::unscaledDeltaTime();
    ++frames_;
    if (elapsed_ < kWindow) return;
    char buffer[16];
    // elapsed_ is at least 0.5 here, so the division is defined: 30 frames in 0.5 seconds give 60.
    const int rate = static_cast<int>(std::lround(static_cast<float>(frames_) / elapsed_));
    char* end = std::to_chars(buffer, buffer + 10, rate).ptr;
    for (const char c : {' ', 'F', 'P', 'S'}) *end++ = c;
    label->text.assign(buffer, static_cast<size_t>(end - buffer));
    elapsed_ = 0.0f;
    frames_ = 0;
}

}  // namespace orvo
