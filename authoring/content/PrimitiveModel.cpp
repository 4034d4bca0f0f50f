/*
 * Reads lists of primitive parts from content and builds them as child objects. Read passes each
 * array entry to ReadPart, which calls ReadLight for parts that shine. Build changes nothing in
 * the list, so one list can serve many objects.
 */
#include "authoring/content/PrimitiveModel.h"
#include "Scripts/Misc/PaletteColor.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"

namespace orvo {

PrimitivePart PrimitiveModel::ReadPart(const ContentNode& part) {
    part.ExpectOnly(
        {"name", "mesh", "color", "position", "rotation", "scale", "light", "colorBlind"});
    PrimitivePart p;
    p.name = part.String("name", std::string("Part"));
    // The index is cast to PrimitiveMesh, so the names must stay in that enum's order.
    p.mesh = static_cast<PrimitiveMesh>(
        part.Choice("mesh", {"Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad"}));
    p.color = part.ColorValue("color", Color::white());
    // `color` must be read first, as it is the fallback here. Without the key the optional stays
    // empty and Build adds no PaletteColor.
    if (part.Has("colorBlind")) p.colorBlind = part.ColorValue("colorBlind", p.color);
    p.position = part.Vector3Value("position", Vector3{});
    p.rotation = part.Vector3Value("rotation", Vector3{});
    p.scale = part.Vector3Value("scale", Vector3::one());
    if (part.Has("light")) p.light = ReadLight(part.Object("light"));
    return p;
}

PartLight PrimitiveModel::ReadLight(const ContentNode& light) {
    light.ExpectOnly({"color", "intensity", "range", "flicker"});
    PartLight l;
    l.color = light.ColorValue("color", l.color);
    // Omitted fields keep the PartLight defaults: a light that sets just "range" still has
    // intensity 1.3.
    l.intensity = light.Float("intensity", l.intensity, 0.0f, 8.0f);
    l.range = light.Float("range", l.range, 0.1f, 40.0f);
    l.flicker = light.Float("flicker", l.flicker, 0.0f, 1.0f);
    return l;
}

std::vector<PrimitivePart> PrimitiveModel::Read(const ContentNode& node, std::string_view key,
                                                bool optional) {
    std::vector<PrimitivePart> parts;
    for (const ContentNode& part : node.Array(key, optional)) parts.push_back(ReadPart(part));
    return parts;
}

// The parts become siblings directly under `parent`, so their transforms do not affect one
// another. Renderers are appended in part order, and the caller's list is not cleared first.
void PrimitiveModel::Build(GameObject& parent, const std::vector<PrimitivePart>& parts,
                           std::vector<Ref<MeshRenderer>>* renderers) {
    for (const PrimitivePart& p : parts) {
        GameObject& piece = CreateGameObject(p.name, &parent.transform());
        piece.transform().SetLocalPosition(p.position);
        piece.transform().SetLocalRotation(Quaternion::Euler(p.rotation));
        piece.transform().SetLocalScale(p.scale);
        MeshRenderer& r = piece.AddComponent<MeshRenderer>(p.mesh, p.color);
        if (renderers) renderers->emplace_back(r);
        if (p.colorBlind) piece.AddComponent<PaletteColor>(r, p.color, *p.colorBlind);
        if (p.light) {
            // The light sits on the piece itself and therefore takes the part's position.
            Light& light = piece.AddComponent<Light>(LightType::Point);
            light.color = p.light->color;
            light.intensity = p.light->intensity;
            light.range = p.light->range;
            light.flicker = p.light->flicker;
        }
    }
}

}  // namespace orvo
