// The desktop frame at the game's busiest steady moment, at 1280 x 720, built from platform
// primitives only: a fifteen-room dungeon's worth of static geometry (floors, walls, posts,
// torches, banners, rubble, pillars, crates, braziers), 501 moving five-part models with hit
// flashes around a player, 300 small glowing spheres, 30 translucent objects, 100 floating
// labels and a HUD canvas of about 30 widgets, seen through the game's camera (yaw 180 degrees,
// above and behind) with fog. Reports the mean and the 99th percentile of the frame time, and the
// allocations per frame. Runs on whatever display is there (Xvfb with Mesa's llvmpipe under
// tools/test; LP_NUM_THREADS sets llvmpipe's thread count); skips without one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/DesktopBenchWindow.h"
#include "bench/StepTimes.h"
#include "platform/animation/Animator.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace orvo {
namespace {

// Room centres lie at x = 0, 10, 20, 30, 40 and z = 0, 10, 20. The player's position below is
// written out by hand, so a change to the grid or the room size has to be carried over to it.
constexpr int kRoomsAcross = 5;
constexpr int kRoomsDeep = 3;
// The offsets in BuildRoom are literals that assume this size: walls 0.5 thick centred 4.75 out
// end exactly at 5, half a room, so neighbouring rooms stand back to back.
constexpr float kRoomSize = 10.0f;
constexpr int kEnemies = 501;
constexpr int kPickups = 300;
// The labels hang on the first enemies of the list, so this must not exceed the number of enemies.
constexpr int kLabels = 100;
// The player stands in the middle room.
constexpr Vector3 kPlayer{20.0f, 0.0f, 10.0f};
// The game's camera: behind and above the player, looking back along -z.
constexpr Vector3 kCameraOffset{0.0f, 12.0f, 8.5f};
// The pitch suits the offset above: from 12 up, a ray 54 degrees down meets the ground 12 /
// tan(54) = 8.7 away, just past the player, who is 8.5 away.
constexpr Vector3 kCameraRotation{54.0f, 180.0f, 0.0f};
constexpr float kFieldOfView = 55.0f;

// Handles into objects made through CreateGameObject, not owned here. The body colour is kept
// because the material's own colour is overwritten during a hit flash.
struct Enemy {
    Transform* root;
    MeshRenderer* body;
    Animator* animator;
    Color bodyColor;
    float radius;
    // Starting angle in radians; the speed below is in radians per second.
    float phase;
    float speed;
};

// Turns about the player at a rate shared by the whole ring, so the pattern set up by radius and
// phase keeps its shape.
struct Orbiter {
    Transform* transform;
    float radius;
    float phase;
    float height;
};

// The value is the state of a number sequence, not just what is shown: each renumbering derives
// the next value from it.
struct NumberLabel {
    Text* text;
    int value;
};

// The scene and what moves in it from frame to frame.
class BusyScene {
  public:
    // Stores the choice and makes nothing; the scene exists once Build has run.
    explicit BusyScene(bool torchLights) : torchLights_(torchLights) {}

    // Call once per scene, before Move. The engine is reset first because the previous run's
    // objects would otherwise be drawn too, and the lists and counters here are appended to, never
    // cleared.
    void Build() {
        Engine::Get().Reset();
        RenderSettings::fog = true;
        BuildCameraAndSun();
        for (int x = 0; x < kRoomsAcross; ++x) {
            for (int z = 0; z < kRoomsDeep; ++z) {
                BuildRoom(
                    {static_cast<float>(x) * kRoomSize, 0.0f, static_cast<float>(z) * kRoomSize});
            }
        }
        BuildPlayer();
        BuildEnemies();
        BuildPickups();
        BuildTranslucent();
        BuildHud();
    }

