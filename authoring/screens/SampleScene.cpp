/*
 * Builds a small demonstration scene of lit primitives, an animated hero and a canvas whose
 * widgets act on the running scene. Load registers Build with the SceneManager under a name, and
 * the scene is filled when that callback runs. Build makes the world first, because the canvas
 * needs the hero's Animator for its Attack button. Clips and sprites that components point to are
 * function statics, so they outlive the build.
 */
#include "authoring/screens/SampleScene.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace orvo {

namespace {

GameObject& Shape(const char* name, PrimitiveMesh mesh, Color color, Vector3 position,
                  Vector3 scale = {1, 1, 1}) {
    GameObject& o = CreateGameObject(name);
    o.AddComponent<MeshRenderer>(mesh, color);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    return o;
}

// The anchor picks a point on the parent, the pivot a point on the widget, and the position is the
// offset between them. Anchor and pivot {1, 0} with {-48, 48} put the panel 48 units in from the
// lower right corner.
GameObject& Widget(GameObject& parent, const char* name, Vector2 size, Vector2 anchor,
                   Vector2 pivot, Vector2 position) {
    GameObject& o = CreateGameObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>(size);
    rect.anchor = anchor;
    rect.pivot = pivot;
    o.transform().SetLocalPosition({position.x, position.y, 0.0f});
    return o;
}

Text& Label(GameObject& parent, const char* name, const char* text, float fontSize, Vector2 size,
            Vector2 anchor, Vector2 pivot, Vector2 position) {
    auto& label = Widget(parent, name, size, anchor, pivot, position).AddComponent<Text>(text);
    label.fontSize = fontSize;
    return label;
}

// Rendered on the first call and then shared. The speaker stores a pointer to the clip, which the
// static keeps valid. The tone falls an octave, from 880 to 440, and its three stages add up to
// 0.112.
const AudioClip& ClickClip() {
    static const AudioClip clip = [] {
        SynthParameters p;
        p.wave = SynthWave::Square;
        p.startFrequency = 880.0f;
        p.endFrequency = 440.0f;
        p.attack = 0.002f;
        p.sustain = 0.03f;
        p.decay = 0.08f;
        p.volume = 0.3f;
        return SoundSynth::Render(p, "click");
    }();
    return clip;
}

void BuildWorld(Animator*& hero) {
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().backgroundColor = {0.07f, 0.08f, 0.11f, 1.0f};
    // Looking down at the floor from behind, with the yaw of 180 degrees the game uses.
    camera.transform().SetPosition({0.0f, 9.0f, 8.0f});
    // From a height of 9, a pitch of 48 degrees meets the floor about 8.1 units ahead, so the
    // camera at z = 8 looks almost exactly at the origin.
    camera.transform().SetEulerAngles({48.0f, 180.0f, 0.0f});

    GameObject& sun = CreateGameObject("Sun");
    sun.AddComponent<Light>().intensity = 1.05f;
    sun.transform().SetEulerAngles({55.0f, -35.0f, 0.0f});

    Shape("Floor", PrimitiveMesh::Plane, {0.24f, 0.26f, 0.3f, 1.0f}, {0, 0, 0}, {2.0f, 1.0f, 2.0f});
    Shape("Crate", PrimitiveMesh::Cube, {0.85f, 0.32f, 0.25f, 1.0f}, {-3.0f, 0.5f, 0.5f});
    Shape("Pillar", PrimitiveMesh::Cylinder, {0.9f, 0.78f, 0.3f, 1.0f}, {3.2f, 1.0f, -1.0f});
    Shape("Spire", PrimitiveMesh::Cone, {0.95f, 0.55f, 0.2f, 1.0f}, {1.6f, 0.5f, 2.2f});
    Shape("Orb", PrimitiveMesh::Sphere, {0.3f, 0.85f, 0.55f, 1.0f}, {-1.4f, 0.6f, 2.6f},
          {1.2f, 1.2f, 1.2f});
    // A see-through shield in front of the crate shows the blended pass.
    Shape("Shield", PrimitiveMesh::Sphere, {0.35f, 0.6f, 1.0f, 0.4f}, {-3.0f, 0.9f, 1.5f},
          {1.9f, 1.9f, 1.9f});
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, turned into radians, close the ring with 12 stones and no doubled
        // one. Stone 0 lands at x = 0, z = 7 and stone 3 at x = 7, z = 0.
        float angle = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        Shape("Stone", PrimitiveMesh::Cube, {0.45f, 0.47f, 0.52f, 1.0f},
              {7.0f * std::sin(angle), 0.25f, 7.0f * std::cos(angle)}, {0.6f, 0.5f, 0.6f});
    }

    GameObject& player = CreateGameObject("Hero");
    player.transform().SetPosition({0.0f, 1.0f, 0.0f});
    hero = &player.AddComponent<Animator>();
    hero->SetFloat("MoveSpeed", 1.0f);
    hero->SetFloat("MoveZ", 4.0f);  // walking on the spot: the renderer bobs it
    GameObject& body = CreateGameObject("Body", &player.transform());
    body.AddComponent<MeshRenderer>(PrimitiveMesh::Capsule, Color::cyan());
    GameObject& visor = CreateGameObject("Visor", &player.transform());
    visor.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, Color{0.1f, 0.12f, 0.16f, 1.0f});
    visor.transform().SetLocalPosition({0.0f, 0.45f, -0.42f});
    visor.transform().SetLocalScale({0.7f, 0.2f, 0.2f});

    // This text belongs to the hero, not to the canvas, so it stands in the world at height 1.0 +
    // 1.7 = 2.7 and moves with the hero.
    GameObject& number = CreateGameObject("Damage number", &player.transform());
    number.transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
    auto& floating = number.AddComponent<Text>("<color=#ffd84a>128</color> CRIT!");
    floating.fontSize = 40.0f;
}

