#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class SaveFile;

// A record gate: on its first frame, when the longest run lasted at least timeToBeat seconds, every
// object of `toggles` changes its active state (shown ones hide, hidden ones show). Authored in
// their locked state, they switch once per loading of the screen.
class ToggleIfBeatenTime : public Component {
  public:
    float timeToBeat = 0.0f;
    std::vector<Ref<GameObject>> toggles;

    void Start() override;
    bool IsMet(const SaveFile& record) const;
};

}  // namespace orvo
