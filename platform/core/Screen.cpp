/*
 * Holds the process-wide display settings and forwards accepted changes to the sink when one is
 * set. Size requests go out through SetResolution, while sizes the window reports come in through
 * NotifyResized, which leaves the sink alone so a report cannot trigger another request.
 */
#include "platform/core/Screen.h"

#include "platform/core/Debug.h"

namespace orvo {

namespace {
std::vector<Resolution>& Available() {
    static std::vector<Resolution> list{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    return list;
}
}  // namespace

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    // A refused size leaves the mode unchanged too.
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen.SetResolution: refusing a size of " + std::to_string(width) + "x" +
                        std::to_string(height));
        return;
    }
    width_ = width;
    height_ = height;
    mode_ = mode;
    if (sink_) sink_->ApplyResolution(width, height, mode);
}

void Screen::NotifyResized(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

const std::vector<Resolution>& Screen::resolutions() {
    return Available();
}

void Screen::SetAvailableResolutions(std::vector<Resolution> list) {
    // An empty list is ignored, so resolutions() has at least one entry to offer.
    if (!list.empty()) Available() = std::move(list);
}

void Screen::SetTargetFrameRate(int fps) {
    targetFrameRate_ = fps;
    if (sink_) sink_->ApplyFrameRate(targetFrameRate_, vSyncCount_);
}

void Screen::SetVSyncCount(int count) {
    // Negative counts become 0.
    vSyncCount_ = count < 0 ? 0 : count;
    if (sink_) sink_->ApplyFrameRate(targetFrameRate_, vSyncCount_);
}

// The sink and the list of resolutions survive a reset, and the sink is not told of the restored
// values.
void Screen::Reset() {
    width_ = 1280;
    height_ = 720;
    mode_ = FullScreenMode::Windowed;
    targetFrameRate_ = -1;
    vSyncCount_ = 1;
}

}  // namespace orvo
