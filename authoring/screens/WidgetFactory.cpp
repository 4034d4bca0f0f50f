/*
 * Creates the game objects of the authored screens and gives each one the component for its role.
 * Panel and Label go through Widget, which makes the child and places it, and then add an image or
 * a text. They return that component, so a caller sets the colour on it or goes on from it to the
 * object.
 */
#include "authoring/screens/WidgetFactory.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace orvo {

GameObject& WidgetFactory::Canvas(const std::string& name, int sortingOrder) {
    GameObject& o = CreateGameObject(name);
    // The component needs its namespace here, because inside the class plain Canvas means this
    // method.
    o.AddComponent<orvo::Canvas>().sortingOrder = sortingOrder;
    return o;
}

GameObject& WidgetFactory::Widget(GameObject& parent, const std::string& name,
                                  const Placement& at) {
    GameObject& o = CreateGameObject(name, &parent.transform());
    RectTransform& rect = o.AddComponent<RectTransform>(at.size);
    rect.anchor = at.anchor;
    rect.pivot = at.pivot;
    o.transform().SetLocalPosition({at.position.x, at.position.y, 0.0f});
    return o;
}

GameObject& WidgetFactory::Stretched(GameObject& parent, const std::string& name) {
    GameObject& o = CreateGameObject(name, &parent.transform());
    o.AddComponent<RectTransform>().stretch = true;
    return o;
}

Image& WidgetFactory::Panel(GameObject& parent, const std::string& name, const Placement& at,
                            Color color, const Sprite* sprite) {
    return Widget(parent, name, at).AddComponent<Image>(color, sprite);
}

Text& WidgetFactory::Label(GameObject& parent, const std::string& name, const Placement& at,
                           const std::string& text, float fontSize, TextAlignment align) {
    Text& label = Widget(parent, name, at).AddComponent<Text>(text);
    label.fontSize = fontSize;
    label.alignment = align;
    return label;
}

const Sprite* WidgetFactory::Rounded() {
    // Made on the first call and kept until the program ends, so widgets can share the pointer.
    static const Sprite rounded{"Rounded", SpriteShape::Rounded, "", Color::white()};
    return &rounded;
}

}  // namespace orvo
