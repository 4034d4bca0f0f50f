/*
 * Floats a hit's label upwards and writes its amount, formatted in a stack buffer.
 */
#include "Scripts/Entity/DamageNumber.h"

#include <charconv>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace orvo {

void DamageNumber::Update() {
    Vector3 here = transform().position();
    transform().SetPosition(Vector3::MoveTowards(here, here + Vector3::up(), Time::deltaTime()));
}

void DamageNumber::SetNumber(int Num) {
    if (Num == 0) {
        SetText("MISS");
        return;
    }
    // Sixteen characters hold any 32-bit int, the longest being the 11 of -2147483648, so to_chars
    // cannot run out of room.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, Num).ptr;
    SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void DamageNumber::SetText(std::string_view Text) {
    if (orvo::Text* label = Numb.get()) label->SetText(Text);
}

}  // namespace orvo
