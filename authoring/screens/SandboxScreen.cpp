/*
 * Turns the sandbox's content into a playable practice arena in two stages: Read checks the
 * content nodes and fills a SandboxLayout, and Build makes scene objects from that layout. Build's
 * order matters. The pool is filled first, the player is spawned before the camera is placed
 * relative to it, and SandboxControls receives its upgrades before the list that shows them is
 * built. Singletons fetched through instance() are tested for null, so a missing one skips its
 * step.
 */
#include "authoring/screens/SandboxScreen.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Misc/CameraFollowPlayer.h"
#include "Scripts/Player/SpawnPlayer.h"
#include "Scripts/SandboxControls.h"
#include "Scripts/SandboxTarget.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/EntityStatsContent.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace orvo {

namespace {

SandboxLayout::Block ReadBlock(const ContentNode& n) {
    n.ExpectOnly({"position", "size", "color"});
    SandboxLayout::Block b{n.Vector3Value("position"), n.Vector3Value("size"),
                           n.ColorValue("color", Color{0.42f, 0.44f, 0.5f, 1})};
    // The size later becomes the block's scale, where a zero side would flatten it and a negative
    // one would mirror it.
    if (b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0)
        n.Fail("size", "every side must be above 0");
    return b;
}

SandboxLayout::Target ReadTarget(const ContentNode& n) {
    n.ExpectOnly({"position", "stats", "parts", "radius", "height"});
    SandboxLayout::Target t;
    t.position = n.Vector3Value("position");
    t.stats = ReadEntityStats(n.Object("stats", true));
    t.parts = PrimitiveModel::Read(n, "parts");
    // The struct's own default is the fallback, so leaving the key out keeps it; 0.05 is the lower
    // bound.
    t.radius = n.Float("radius", t.radius, 0.05f);
    t.height = n.Float("height", t.height, 0.1f);
    return t;
}

GameObject& BuildBlock(const char* name, Vector3 position, Vector3 size, Color color, int layer) {
    GameObject& o = CreateGameObject(name);
    o.layer = layer;
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(size);
    o.AddComponent<BoxCollider>();
    o.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, color);
    return o;
}

void BuildTarget(const SandboxLayout::Target& t, int index) {
    GameObject& o = CreateGameObject("Target " + std::to_string(index + 1));
    o.transform().SetPosition(t.position);
    Entity& entity = o.AddComponent<Entity>();
    entity.Type = EntityType::Enemy;
    entity.stats = t.stats;
    PrimitiveModel::Build(o, t.parts);
    CapsuleCollider& body = o.AddComponent<CapsuleCollider>();  // solid: the player walks round it
    // The target's origin is its foot, so the centre is raised by half the height: a height of 2
    // puts it at 1 and the capsule spans 0 to 2.
    body.center = {0, t.height * 0.5f, 0};
    body.radius = t.radius;
    body.height = t.height;
    CapsuleCollider& hurt = o.AddComponent<CapsuleCollider>();  // meets the player's hitboxes
    hurt.isTrigger = true;
    hurt.center = body.center;
    // The trigger shares the body's centre but reaches beyond the solid capsule on every side. A
    // radius of 0.5 becomes 0.55, and a height of 2 becomes 2.1, which is 0.05 more at each end.
    hurt.radius = t.radius * 1.1f;
    hurt.height = t.height * 1.05f;
    SandboxTarget& target = o.AddComponent<SandboxTarget>();
    GameObject& label = CreateGameObject("HP", &o.transform());
    label.transform().SetLocalPosition({0, t.height + 0.6f, 0});
    Text& text = label.AddComponent<Text>();
    text.fontSize = 30.0f;
    text.outline = true;
    target.label = Ref<Text>(text);
}

void BuildHelp(const SandboxLayout& l) {
    GameObject& canvas = WidgetFactory::Canvas("SandboxHelp", -2);
    Text& help = WidgetFactory::Label(canvas, "Help", {{900, 200}, {1, 0}, {1, 0}, {-30, 110}},
                                      l.help, 24.0f, TextAlignment::Right);
    // Keeps the last line at the foot of the box, 110 units above the canvas's lower edge, so
    // longer text grows upwards.
    help.verticalAlignment = VerticalAlignment::Bottom;
    help.outline = true;
}