    // Positions and bar lengths are computed from the absolute time, not added up, so no rounding
    // error builds up over a long run. Label values are the exception: they step on from their
    // last value. Build must have run, since the bar pointers are null until then.
    void Move(float t, int frame) {
        MoveEnemies(t, frame);
        for (size_t i = 0; i < pickups_.size(); ++i) {
            // Height alone changes, between 0.23 and 0.47; x and z stay where BuildPickups put
            // them. Using the index as a phase keeps the spheres from bobbing in unison.
            Vector3 p = pickups_[i]->position();
            p.y = 0.35f + 0.12f * std::sin(t * 3.0f + static_cast<float>(i));
            pickups_[i]->SetPosition(p);
        }
        for (Orbiter& o : orbiters_) {
            float a = o.phase + t * 2.4f;
            o.transform->SetPosition(
                kPlayer + Vector3{o.radius * std::sin(a), o.height, o.radius * std::cos(a)});
        }
        // At 60 frames per simulated second this changes the numbers ten times a second, so text
        // is laid out afresh in some frames and not in others.
        if (frame % 6 == 0) RenumberLabels();
        // The fill runs between 0.1 and 0.9 of its width, never reaching zero or a negative scale.
        // The experience bar below fills in ten seconds and starts again: t = 12 gives 0.2.
        healthBar_->SetLocalScale({0.5f + 0.4f * std::sin(t * 0.5f), 1.0f, 1.0f});
        expBar_->SetLocalScale({std::fmod(t * 0.1f, 1.0f), 1.0f, 1.0f});
    }

    // Each room adds 105 pieces: 1 floor, 20 on each of 4 sides, 12 for pillars, 6 crates and 6
    // for braziers. Fifteen rooms make 1575.
    int staticRenderers() const { return staticRenderers_; }
    // Six per room (one on each side, one on each brazier), so 90 in the whole dungeon, or 0 when
    // torch lights are off.
    int pointLights() const { return pointLights_; }

  private:
    // Position and angles are local to the parent if there is one and in world space otherwise.
    // The renderer is returned so that a caller can keep it, or its transform, for later movement
    // or recolouring.
    MeshRenderer& Shape(const char* name, PrimitiveMesh mesh, Color color, Vector3 position,
                        Vector3 scale, Vector3 euler = {}, Transform* parent = nullptr) {
        GameObject& o = CreateGameObject(name, parent);
        if (parent) {
            o.transform().SetLocalPosition(position);
            o.transform().SetLocalEulerAngles(euler);
        } else {
            o.transform().SetPosition(position);
            o.transform().SetEulerAngles(euler);
        }
        o.transform().SetLocalScale(scale);
        return o.AddComponent<MeshRenderer>(mesh, color);
    }
    // Differs from Shape only in the count. Nothing marks the object as immovable for the
    // renderer; it is static because no code here moves it.
    void Static(const char* name, PrimitiveMesh mesh, Color color, Vector3 position, Vector3 scale,
                Vector3 euler = {}) {
        Shape(name, mesh, color, position, scale, euler);
        ++staticRenderers_;
    }

    void BuildCameraAndSun() {
        GameObject& camera = CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        Camera& c = camera.AddComponent<Camera>();
        c.fieldOfView = kFieldOfView;
        // The background takes the fog's colour, so that distant geometry fades into it without a
        // visible edge.
        c.backgroundColor = RenderSettings::fogColor;
        camera.transform().SetPosition(kPlayer + kCameraOffset);
        camera.transform().SetEulerAngles(kCameraRotation);
        GameObject& sun = CreateGameObject("Sun");
        sun.AddComponent<Light>().intensity = 1.05f;
        sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
    }

