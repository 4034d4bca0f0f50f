#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

// Shows the sub-page of an overlay that the overlay's animation controller selects through its
// integer parameter "MenuIndex": page i is active exactly when MenuIndex is i. An index outside
// the pages shows the first page.
class MenuIndexPages : public Component {
  public:
    Ref<Animator> controller;
    std::vector<Ref<GameObject>> Pages;

    void OnEnable() override;
    void Update() override;

  private:
    void ShowPage(int index);
    int shown_ = -1;
    size_t pagesShown_ = 0;
};

}  // namespace orvo