// A scrolling list of every upgrade of the catalogue; a click grants it to the player.
void BuildUpgradeList(SandboxControls& controls) {
    // The step from one row to the next, not the row's own height: each row is 6 less, so 40 units
    // high with a gap of 6.
    constexpr float kRow = 46.0f;
    constexpr float kWidth = 380.0f;
    GameObject& canvas = WidgetFactory::Canvas("SandboxUpgrades", -1);
    WidgetFactory::Label(canvas, "Caption", {{kWidth, 40}, {0, 1}, {0, 1}, {30, -90}},
                         "Grant an upgrade", 26.0f, TextAlignment::Left)
        .outline = true;
    // The frame is 404 wide. The view covers 6 to 386 and the scrollbar 386 to 400, so the two
    // meet without overlapping.
    Image& frame =
        WidgetFactory::Panel(canvas, "List", {{kWidth + 24, 612}, {0, 1}, {0, 1}, {24, -130}},
                             Color{0.05f, 0.06f, 0.09f, 0.7f}, WidgetFactory::Rounded());
    GameObject& view = WidgetFactory::Widget(frame.gameObject(), "View",
                                             {{kWidth, 600}, {0, 0.5f}, {0, 0.5f}, {6, 0}});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    const auto& upgrades = controls.grantable;
    // The content is as tall as all rows together: 20 upgrades give 920, of which the 600-high
    // view leaves 320 to scroll. An empty list gives 0 and no rows.
    float height = kRow * static_cast<float>(upgrades.size());
    GameObject& content =
        WidgetFactory::Widget(view, "Content", {{kWidth - 20, height}, {0, 1}, {0, 1}, {}});
    scroll.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
    GameObject& bar = WidgetFactory::Widget(frame.gameObject(), "Scrollbar",
                                            {{14, 600}, {1, 0.5f}, {1, 0.5f}, {-4, 0}});
    bar.AddComponent<Image>(Color{0.2f, 0.22f, 0.3f, 0.9f});
    scroll.verticalScrollbar = Ref<Scrollbar>(bar.AddComponent<Scrollbar>());
    Ref<SandboxControls> owner(controls);
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const Upgrade* u = upgrades[i];
        GameObject& row = WidgetFactory::Widget(
            content, "Grant",
            {{kWidth - 24, kRow - 6}, {0, 1}, {0, 1}, {2, -3 - kRow * static_cast<float>(i)}});
        row.AddComponent<Image>(Color{0.16f, 0.2f, 0.3f, 1}, WidgetFactory::Rounded());
        // The listener keeps the upgrade's pointer, not the index, so the Upgrade must live as
        // long as the button. The controls are looked up at the click, which does nothing once
        // they are gone.
        row.AddComponent<Button>().onClick.AddListener([owner, u](const OperationArg&) {
            if (SandboxControls* c = owner.get()) c->Grant(*u);
        });
        Image& icon = WidgetFactory::Panel(row, "Icon", {{34, 34}, {0, 0.5f}, {0, 0.5f}, {6, 0}},
                                           Color::white(), u->UpgradeIcon);
        // Lets a click on the icon through to the row's button behind it.
        icon.raycastTarget = false;
        WidgetFactory::Label(row, "Name", {{kWidth - 80, kRow - 6}, {0, 0.5f}, {0, 0.5f}, {48, 0}},
                             u->UpgradeName, 22.0f, TextAlignment::Left);
    }
}

// The pool builds itself only for "Gameplay"; the sandbox fills it the same way, silently.
void FillPool() {
    ObjectPool* pool = ObjectPool::instance();
    if (!pool) return;
    AudioManager* audio = AudioManager::instance();
    if (audio) audio->DisableSoundPlaying = true;
    pool->CreatePool();
    if (audio) audio->DisableSoundPlaying = false;
}

}  // namespace

