#pragma once

#include <string>
#include <vector>

#include "authoring/ContentNode.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"

namespace orvo {

class GameObject;

// One visible piece of an authored look: a primitive mesh with a colour, placed relative to the
// object it belongs to.
struct PrimitivePart {
    std::string name = "Part";
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    Color color = Color::white();
    Vector3 position{};
    Vector3 rotation{};  // Euler degrees
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

// Looks built from primitives: read from content, then added as children of an object.
class PrimitiveModel {
  public:
    // Reads the array `key` of parts: {"mesh", "color", "position", "rotation", "scale", "name"}.
    static std::vector<PrimitivePart> Read(const ContentNode& node, std::string_view key,
                                           bool optional = false);
    static PrimitivePart ReadPart(const ContentNode& part);
    // Adds one child per part under `parent`; collects their renderers when asked.
    static void Build(GameObject& parent, const std::vector<PrimitivePart>& parts,
                      std::vector<Ref<MeshRenderer>>* renderers = nullptr);
};

}  // namespace orvo
