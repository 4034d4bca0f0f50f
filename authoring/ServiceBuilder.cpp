/*
 * Creates the game objects that carry the persistent services and fills their fields from the
 * loaded content. ServiceBuilder::Read turns a content node into a RunPanelStyle; Build takes such
 * a style, makes the services one after another and hands the style on to the menus. The audio,
 * player data and pool builders copy what they need out of ContentLibrary. The menu builder lays
 * its panels on one canvas, where a later sibling is drawn over an earlier one, and stores a
 * reference to each in UIManager.
 */
#include "authoring/ServiceBuilder.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/FrameRateCounter.h"
#include "Scripts/UI/NoticeBanner.h"
#include "Scripts/UI/RunReadoutEcho.h"
#include "authoring/ContentLibrary.h"
#include "authoring/GameContent.h"
#include "authoring/RunOverlays.h"
#include "authoring/WidgetFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace orvo {

namespace {

// Gives each effect a source of its own on a child object. The order of library.effects becomes
// the order of HardcodedSFX, so an effect keeps its index; skipping or sorting entries here would
// shift the ones after it.
void BuildAudio() {
    GameObject& o = CreateGameObject("AudioManager");
    AudioManager& audio = o.AddComponent<AudioManager>();
    const ContentLibrary& library = ContentLibrary::Get();
    // A null sound makes a source with no clip and the default volume, as the flexible source
    // needs. The lambda holds o by reference, so it must not outlive this function.
    auto source = [&o](const char* name, const ContentLibrary::Sound* sound, MixerGroup group) {
        AudioSource& s = CreateGameObject(name, &o.transform()).AddComponent<AudioSource>();
        s.output = group;
        if (sound) {
            s.clip = sound->clip;
            s.volume = sound->volume;
        }
        return Ref<AudioSource>(s);
    };
    for (const ContentLibrary::Sound& sound : library.effects) {
        audio.HardcodedSFX.push_back(source("Effect", &sound, MixerGroup::SFX));
    }
    audio.FlexibleSFX = source("Flexible", nullptr, MixerGroup::SFX);
    // Stops at the shorter of the two lists: with 3 slots and 4 tracks the fourth track gets no
    // source, and with more slots than tracks the last slots stay as they were.
    for (size_t i = 0; i < audio.MusicTracks.size() && i < library.musicTracks.size(); ++i) {
        audio.MusicTracks[i] = source("Music", &library.musicTracks[i], MixerGroup::Music);
        audio.MusicTracks[i]->loop = true;
    }
}

// Puts the player's Entity on the same object as PlayerData. The default stats go to both:
// DefaultStats holds the starting values, and the entity gets its own copy through CopyStats.
void BuildPlayerData() {
    GameObject& o = CreateGameObject("PlayerData");
    PlayerData& data = o.AddComponent<PlayerData>();
    Entity& entity = o.AddComponent<Entity>();
    entity.Type = EntityType::Player;
    const ContentLibrary& library = ContentLibrary::Get();
    data.DefaultStats = library.defaultStats;
    entity.stats.CopyStats(library.defaultStats);
    // Linked now as well as on the service's first frame: a screen built in the same frame
    // spawns a player that already needs it.
    data.PlayerEntity = Ref<Entity>(entity);
    // Emptied first, so that index i in PlayerTemplates is character i of the library.
    data.PlayerTemplates.clear();
    for (const ContentLibrary::Character& c : library.characters())
        data.PlayerTemplates.push_back(c.templ);
    data.allUpgrades = library.upgrades();
    data.obtainableUpgrades = library.offered();
}

void BuildPool() {
    GameObject& o = CreateGameObject("ObjectPool");
    ObjectPool& pool = o.AddComponent<ObjectPool>();
    for (const ContentLibrary::PoolEntry& e : ContentLibrary::Get().pool()) {
        // The two lists run in parallel: entry i of amountToBuffer is the count for entry i of
        // objects, so they must grow together.
        pool.objects.push_back(e.templ);
        pool.amountToBuffer.push_back(e.count);
    }
}

// A dimmed full-screen overlay with a title and a line under it.
GameObject& Overlay(GameObject& canvas, const char* name, const std::string& title,
                    const std::string& hint, const RunPanelStyle& style) {
    // Both labels are placed from the centre, the title 340 up and the hint 250 up. Only the text
    // scales with the style: a titleSize of 96 gives a hint of about 34.6.
    GameObject& panel = WidgetFactory::Stretched(canvas, name);
    panel.AddComponent<Image>(style.dimColor);
    float size = style.titleSize;
    WidgetFactory::Label(panel, "Title", {{1600, 140}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 340}}, title,
                         size);
    WidgetFactory::Label(panel, "Hint", {{1600, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}}, hint,
                         size * 0.36f);
    // Every overlay starts hidden; the caller keeps the returned panel to link it in UIManager.
    panel.SetActive(false);
    return panel;
}