    // About a hundred pieces: floor, walls with a doorway in each side, posts, wall caps,
    // dressing and props.
    void BuildRoom(Vector3 centre) {
        const Color stone{0.42f, 0.43f, 0.48f, 1.0f};
        const Color dark{0.3f, 0.31f, 0.35f, 1.0f};
        const Color wood{0.5f, 0.34f, 0.2f, 1.0f};
        Static("Floor", PrimitiveMesh::Plane, {0.26f, 0.27f, 0.3f, 1.0f}, centre, {1, 1, 1});
        // Each side is built in its own frame: out points from the centre to the wall and along
        // runs beside it. For side 0 these are +z and +x; the other sides are the same layout
        // turned by 90 degrees.
        for (int side = 0; side < 4; ++side) {
            float yaw = static_cast<float>(side) * 90.0f;
            Quaternion turn = Quaternion::Euler({0.0f, yaw, 0.0f});
            Vector3 along = turn * Vector3::right();
            Vector3 out = turn * Vector3::forward();
            for (int s = 0; s < 5; ++s) {
                if (s == 2) continue;  // the doorway
                // Segments 2 wide sit at -4, -2, 2 and 4 along the side. Together they cover -5 to
                // -1 and 1 to 5, and the skipped middle one leaves an opening 2 wide.
                Vector3 at = centre + out * 4.75f + along * (static_cast<float>(s) * 2.0f - 4.0f);
                Static("Wall", PrimitiveMesh::Cube, stone, at + Vector3{0, 1.5f, 0},
                       {2.0f, 3.0f, 0.5f}, {0, yaw, 0});
                Static("Cap", PrimitiveMesh::Cube, dark, at + Vector3{0, 3.1f, 0},
                       {2.1f, 0.2f, 0.6f}, {0, yaw, 0});
                Static("Post", PrimitiveMesh::Cylinder, dark,
                       at + along * 1.0f + Vector3{0, 1.6f, 0}, {0.35f, 1.6f, 0.35f});
                // Of the segments 0, 1, 3 and 4 this lets 0 and 3 through, so two pieces of this
                // rubble lie on each side.
                if (s % 3 != 0) continue;
                Static("Rubble", PrimitiveMesh::Cube, dark, at - out * 0.6f + Vector3{0, 0.1f, 0},
                       {0.3f, 0.2f, 0.25f}, {0, 30.0f * static_cast<float>(s), 12.0f});
            }
            // The wall's inner face is 4.75 - 0.25 = 4.5 from the centre. Standing 0.1 in front of
            // it keeps the thin banner from sinking into the wall.
            Vector3 wallFace = centre + out * 4.4f;
            // A torch each side of the doorway, and a banner over it.
            for (float offset : {-1.6f, 1.6f}) {
                Vector3 torch = wallFace + along * offset + Vector3{0, 2.0f, 0};
                Static("Torch", PrimitiveMesh::Cylinder, wood, torch, {0.08f, 0.25f, 0.08f});
                Static("Flame", PrimitiveMesh::Sphere, {1.0f, 0.7f, 0.25f, 1.0f},
                       torch + Vector3{0, 0.3f, 0}, {0.2f, 0.28f, 0.2f});
                // One torch of each pair carries a light, which halves the light count on the
                // walls. It is moved 0.3 into the room, away from the wall and out of the flame.
                if (offset < 0.0f) AddTorchLight(torch + Vector3{0, 0.4f, 0} - out * 0.3f);
            }
            // The banner hangs 3 along, on the wall beside the opening, which ends at 1.
            Static("Banner", PrimitiveMesh::Cube, {0.55f, 0.12f, 0.16f, 1.0f},
                   wallFace + along * 3.0f + Vector3{0, 2.0f, 0}, {0.8f, 1.4f, 0.05f}, {0, yaw, 0});
            Static("Rubble", PrimitiveMesh::Cube, stone, wallFace - out * 0.5f + along * 2.6f,
                   {0.4f, 0.3f, 0.35f}, {0, 45.0f, 0});
        }
        // The two tests run through the four corners: i = 0 is (-2.5, -2.5), 1 is (2.5, -2.5), 2
        // is (-2.5, 2.5) and 3 is (2.5, 2.5).
        for (int i = 0; i < 4; ++i) {
            float sx = (i % 2 == 0) ? -2.5f : 2.5f;
            float sz = (i < 2) ? -2.5f : 2.5f;
            Vector3 at = centre + Vector3{sx, 0.0f, sz};
            Static("Pillar", PrimitiveMesh::Cylinder, stone, at + Vector3{0, 1.5f, 0},
                   {0.6f, 1.5f, 0.6f});
            Static("Base", PrimitiveMesh::Cube, dark, at + Vector3{0, 0.15f, 0},
                   {0.9f, 0.3f, 0.9f});
            Static("Capital", PrimitiveMesh::Cube, dark, at + Vector3{0, 2.9f, 0},
                   {0.9f, 0.2f, 0.9f});
        }
        // Steps of 1.1 radians end at 5.5, short of a full turn of 6.28, so the sixth crate does
        // not land on the first.
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) * 1.1f;
            Static("Crate", PrimitiveMesh::Cube, wood,
                   centre + Vector3{3.6f * std::sin(a), 0.35f, 3.6f * std::cos(a)},
                   {0.7f, 0.7f, 0.7f}, {0, 20.0f * static_cast<float>(i), 0});
        }
        for (float sx : {-1.2f, 1.2f}) {
            Vector3 at = centre + Vector3{sx, 0.0f, 0.0f};
            Static("Brazier", PrimitiveMesh::Cylinder, dark, at + Vector3{0, 0.4f, 0},
                   {0.5f, 0.4f, 0.5f});
            Static("Bowl", PrimitiveMesh::Cone, dark, at + Vector3{0, 0.95f, 0}, {0.8f, 0.3f, 0.8f},
                   {180.0f, 0, 0});
            Static("Coals", PrimitiveMesh::Sphere, {1.0f, 0.45f, 0.15f, 1.0f},
                   at + Vector3{0, 1.0f, 0}, {0.5f, 0.25f, 0.5f});
            AddTorchLight(at + Vector3{0, 1.4f, 0});
        }
    }

    // Returning before anything is created leaves the geometry the same with and without lights,
    // so the two runs differ by the cost of the lights alone.
    void AddTorchLight(Vector3 position) {
        if (!torchLights_) return;
        GameObject& o = CreateGameObject("Torch light");
        o.transform().SetPosition(position);
        Light& light = o.AddComponent<Light>(LightType::Point);
        light.color = {1.0f, 0.62f, 0.3f, 1.0f};
        light.intensity = 1.3f;
        // Wall lights sit 4.1 from the room's centre, so a range of 6 reaches well into the next
        // room and the lit areas overlap.
        light.range = 6.0f;
        light.flicker = 0.25f;
        ++pointLights_;
    }

    // No handle is kept, because the player stays put and the rest of the motion is computed
    // around the constant position.
    void BuildPlayer() {
        GameObject& player = CreateGameObject("Player");
        player.transform().SetPosition(kPlayer);
        player.AddComponent<Animator>().SetFloat("MoveZ", 4.0f);
        Shape("Body", PrimitiveMesh::Capsule, Color::cyan(), {0, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, {},
              &player.transform());
        Shape("Helm", PrimitiveMesh::Sphere, {0.75f, 0.78f, 0.82f, 1.0f}, {0, 1.6f, 0},
              {0.55f, 0.5f, 0.55f}, {}, &player.transform());
    }

    void BuildEnemies() {
        enemies_.reserve(kEnemies);
        for (int i = 0; i < kEnemies; ++i) {
            GameObject& root = CreateGameObject("Enemy");
            Animator& animator = root.AddComponent<Animator>();
            Transform* t = &root.transform();
            // Takes five values from 0 to 0.8, which give five body tints and, further down, five
            // speeds from 0.15 to 0.23.
            float hue = static_cast<float>(i % 5) / 5.0f;
            Color body{0.55f + 0.4f * hue, 0.25f, 0.3f + 0.3f * (1.0f - hue), 1.0f};
            MeshRenderer& torso = Shape("Body", PrimitiveMesh::Capsule, body, {0, 0.7f, 0},
                                        {0.6f, 0.6f, 0.6f}, {}, t);
            Shape("Head", PrimitiveMesh::Sphere, {0.8f, 0.7f, 0.6f, 1.0f}, {0, 1.35f, 0},
                  {0.4f, 0.4f, 0.4f}, {}, t);
            Shape("Arm", PrimitiveMesh::Cube, body, {-0.4f, 0.8f, 0.1f}, {0.15f, 0.5f, 0.15f}, {},
                  t);
            Shape("Arm", PrimitiveMesh::Cube, body, {0.4f, 0.8f, 0.1f}, {0.15f, 0.5f, 0.15f}, {},
                  t);
            Shape("Weapon", PrimitiveMesh::Cylinder, {0.6f, 0.6f, 0.65f, 1.0f}, {0.4f, 0.9f, 0.4f},
                  {0.05f, 0.4f, 0.05f}, {70.0f, 0, 0}, t);
            // 37 and 101 share no factor, so the remainder visits each of 0 to 100 once before
            // repeating. That scatters radii from 2.5 to 11 without a random generator: i = 1
            // gives 2.5 + 8.5 * 0.37 = 5.645.
            float radius = 2.5f + 8.5f * static_cast<float>((i * 37) % 101) / 100.0f;
            // Successive phases differ by the golden angle, about 137.5 degrees, which spreads the
            // enemies round the circle without visible spokes.
            enemies_.push_back({t, &torso, &animator, body, radius,
                                static_cast<float>(i) * 2.39996f, 0.15f + 0.1f * hue});
            if (i < kLabels) {
                // As a child of the enemy's root, the number follows it with no code of its own in
                // Move.
                GameObject& number = CreateGameObject("Damage number", t);
                number.transform().SetLocalPosition({0.0f, 2.1f, 0.0f});
                Text& label = number.AddComponent<Text>();
                // More than the three digits a label can show, so that new numbers need not grow
                // the string while allocations are being counted.
                label.text.reserve(16);
                label.fontSize = 34.0f;
                label.color = i % 7 == 0 ? Color{1.0f, 0.85f, 0.3f, 1.0f} : Color::white();
                labels_.push_back({&label, 7 + i * 13});
            }
        }
        // The labels were made without text; this fills them before the first frame.
        RenumberLabels();
    }

    // The crowd swarms an ellipse that fills the view around the player: wider than deep, and
    // reaching further ahead of the player (away from the camera) than behind.
    void MoveEnemies(float t, int frame) {
        for (size_t i = 0; i < enemies_.size(); ++i) {
            Enemy& e = enemies_[i];
            // With the largest radius, 11, an enemy swings 13.75 to either side of the player, and
            // in z from 12.85 ahead to 5.85 behind.
            float a = e.phase + t * e.speed;
            Vector3 p = kPlayer + Vector3{e.radius * 1.25f * std::sin(a), 0.0f,
                                          -3.5f + e.radius * 0.85f * std::cos(a)};
            e.root->SetPosition(p);
            Vector3 toPlayer = kPlayer - p;
            e.root->SetRotation(Quaternion::LookRotation({toPlayer.x, 0.0f, toPlayer.z}));
            // A few hit flashes every frame, as the player's attacks land.
            bool flashing = (static_cast<int>(i) + frame) % 40 < 2;
            // The colour is written for every enemy in every frame, so a flash ends by itself with
            // no record of who was hit. Two of each 40 consecutive indices are white at once,
            // about 25 enemies, and each stays white for two frames.
            e.body->material().color = flashing ? Color::white() : e.bodyColor;
            // Each enemy attacks once in 90 frames, five or six of them in any one frame. The
            // warm-up must stay at 90 frames or more for each to have attacked before measuring
            // starts.
            if ((static_cast<int>(i) + frame) % 90 == 0) e.animator->SetTrigger("Attack");
        }
    }

    void RenumberLabels() {
        char digits[16];
        for (NumberLabel& n : labels_) {
            // Keeps values within 0 to 996; 7 goes to 62, then 447, then 151. Only 164 maps to
            // itself, and no starting value 7 + 13i leads there, so each label changes every time.
            // Check this again if the constants or the label count change.
            n.value = (n.value * 7 + 13) % 997;
            // to_chars writes no terminating zero, so the length comes from the end pointer it
            // returns. Formatting on the stack needs no temporary string, which would blur the
            // allocation count.
            auto end = std::to_chars(digits, digits + sizeof digits, n.value).ptr;
            n.text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
        }
    }

    void BuildPickups() {
        pickups_.reserve(kPickups);
        for (int i = 0; i < kPickups; ++i) {
            // Steps of 0.618 of a turn, the golden ratio's fraction, spread the spheres evenly in
            // angle, while the remainder below scatters their distance from 1.5 to 13.5.
            float a = static_cast<float>(i) * 0.618f * 2.0f * Mathf::PI;
            float r = 1.5f + 12.0f * static_cast<float>((i * 53) % 97) / 96.0f;
            Color glow =
                i % 3 == 0 ? Color{0.3f, 1.0f, 0.5f, 1.0f} : Color{0.35f, 0.8f, 1.0f, 1.0f};
            MeshRenderer& r2 = Shape(
                "Pickup", PrimitiveMesh::Sphere, glow,
                kPlayer + Vector3{r * 1.3f * std::sin(a), 0.35f, -3.0f + r * 0.8f * std::cos(a)},
                {0.25f, 0.25f, 0.25f});
            pickups_.push_back(&r2.transform());
        }
    }

    // Area fields on the ground, orbiting spheres around the player and back shields.
    void BuildTranslucent() {
        // Six steps of 1.05 radians close the ring. The discs are centred at 0.03, just above the
        // floor at 0, so that the two surfaces do not coincide and flicker.
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) * 1.05f;
            Shape("Area", PrimitiveMesh::Cylinder, {1.0f, 0.4f, 0.2f, 0.3f},
                  kPlayer + Vector3{5.0f * std::sin(a), 0.03f, -3.0f + 4.0f * std::cos(a)},
                  {3.0f, 0.02f, 3.0f});
        }
        for (int i = 0; i < 16; ++i) {
            MeshRenderer& orb = Shape("Orbital", PrimitiveMesh::Sphere, {0.5f, 0.8f, 1.0f, 0.6f},
                                      kPlayer, {0.45f, 0.45f, 0.45f});
            // Four radii from 1.8 to 3.9 in turn; 16 steps of 0.39 radians make about one full
            // circle. All start at the player's position and take their places with the first
            // Move.
            orbiters_.push_back({&orb.transform(), 1.8f + static_cast<float>(i % 4) * 0.7f,
                                 static_cast<float>(i) * 0.39f, 0.9f});
        }
        // 0.785 radians is 45 degrees, the same step as the yaw, so each shield keeps the same
        // angle to the centre.
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * 0.785f;
            Shape("Back shield", PrimitiveMesh::Quad, {0.3f, 0.9f, 1.0f, 0.45f},
                  kPlayer + Vector3{1.3f * std::sin(a), 1.0f, 1.3f * std::cos(a)},
                  {1.2f, 1.4f, 1.0f}, {0, static_cast<float>(i) * 45.0f + 180.0f, 0});
        }
    }

    // The anchor is a point of the parent and the pivot a point of the widget, both as fractions
    // from 0 to 1; the position is the offset between them. Anchor (0, 1) with a negative y
    // therefore hangs below the top left corner.
    GameObject& Widget(Transform& parent, const char* name, Vector2 size, Vector2 anchor,
                       Vector2 pivot, Vector2 position) {
        GameObject& o = CreateGameObject(name, &parent);
        RectTransform& rect = o.AddComponent<RectTransform>(size);
        rect.anchor = anchor;
        rect.pivot = pivot;
        o.transform().SetLocalPosition({position.x, position.y, 0.0f});
        return o;
    }
    Text& Label(Transform& parent, const char* text, float size, Vector2 box, Vector2 anchor,
                Vector2 position) {
        // The anchor serves as the pivot too, so a label tied to a corner or edge grows inward
        // from it.
        Text& t = Widget(parent, "Label", box, anchor, anchor, position).AddComponent<Text>(text);
        t.fontSize = size;
        t.outline = true;
        return t;
    }

    // Health and experience bars, level and timer, a row of owned upgrades with stack counts,
    // a kill counter and a volume slider: the in-run HUD's kinds of widget.
    void BuildHud() {
        CreateGameObject("EventSystem").AddComponent<EventSystem>();
        GameObject& canvasObject = CreateGameObject("HUD");
        canvasObject.AddComponent<Canvas>();
        Transform& canvas = canvasObject.transform();
        GameObject& healthBack =
            Widget(canvas, "Health back", {520, 34}, {0, 0}, {0, 0.5f}, {48, 70});
        healthBack.AddComponent<Image>(Color{0.05f, 0.05f, 0.07f, 0.85f});
        // The fill is 8 smaller than its back both ways and starts 4 in, which leaves an even
        // border of 4.
        GameObject& health =
            Widget(healthBack.transform(), "Health", {512, 26}, {0, 0.5f}, {0, 0.5f}, {4, 0});
        health.AddComponent<Image>(Color{0.85f, 0.2f, 0.25f, 1.0f});
        // Move scales this transform in x. The pivot on the left edge holds that end still while
        // the right end moves.
        healthBar_ = &health.transform();
        // A child of the back and not of the fill, so the text is not squeezed as the bar shrinks.
        // The text itself is fixed and does not follow the bar.
        Label(healthBack.transform(), "86 / 120", 24.0f, {512, 30}, {0.5f, 0.5f}, {0, 0});
        GameObject& expBack = Widget(canvas, "EXP back", {1920, 20}, {0.5f, 1}, {0.5f, 1}, {0, 0});
        expBack.AddComponent<Image>(Color{0.05f, 0.05f, 0.07f, 0.85f});
        GameObject& exp =
            Widget(expBack.transform(), "EXP", {1920, 20}, {0, 0.5f}, {0, 0.5f}, {0, 0});
        exp.AddComponent<Image>(Color{0.3f, 0.85f, 1.0f, 1.0f});
        expBar_ = &exp.transform();
        Label(canvas, "<color=#5fd3ff>LV</color> 23", 40.0f, {300, 60}, {0, 1}, {170, -60});
        Label(canvas, "14:32", 52.0f, {300, 70}, {0.5f, 1}, {0, -70});
        Label(canvas, "Slain 4821", 30.0f, {300, 50}, {1, 1}, {-170, -60});
        // Static because the images below are given the sprites' addresses, which must stay valid
        // after this function returns.
        static const Sprite icon{"Icon", SpriteShape::Glyph, "\u2694", Color::white()};
        static const Sprite rounded{"Rounded", SpriteShape::Rounded, "", Color::white()};
        for (int i = 0; i < 10; ++i) {
            // Slots 60 wide at steps of 70 leave gaps of 10; the centres run from 60 to 690.
            Vector2 at{60.0f + static_cast<float>(i) * 70.0f, -200.0f};
            GameObject& frame = Widget(canvas, "Upgrade", {60, 60}, {0, 1}, {0.5f, 0.5f}, at);
            frame.AddComponent<Image>(Color{0.12f, 0.13f, 0.18f, 0.9f}, &rounded);
            Widget(frame.transform(), "Glyph", {50, 50}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0})
                .AddComponent<Image>(Color{1.0f, 0.7f, 0.3f, 1.0f}, &icon);
            if (i < 4) Label(frame.transform(), "x3", 20.0f, {40, 24}, {1, 0}, {-14, 10});
        }
        GameObject& volume = Widget(canvas, "Volume", {300, 30}, {1, 0}, {1, 0}, {-48, 48});
        volume.AddComponent<Slider>();
    }

    bool torchLights_;
    int staticRenderers_ = 0;
    int pointLights_ = 0;
    std::vector<Enemy> enemies_;
    std::vector<Transform*> pickups_;
    std::vector<Orbiter> orbiters_;
    std::vector<NumberLabel> labels_;
    // Null until BuildHud has run; Move uses both bars without a check.
    Transform* healthBar_ = nullptr;
    Transform* expBar_ = nullptr;
};

