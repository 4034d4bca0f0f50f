#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// A line or two across the screen that tells the player about something that went wrong with
// their files (a save that could not be read, progress that will not be kept). Each message is
// shown once, for a fixed time on the real clock, on whatever screen is up; messages posted
// while one shows are added under it.
class NoticeBanner : public Component {
  public:
    static constexpr float kShowSeconds = 12.0f;

    Ref<Text> label;
    // What is shown and hidden with the message (a backing panel holding the label); the
    // label's own object when unset.
    Ref<GameObject> panel;

    void Awake() override;
    void Update() override;

    void Show(const std::string& message);
    // Shows the message on the live banner; false when there is none (the log still has it).
    static bool Post(const std::string& message);

    const std::string& shown() const { return shown_; }
    bool showing() const { return secondsLeft_ > 0.0f; }

  private:
    void SetVisible(bool visible);

    std::string shown_;
    float secondsLeft_ = 0.0f;
};

}  // namespace orvo