SandboxLayout SandboxScreen::Read(const ContentNode& s, const ContentNode& hud) {
    s.ExpectOnly({"floor", "walls", "targets", "camera", "light", "help"});
    SandboxLayout l;
    ContentNode floor = s.Object("floor");
    floor.ExpectOnly({"size", "color"});
    l.floorSize = floor.Vector2Value("size", l.floorSize);
    l.floorColor = floor.ColorValue("color", l.floorColor);
    for (const ContentNode& w : s.Array("walls")) l.walls.push_back(ReadBlock(w));
    for (const ContentNode& t : s.Array("targets")) l.targets.push_back(ReadTarget(t));
    ContentNode cam = s.Object("camera");
    cam.ExpectOnly({"offset", "rotation", "fieldOfView"});
    l.cameraOffset = cam.Vector3Value("offset");
    l.cameraRotation = cam.Vector3Value("rotation");
    l.fieldOfView = cam.Float("fieldOfView", l.fieldOfView, 10.0f, 120.0f);
    ContentNode light = s.Object("light");
    light.ExpectOnly({"rotation", "intensity"});
    l.lightRotation = light.Vector3Value("rotation");
    l.lightIntensity = light.Float("intensity", 1.0f, 0.0f, 4.0f);
    l.help = s.String("help", std::string(), true);
    l.hud = HudBuilder::Read(hud);
    return l;
}

void SandboxScreen::Build(const SandboxLayout& l) {
    FillPool();
    // The floor is 1 thick and centred at -0.5, so its top lies at y = 0. The two values of
    // floorSize spread along x and z. Only the floor goes on the mouse raycast layer; the walls
    // stay on the default one.
    BuildBlock("Floor", {0, -0.5f, 0}, {l.floorSize.x, 1.0f, l.floorSize.y}, l.floorColor,
               Layers::kMouseRaycast)
        .AddComponent<NavMeshWalkable>();  // F6's enemies walk on it
    for (const SandboxLayout::Block& w : l.walls)
        BuildBlock("Wall", w.position, w.size, w.color, Layers::kDefault);
    for (size_t i = 0; i < l.targets.size(); ++i) BuildTarget(l.targets[i], static_cast<int>(i));

    GameObject& sun = CreateGameObject("Sun");
    sun.AddComponent<Light>().intensity = l.lightIntensity;
    sun.transform().SetEulerAngles(l.lightRotation);

    CreateGameObject("SpawnPlayer").AddComponent<SpawnPlayer>();
    // Read right after SpawnPlayer is added, so the player has to be registered by then; otherwise
    // the camera is placed around the world origin.
    PlayerData* data = PlayerData::instance();
    GameObject* player = data ? data->PlayerObject.get() : nullptr;
    Vector3 origin = player ? player->transform().position() : Vector3{};
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    // The offset is added along the world axes and is not turned by the camera's rotation: a
    // player at (2, 0, 3) with offset (0, 10, -6) gives (2, 10, -3).
    camera.transform().SetPosition(origin + l.cameraOffset);
    camera.transform().SetEulerAngles(l.cameraRotation);
    camera.AddComponent<Camera>().fieldOfView = l.fieldOfView;
    camera.AddComponent<CameraFollowPlayer>();

    HudBuilder::Build(l.hud);
    BuildHelp(l);
    SandboxControls& controls = CreateGameObject("SandboxControls").AddComponent<SandboxControls>();
    // BuildUpgradeList reads this once and makes one row per entry, so upgrades put in later get
    // no row.
    controls.grantable = ContentLibrary::Get().upgrades();
    const ContentLibrary::SpawnTable& table = ContentLibrary::Get().spawnTable;
    controls.spawnTable = table.EnemyTypes;
    controls.spawnBoss = table.BossEnemy;
    controls.spawnRate = table.StartRate;
    BuildUpgradeList(controls);
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::GAMEPLAY;
}

}  // namespace orvo