// Dimmed copies of the timer and the damage per second, shown while the gameplay panel is not.
void ReadoutEcho(GameObject& canvas, const Text& timer, const Text& dps) {
    constexpr float kDim = 0.55f;
    GameObject& root = WidgetFactory::Stretched(canvas, "ReadoutEcho");
    // The component sits on the canvas and not on the root it is given, so hiding the root leaves
    // the component's own object active.
    RunReadoutEcho& echo = canvas.AddComponent<RunReadoutEcho>();
    echo.Root = Ref<GameObject>(root);
    // Takes the place, text and look of the original as they are at this moment, so the original
    // must be finished before the copy is made. Its object must have a RectTransform, because the
    // result of GetComponent is dereferenced unchecked. The copy lands on the same spot because
    // its root is stretched over the canvas like the gameplay panel.
    auto copy = [&root](const Text& of) -> Text& {
        const RectTransform& rt = *of.gameObject().GetComponent<RectTransform>();
        Vector3 at = of.gameObject().transform().localPosition();
        Text& t = WidgetFactory::Label(root, of.gameObject().name,
                                       {rt.size, rt.anchor, rt.pivot, {at.x, at.y}}, of.text,
                                       of.fontSize, of.alignment);
        t.color = of.color;
        // Scales the alpha instead of setting it, so a colour that is already translucent stays in
        // proportion: 1.0 becomes 0.55 and 0.5 becomes 0.275.
        t.color.a *= kDim;
        t.outline = of.outline;
        return t;
    };
    echo.Timer = Ref<Text>(copy(timer));
    echo.DPS = Ref<Text>(copy(dps));
    root.SetActive(false);
}

