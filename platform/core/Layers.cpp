/*
 * One table of layer names, built on first use, serves lookups in both directions, with an empty
 * string marking an unnamed slot.
 */
#include "platform/core/Layers.h"

namespace orvo {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "MouseRaycast";
        return n;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Slot 3 has no name at start, so without this test an empty name would match it and return 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    // The view points into the table, so renaming this layer can invalidate it.
    return Names()[layer];
}

bool Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return false;
    Names()[layer] = std::move(name);
    return true;
}

}  // namespace orvo