void BuildCanvas(Animator& hero) {
    CreateGameObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();

    Label(canvas, "Title", "<color=#5fd3ff>ORVO</color>  sample scene", 64.0f, {900, 90}, {0, 1},
          {0, 1}, {48, -36})
        .alignment = TextAlignment::Left;
    Label(canvas, "Hint",
          "Arrows or d-pad move the selection, Enter or A presses. The shield is see-through; "
          "the hero bobs while walking and squashes on <color=yellow>Attack</color>.",
          28.0f, {900, 90}, {0, 1}, {0, 1}, {48, -130})
        .alignment = TextAlignment::Left;

    GameObject& back = Widget(canvas, "Health frame", {520, 34}, {0, 0}, {0, 0.5f}, {48, 70});
    back.AddComponent<Image>(Color{0.05f, 0.05f, 0.07f, 0.85f});
    GameObject& bar = Widget(back, "Health bar", {512, 26}, {0, 0.5f}, {0, 0.5f}, {4, 0});
    bar.AddComponent<Image>(Color{0.85f, 0.2f, 0.25f, 1.0f});
    // With the pivot at x = 0, scaling x shortens the bar from the right only: 512 * 0.72 shows
    // about 369 units.
    bar.transform().SetLocalScale({0.72f, 1.0f, 1.0f});  // grows from its left edge

    static const Sprite heart{"Heart", SpriteShape::Glyph, "\u2665", Color::white()};
    Widget(canvas, "Health icon", {56, 56}, {0, 0}, {0, 0.5f}, {580, 70})
        .AddComponent<Image>(Color{0.95f, 0.3f, 0.35f, 1.0f}, &heart);

    static const Sprite rounded{"Rounded", SpriteShape::Rounded, "", Color::white()};
    GameObject& panel = Widget(canvas, "Panel", {560, 400}, {1, 0}, {1, 0}, {-48, 48});
    panel.AddComponent<Image>(Color{0.1f, 0.11f, 0.15f, 0.88f}, &rounded);
    Label(panel, "Panel title", "Try the widgets", 36.0f, {500, 60}, {0.5f, 1}, {0.5f, 1},
          {0, -20});

    auto& speaker = CreateGameObject("Speaker").AddComponent<AudioSource>();
    speaker.clip = &ClickClip();

    GameObject& attack = Widget(panel, "Attack button", {440, 80}, {0.5f, 1}, {0.5f, 1}, {0, -95});
    attack.AddComponent<Image>(Color{0.22f, 0.45f, 0.85f, 1.0f}, &rounded);
    auto& attackButton = attack.AddComponent<Button>();
    Label(attack, "Label", "Attack", 36.0f, {440, 80}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    // The listener outlives this function, so it holds Ref handles and asks each for its object at
    // the click. If one object is gone, the other still gets its call.
    Ref<Animator> heroRef(hero);
    Ref<AudioSource> speakerRef(speaker);
    attackButton.onClick.AddListener([heroRef, speakerRef](const OperationArg&) {
        if (Animator* a = heroRef.get()) a->SetTrigger("Attack");
        if (AudioSource* s = speakerRef.get()) s->Play();
    });

    Label(panel, "Volume label", "Master volume", 28.0f, {440, 40}, {0.5f, 1}, {0.5f, 1}, {0, -195})
        .alignment = TextAlignment::Left;
    GameObject& volume = Widget(panel, "Volume", {440, 36}, {0.5f, 1}, {0.5f, 1}, {0, -245});
    auto& slider = volume.AddComponent<Slider>();
    slider.onValueChanged.AddListener([](const OperationArg& v) {
        // A payload that is not a float counts as full volume, since std::get would throw on it.
        float value = std::holds_alternative<float>(v) ? std::get<float>(v) : 1.0f;
        // A straight line, not a logarithm: 1 gives 0, 0.5 gives -10 and values just above 0
        // approach -20. At 0 the result drops to -80 instead.
        AudioMixer::SetFloat("MasterVol", value > 0.0f ? 20.0f * value - 20.0f : -80.0f);
    });

    GameObject& quit = Widget(panel, "Quit button", {200, 56}, {0.5f, 0}, {0.5f, 0}, {0, 20});
    quit.AddComponent<Image>(Color{0.35f, 0.36f, 0.42f, 1.0f}, &rounded);
    quit.AddComponent<Button>().onClick.AddListener(
        [](const OperationArg&) { Application::Quit(); });
    Label(quit, "Label", "Quit", 30.0f, {200, 56}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
}

}  // namespace

void SampleScene::Build() {
    Animator* hero = nullptr;
    // The pointer stays null until BuildWorld fills it, so dereferencing it for BuildCanvas is
    // valid only in this order.
    BuildWorld(hero);
    BuildCanvas(*hero);
}

void SampleScene::Load() {
    // Registered first, so that the name already leads to Build when LoadScene asks for it.
    SceneManager::Register(kName, &SampleScene::Build);
    SceneManager::LoadScene(kName);
}

}  // namespace orvo
