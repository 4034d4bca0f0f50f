#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The floating label of a hit, taken from the pool under "DamageNumber". It only rises; the
// template's timed return gives it back to the pool.
class DamageNumber : public Component {
  public:
    Ref<Text> Numb;

    DamageNumber() = default;
    explicit DamageNumber(Text* label) : Numb(label) {}

    // Rises 1 unit per second of frame time.
    void Update() override;

    // "MISS" for 0, else the number in plain decimal digits.
    void SetNumber(int Num);
    void SetText(std::string_view Text);
};

}  // namespace orvo
