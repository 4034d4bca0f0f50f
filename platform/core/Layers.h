#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvo {

// The 32 object layers and their names. Layer masks are bit sets of layer indexes.
class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kMouseRaycast = 8;

    // Index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    template <class... Names>
    static uint32_t GetMask(Names... names) {
        uint32_t mask = 0;
        ((mask |= MaskOf(NameToLayer(names))), ...);
        return mask;
    }
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Names a free layer slot (authoring may add layers of its own).
    static bool SetName(int layer, std::string name);

  private:
    static uint32_t MaskOf(int layer) { return layer >= 0 ? (1u << layer) : 0u; }
    static std::array<std::string, kCount>& Names();
};

}  // namespace orvo
