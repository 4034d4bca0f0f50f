#pragma once

#include <string>
#include <vector>

#include "Scripts/SkillPointButton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace orvo {

// The shop screen: shows the points available, keeps the scroll bar in step with the gamepad
// selection and refunds everything on request.
class SkillPointsMenu : public Component {
  public:
    // The list shows this many buttons without scrolling.
    static constexpr int kVisibleButtons = 8;

    Ref<Text> SkillPointsText;
    Ref<Scrollbar> MenuSlider;
    std::vector<Ref<SkillPointButton>> Buttons;

    SkillPointsMenu() {
        Expose("RefundButton", &SkillPointsMenu::RefundButton);
        line_.reserve(64);
    }

    void Update() override;
    void RefundButton();

  private:
    void WritePoints();
    void FollowSelection();
    std::string line_;
    int shownPoints_ = -1;
    bool shown_ = false;
};

}  // namespace orvo
