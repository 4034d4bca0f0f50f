/*
 * Turns content entries into PrimitivePart values, and these into child objects with a mesh
 * renderer. Reading and building are separate, so one parsed list can be built under many parents
 * without going back to the content.
 */
#include "authoring/PrimitiveModel.h"

#include "platform/core/Engine.h"

namespace orvo {

PrimitivePart PrimitiveModel::ReadPart(const ContentNode& part) {
    part.ExpectOnly({"name", "mesh", "color", "position", "rotation", "scale"});
    PrimitivePart p;
    p.name = part.String("name", std::string("Part"));
    // Choice gives the position in this list, which is cast straight to PrimitiveMesh: Cube is 0,
    // Sphere 1. The list must keep the order of the enum.
    p.mesh = static_cast<PrimitiveMesh>(
        part.Choice("mesh", {"Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad"}));
    p.color = part.ColorValue("color", Color::white());
    p.position = part.Vector3Value("position", Vector3{});
    p.rotation = part.Vector3Value("rotation", Vector3{});
    p.scale = part.Vector3Value("scale", Vector3::one());
    return p;
}

std::vector<PrimitivePart> PrimitiveModel::Read(const ContentNode& node, std::string_view key,
                                                bool optional) {
    std::vector<PrimitivePart> parts;
    for (const ContentNode& part : node.Array(key, optional)) parts.push_back(ReadPart(part));
    return parts;
}

void PrimitiveModel::Build(GameObject& parent, const std::vector<PrimitivePart>& parts,
                           std::vector<Ref<MeshRenderer>>* renderers) {
    for (const PrimitivePart& p : parts) {
        GameObject& piece = CreateGameObject(p.name, &parent.transform());
        piece.transform().SetLocalPosition(p.position);
        piece.transform().SetLocalRotation(Quaternion::Euler(p.rotation));
        piece.transform().SetLocalScale(p.scale);
        MeshRenderer& r = piece.AddComponent<MeshRenderer>(p.mesh, p.color);
        // Appended without clearing, so a caller can gather several models in one vector.
        if (renderers) renderers->emplace_back(r);
    }
}

}  // namespace orvo
