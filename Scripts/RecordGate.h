#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class SaveFile;

// A record gate: on its first frame, when the save record meets the gate's condition (IsMet),
// every object of `toggles` changes its active state (shown ones hide, hidden ones show).
// Authored in their locked state, they switch once per loading of the screen.
class RecordGate : public Component {
  public:
    std::vector<Ref<GameObject>> toggles;

    void Start() override;
    virtual bool IsMet(const SaveFile& record) const = 0;
};

}  // namespace orvo