// The library may call this function several times with growing iteration counts until the minimum
// time is met. Each call opens its own window, builds the scene and warms up again.
void BM_DesktopBusyFrame(benchmark::State& state) {
    std::unique_ptr<DesktopBackend> backend = bench::OpenBenchWindow(state);
    if (!backend) return;
    BusyScene scene(state.range(0) != 0);
    scene.Build();
    float t = 0.0f;
    int frame = 0;
    auto step = [&] {
        // Simulated time advances by a fixed 1/60 however long a frame really takes, so a slow
        // machine draws the same sequence of frames as a fast one.
        t += 1.0f / 60.0f;
        scene.Move(t, ++frame);
        backend->PumpEvents();
        Engine::Get().Frame(1.0 / 60.0);
        backend->Present();
    };
    // Warm-up: buffers reach their size, the driver compiles the variants it needs and every
    // enemy's animator has learnt its attack trigger (a parameter is made on first use).
    for (int i = 0; i < 120; ++i) step();
    // ORVO_SCREENSHOT names a PNG file for a look at the measured scene.
    if (const char* path = std::getenv("ORVO_SCREENSHOT")) {
        // Draws the scene as it stands, without Move, so that t and the frame number are the same
        // for the measured loop with or without a screenshot.
        backend->PumpEvents();
        Engine::Get().Frame(1.0 / 60.0);
        backend->SaveScreenshot(path);
        backend->Present();
    }

    bench::StepTimes frameMs(1 << 16);
    // Read after the warm-up and after the sample store is made, so that neither counts towards
    // the frames.
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Frames are timed one by one because the library's own timing gives a mean, from which no
        // percentile can be had.
        auto start = std::chrono::steady_clock::now();
        step();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        frameMs.Add(took.count());
    }
    // Read before the report, whose counter names and entries allocate as well.
    uint64_t allocations = bench::AllocationCount() - before;
    frameMs.Report(state, "ms");
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // These figures describe the last frame alone, not an average. The crowd moves, so the number
    // culled or in view depends on the frame at which the run happened to stop.
    const RenderStats& drawn = backend->sceneRenderer().statsLastFrame();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["instances"] = drawn.instances;
    state.counters["culled"] = drawn.culled;
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    state.counters["static"] = scene.staticRenderers();
    state.counters["lights_in_scene"] = scene.pointLights();
    state.counters["lights_in_view"] = drawn.pointLightsInView;
    state.counters["lights_drawn"] = drawn.pointLights;
    // The handles held by the scene are not to be used from here on; its destruction at the end of
    // the function follows none of them.
    Engine::Get().Reset();
}
// Argument: point lights on the torches and braziers (1) or none (0).
BENCHMARK(BM_DesktopBusyFrame)
    ->ArgName("torch_lights")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

}  // namespace
}  // namespace orvo

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
