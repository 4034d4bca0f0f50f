#include "Scripts/UI/MenuIndexPages.h"

#include "platform/core/GameObject.h"

namespace orvo {

void MenuIndexPages::OnEnable() {
    shown_ = -1;
    Update();
}

void MenuIndexPages::Update() {
    Animator* animator = controller.get();
    int index = animator ? animator->GetInteger("MenuIndex") : 0;
    if (index < 0 || index >= static_cast<int>(Pages.size())) index = 0;
    // Pages added after activation are sorted out as well.
    if (index != shown_ || Pages.size() != pagesShown_) ShowPage(index);
}

void MenuIndexPages::ShowPage(int index) {
    // Hide before showing, so that the page's own selection helper finds the old one gone.
    for (size_t i = 0; i < Pages.size(); ++i) {
        if (GameObject* page = Pages[i].get(); page && static_cast<int>(i) != index) {
            page->SetActive(false);
        }
    }
    if (index < static_cast<int>(Pages.size())) {
        if (GameObject* page = Pages[static_cast<size_t>(index)].get()) page->SetActive(true);
    }
    shown_ = index;
    pagesShown_ = Pages.size();
}

}  // namespace orvo