// Works from back to front: the gameplay panel, its echo, the overlays, then the small labels and
// the notice. Moving a block changes what covers what.
void BuildMenus(const RunPanelStyle& style) {
    GameObject& o = CreateGameObject("UIManager");
    UIManager& ui = o.AddComponent<UIManager>();
    ui.eventSystem = Ref<EventSystem>(o.AddComponent<EventSystem>());
    GameObject& canvas = WidgetFactory::Canvas("RunCanvas", 10);
    canvas.transform().SetParent(&o.transform());

    GameObject& gameplay = WidgetFactory::Stretched(canvas, "GameplayPanel");
    float timerSize = style.timerSize;
    Color textColor = style.textColor;
    // The whole top group hangs on this one value. With the default of -42 the timer sits at -42,
    // the damage readout at -50, the loop counter at -114 and the boss panel at -160.
    const float top = style.timerY;
    Text& timer = WidgetFactory::Label(
        gameplay, "Timer", {{400, 70}, {0.5f, 1}, {0.5f, 1}, {0, top}}, "00:00", timerSize);
    timer.outline = true;
    timer.color = textColor;
    ui.timerText = Ref<Text>(timer);
    Text& loops = WidgetFactory::Label(
        gameplay, "Loops", {{400, 40}, {0.5f, 1}, {0.5f, 1}, {0, top - 72}}, "", timerSize * 0.5f);
    loops.outline = true;
    ui.loopText = Ref<Text>(loops);
    Text& dps = WidgetFactory::Label(gameplay, "DPS", {{360, 44}, {1, 1}, {1, 1}, {-40, top - 8}},
                                     "DPS: 0", timerSize * 0.55f, TextAlignment::Right);
    dps.outline = true;
    ui.dpsText = Ref<Text>(dps);

    // The frame is 8 units larger than the bar each way, so a bar of 900 x 26 gets a frame of 908
    // x 34 and a border of 4 on each side.
    Vector2 barSize = style.bossBar;
    Image& bossFrame =
        WidgetFactory::Panel(gameplay, "BossPanel",
                             {{barSize.x + 8, barSize.y + 8}, {0.5f, 1}, {0.5f, 1}, {0, top - 118}},
                             Color{0.04f, 0.04f, 0.06f, 0.85f});
    // Anchor and pivot are both at the left middle, so a change of the bar's width or horizontal
    // scale moves its right end only.
    GameObject& bossBar = WidgetFactory::Widget(bossFrame.gameObject(), "BossHealthBar",
                                                {barSize, {0, 0.5f}, {0, 0.5f}, {4, 0}});
    bossBar.AddComponent<Image>(style.bossBarColor);
    // The boss panel has a switch of its own: showing the gameplay panel later does not show it.
    bossFrame.gameObject().SetActive(false);
    ui.BossPanel = Ref<GameObject>(bossFrame.gameObject());
    ui.BossHealthBar = Ref<GameObject>(bossBar);
    gameplay.SetActive(false);
    ui.GameplayPanel = Ref<GameObject>(gameplay);
    // Drawn before the overlays, so that their dim lies over it.
    ReadoutEcho(canvas, timer, dps);

    ui.GameOverPanel =
        Ref<GameObject>(Overlay(canvas, "GameOverPanel", "YOU DIED", "The run is over.", style));
    GameObject& pause =
        Overlay(canvas, "PauseMenuPanel", "PAUSED", "Esc or Start to resume", style);
    ui.PauseMenuPanel = Ref<GameObject>(pause);
    ui.PauseMenuAnimator = Ref<Animator>(pause.AddComponent<Animator>());
    GameObject& options = Overlay(canvas, "OptionsPanel", "OPTIONS", "", style);
    ui.OptionsPanel = Ref<GameObject>(options);
    ui.OptionsMenuAnimator = Ref<Animator>(options.AddComponent<Animator>());
    ui.VictoryPanel =
        Ref<GameObject>(Overlay(canvas, "VictoryPanel", "VICTORY", "The boss has fallen.", style));
    Text& saving = WidgetFactory::Label(canvas, "Saving", {{300, 40}, {1, 0}, {1, 0}, {-30, 24}},
                                        "Saving...", 28.0f, TextAlignment::Right);
    saving.gameObject().SetActive(false);
    ui.Saving = Ref<GameObject>(saving.gameObject());
    // At the top, above every screen's own buttons, on a dim band of its own.
    GameObject& notice =
        WidgetFactory::Widget(canvas, "Notice", {{1700, 100}, {0.5f, 1}, {0.5f, 1}, {0, -8}});
    Image& band = WidgetFactory::Panel(notice, "NoticePanel",
                                       {{1700, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
                                       Color{0.05f, 0.04f, 0.02f, 0.88f});
    Text& noticeText =
        WidgetFactory::Label(band.gameObject(), "NoticeText",
                             {{1660, 96}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}}, "", 30.0f);
    noticeText.color = Color{1.0f, 0.82f, 0.35f, 1.0f};
    // The banner sits on the outer object and gets the band as its panel, so hiding the band does
    // not switch off the banner's own object.
    NoticeBanner& banner = notice.AddComponent<NoticeBanner>();
    banner.label = Ref<Text>(noticeText);
    banner.panel = Ref<GameObject>(band.gameObject());
    // Hidden until a notice comes (the banner woke before it knew its panel), and never in the
    // way of a click on what it lies over.
    band.raycastTarget = false;
    band.gameObject().SetActive(false);
    Text& rate = WidgetFactory::Label(canvas, "FrameRate", {{100, 30}, {0, 0}, {0, 0}, {8, 6}}, "",
                                      20.0f, TextAlignment::Left);
    rate.outline = true;
    canvas.AddComponent<FrameRateCounter>().Label = Ref<Text>(rate);
    // Comes last, so that it is handed a canvas and a UIManager that already hold the panels
    // above.
    RunOverlays::Build(canvas, ui, style, GameContent::screens());
}

}  // namespace

// The struct's own initial values serve as the fallbacks, so the defaults live in one place. The
// upper limit of 0 for timerY keeps the timer's top edge from going above the screen.
RunPanelStyle ServiceBuilder::Read(const ContentNode& p) {
    p.ExpectOnly(
        {"dimColor", "titleSize", "timerSize", "timerY", "bossBar", "bossBarColor", "textColor"});
    RunPanelStyle s;
    s.dimColor = p.ColorValue("dimColor", s.dimColor);
    s.titleSize = p.Float("titleSize", s.titleSize, 8.0f, 400.0f);
    s.timerSize = p.Float("timerSize", s.timerSize, 8.0f, 400.0f);
    s.timerY = p.Float("timerY", s.timerY, -500.0f, 0.0f);
    s.bossBar = p.Vector2Value("bossBar", s.bossBar);
    s.bossBarColor = p.ColorValue("bossBarColor", s.bossBarColor);
    s.textColor = p.ColorValue("textColor", s.textColor);
    return s;
}

// A second call would make a second set of all these objects, as nothing here looks for existing
// ones.
void ServiceBuilder::Build(const RunPanelStyle& panels) {
    GameObject& services = CreateGameObject("Services");
    services.AddComponent<FileManager>();
    services.AddComponent<SettingsManager>();
    GameObject& run = CreateGameObject("GameManager");
    GameManager& game = run.AddComponent<GameManager>();
    game.input = Ref<PlayerInput>(run.AddComponent<PlayerInput>());
    BuildAudio();
    BuildPlayerData();
    BuildPool();
    BuildMenus(panels);
}

}  // namespace orvo
