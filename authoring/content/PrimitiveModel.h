#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

class GameObject;

// A point light a part gives off (a torch's flame, a brazier's coals).
struct PartLight {
    Color color{1.0f, 0.7f, 0.35f, 1.0f};
    float intensity = 1.3f;
    float range = 6.0f;
    float flicker = 0.25f;
};

// One visible piece of an authored look: a primitive mesh with a colour, placed relative to the
// object it belongs to, optionally shining.
struct PrimitivePart {
    std::string name = "Part";
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    Color color = Color::white();
    Vector3 position{};
    Vector3 rotation{};  // Euler degrees
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::optional<PartLight> light;
    // The colour under the colour-blind-friendly palette, when it has one of its own.
    std::optional<Color> colorBlind;
};

// Looks built from primitives: read from content, then added as children of an object.
class PrimitiveModel {
  public:
    // Reads the array `key` of parts: {"mesh", "color", "position", "rotation", "scale", "name",
    // "light", "colorBlind"}; "light" is {"color", "intensity", "range", "flicker"}.
    static std::vector<PrimitivePart> Read(const ContentNode& node, std::string_view key,
                                           bool optional = false);
    static PrimitivePart ReadPart(const ContentNode& part);
    static PartLight ReadLight(const ContentNode& light);
    // Adds one child per part under `parent`; collects their renderers when asked.
    static void Build(GameObject& parent, const std::vector<PrimitivePart>& parts,
                      std::vector<Ref<MeshRenderer>>* renderers = nullptr);
};

}  // namespace orvo
