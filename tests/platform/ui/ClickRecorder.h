#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace orvo::test {

// Stands in for a game component whose operations widgets are bound to.
class ClickRecorder : public Component {
  public:
    ClickRecorder() {
        Expose("Clicked", &ClickRecorder::Clicked);
        Expose("Chose", &ClickRecorder::Chose);
        Expose("ValueChanged", &ClickRecorder::ValueChanged);
    }
    void Clicked() { ++clicks; }
    void Chose(int index) { chosen.push_back(index); }
    void ValueChanged(float v) { values.push_back(v); }

    int clicks = 0;
    std::vector<int> chosen;
    std::vector<float> values;
};

}  // namespace orvo::test
