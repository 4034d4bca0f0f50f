#pragma once

#include <string>
#include <vector>

#include "Scripts/UIFunctionality.h"
#include "support/GameFixture.h"

namespace orvo::test {

// The services of GameTest plus every menu screen registered as an empty scene, the player's
// templates for `characters` characters and a UIFunctionality on a persistent object, so that
// the navigation actions can run and be observed.
class MenuTest : public GameTest {
  protected:
    static constexpr int kClick = UIFunctionality::kClickSound;

    void SetUp() override;

    UIFunctionality& actions() { return *actions_; }
    // Runs one frame, so that a requested screen load happens.
    static std::string ScreenAfterLoad();
    int PauseIndex() { return ui().PauseMenuAnimator->GetInteger("MenuIndex"); }
    int OptionsIndex() { return ui().OptionsMenuAnimator->GetInteger("MenuIndex"); }

    std::vector<Template> templates_;
    Ref<UIFunctionality> actions_;
};

}  // namespace orvo::test
