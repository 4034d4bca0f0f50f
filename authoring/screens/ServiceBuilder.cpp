/*
 * Creates the long-lived manager objects and the run's user interface, and connects them to loaded
 * content. Read comes first: it checks the panel settings and returns them as a RunPanelStyle,
 * which Build then passes to the menus. Build gives each manager its object and components in a
 * fixed order, with sounds, characters, upgrades and pool entries drawn from ContentLibrary and
 * the texts from GameContent, so both must be loaded by then. The menu part keeps its widgets
 * within reach by storing references in UIManager, and it leaves the panels hidden until something
 * shows them.
 */
#include "authoring/screens/ServiceBuilder.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/FrameRateCounter.h"
#include "Scripts/UI/MenuScaleFit.h"
#include "Scripts/UI/NoticeBanner.h"
#include "Scripts/UI/RunReadoutEcho.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/RunOverlays.h"
#include "authoring/screens/WidgetFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace orvo {

namespace {

// The notice's text keeps this much inside its band.
constexpr Vector2 kNoticeTextInset{40, 4};

// A box on the reference canvas: at least `least`, at most the canvas.
Vector2 Box(const ContentNode& p, std::string_view key, Vector2 least) {
    // Both limits are inclusive: with a least size of {100, 20}, a box of {100, 20} passes and
    // {100, 19} fails. One bad axis is enough to refuse it.
    Vector2 box = p.Vector2Value(key);
    if (box.x < least.x || box.y < least.y || box.x > 1920 || box.y > 1080) {
        p.Fail(key, "must be between [" + std::to_string(static_cast<int>(least.x)) + ", " +
                        std::to_string(static_cast<int>(least.y)) + "] and [1920, 1080]");
    }
    return box;
}

void BuildAudio() {
    GameObject& o = CreateGameObject("AudioManager");
    AudioManager& audio = o.AddComponent<AudioManager>();
    const ContentLibrary& library = ContentLibrary::Get();
    // Makes one child object per source, so the sources belong to the AudioManager's object.
    // Without a sound, clip and volume stay at the component's defaults.
    auto source = [&o](const char* name, const ContentLibrary::Sound* sound, MixerGroup group) {
        AudioSource& s = CreateGameObject(name, &o.transform()).AddComponent<AudioSource>();
        s.output = group;
        if (sound) {
            s.clip = sound->clip;
            s.volume = sound->volume;
        }
        return Ref<AudioSource>(s);
    };
    // Pushed in the library's order, so an index into `effects` is also the index into
    // HardcodedSFX. The objects share the name "Effect", which makes the position the only way to
    // tell them apart.
    for (const ContentLibrary::Sound& sound : library.effects) {
        audio.HardcodedSFX.push_back(source("Effect", &sound, MixerGroup::SFX));
    }
    // One source has no clip of its own, for sounds that are not in the fixed list.
    audio.FlexibleSFX = source("Flexible", nullptr, MixerGroup::SFX);
    // Stops at the shorter of the two lists: with 5 slots and 3 tracks the last 2 slots stay as
    // they were, and tracks beyond the slots are not used.
    for (size_t i = 0; i < audio.MusicTracks.size() && i < library.musicTracks.size(); ++i) {
        audio.MusicTracks[i] = source("Music", &library.musicTracks[i], MixerGroup::Music);
        audio.MusicTracks[i]->loop = true;
    }
}

void BuildPlayerData() {
    GameObject& o = CreateGameObject("PlayerData");
    PlayerData& data = o.AddComponent<PlayerData>();
    Entity& entity = o.AddComponent<Entity>();
    entity.Type = EntityType::Player;
    const ContentLibrary& library = ContentLibrary::Get();
    data.DefaultStats = library.defaultStats;
    // The entity starts with the same numbers as DefaultStats, so the two agree until something
    // changes one of them.
    entity.stats.CopyStats(library.defaultStats);
    // Linked now as well as on the service's first frame: a screen built in the same frame
    // spawns a player that already needs it.
    data.PlayerEntity = Ref<Entity>(entity);
    // Cleared first so that the list holds just the content's characters, in the library's order,
    // and a position in one is a position in the other.
    data.PlayerTemplates.clear();
    for (const ContentLibrary::Character& c : library.characters())
        data.PlayerTemplates.push_back(c.templ);
    data.allUpgrades = library.upgrades();
    data.obtainableUpgrades = library.offered();
}

void BuildPool() {
    GameObject& o = CreateGameObject("ObjectPool");
    ObjectPool& pool = o.AddComponent<ObjectPool>();
    // The two lists run in parallel and must grow together: a third entry with a count of 20
    // becomes objects[2] and amountToBuffer[2] = 20.
    for (const ContentLibrary::PoolEntry& e : ContentLibrary::Get().pool()) {
        pool.objects.push_back(e.templ);
        pool.amountToBuffer.push_back(e.count);
    }
}

// A dimmed full-screen overlay with a title and a line under it.
GameObject& Overlay(GameObject& canvas, const char* name, const std::string& title,
                    const std::string& hint, const RunPanelStyle& style) {
    GameObject& panel = WidgetFactory::Stretched(canvas, name);
    panel.AddComponent<Image>(style.dimColor);
    float size = style.titleSize;
    WidgetFactory::Label(
        panel, "Title",
        {style.overlayTitleBox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, style.overlayTitleY}}, title, size);
    // The hint's size follows the title's: a title of 96 with a scale of 0.4 gives 38.4.
    WidgetFactory::Label(
        panel, "Hint", {style.overlayHintBox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, style.overlayHintY}},
        hint, size * style.overlayHintScale);
    // Hiding the panel hides its title and hint with it, so showing an overlay later takes a
    // single SetActive on the returned object.
    panel.SetActive(false);
    return panel;
}

// Dimmed copies of the timer and the damage per second, shown while the gameplay panel is not.
void ReadoutEcho(GameObject& canvas, const Text& timer, const Text& dps) {
    constexpr float kDim = 0.55f;
    GameObject& root = WidgetFactory::Stretched(canvas, "ReadoutEcho");
    // The component goes on the canvas and not on the root, because the root is switched off below
    // while the canvas stays active.
    RunReadoutEcho& echo = canvas.AddComponent<RunReadoutEcho>();
    echo.Root = Ref<GameObject>(root);
    // Takes placement, text, outline and colour as they are at this moment, so the originals must
    // be fully set up before the call. Both parents are stretched over the same canvas, which puts
    // each copy exactly where its original lies.
    auto copy = [&root](const Text& of) -> Text& {
        const RectTransform& rt = *of.gameObject().GetComponent<RectTransform>();
        Vector3 at = of.gameObject().transform().localPosition();
        Text& t = WidgetFactory::Label(root, of.gameObject().name,
                                       {rt.size, rt.anchor, rt.pivot, {at.x, at.y}}, of.text,
                                       of.fontSize, of.alignment);
        t.color = of.color;
        // Scales the original's alpha instead of replacing it: 1 becomes 0.55 and 0.8 becomes
        // 0.44.
        t.color.a *= kDim;
        t.outline = of.outline;
        return t;
    };
    echo.Timer = Ref<Text>(copy(timer));
    echo.DPS = Ref<Text>(copy(dps));
    root.SetActive(false);
}

void BuildMenus(const RunPanelStyle& style, const ScreenTexts& texts) {
    GameObject& o = CreateGameObject("UIManager");
    UIManager& ui = o.AddComponent<UIManager>();
    ui.eventSystem = Ref<EventSystem>(o.AddComponent<EventSystem>());
    // A sorting order of 10 keeps the run's panels over the menu screens, which
    // ScreenLayout::Screen builds at 0 unless told otherwise.
    GameObject& canvas = WidgetFactory::Canvas("RunCanvas", 10);
    canvas.AddComponent<MenuScaleFit>();
    // As a child of the UIManager's object, the canvas lives and goes with the service that holds
    // references into it.
    canvas.transform().SetParent(&o.transform());

    GameObject& gameplay = WidgetFactory::Stretched(canvas, "GameplayPanel");
    float timerSize = style.timerSize;
    Color textColor = style.textColor;
    // The shared reference height for the readouts. It is zero or negative, and each distance
    // below is subtracted: a top of -42 and a `loopsBelow` of 60 place the loop counter at -102.
    const float top = style.timerY;
    Text& timer = WidgetFactory::Label(
        gameplay, "Timer", {style.timerBox, {0.5f, 1}, {0.5f, 1}, {0, top}}, "00:00", timerSize);
    timer.outline = true;
    timer.color = textColor;
    ui.timerText = Ref<Text>(timer);
    Text& loops = WidgetFactory::Label(
        gameplay, "Loops", {style.loopsBox, {0.5f, 1}, {0.5f, 1}, {0, top - style.loopsBelow}}, "",
        timerSize * style.loopsScale);
    loops.outline = true;
    ui.loopText = Ref<Text>(loops);
    // Anchored to the right edge, hence the negated inset. `dpsBelow` may be negative: -20 with a
    // top of -42 gives -22, above the timer's top edge.
    Text& dps = WidgetFactory::Label(
        gameplay, "DPS", {style.dpsBox, {1, 1}, {1, 1}, {-style.dpsInset, top - style.dpsBelow}},
        "DPS: 0", timerSize * style.dpsScale, TextAlignment::Right);
    dps.outline = true;
    ui.dpsText = Ref<Text>(dps);

    Vector2 barSize = style.bossBar;
    const float border = style.bossFrameBorder;
    // The border is the total added to each dimension, so half of it shows on each side: a 900 by
    // 26 bar with a border of 6 gets a 906 by 32 frame.
    Image& bossFrame = WidgetFactory::Panel(gameplay, "BossPanel",
                                            {{barSize.x + border, barSize.y + border},
                                             {0.5f, 1},
                                             {0.5f, 1},
                                             {0, top - style.bossBelow}},
                                            style.bossFrameColor);
    // Starts half a border in from the frame's left edge. The pivot on the left keeps that end in
    // place when the bar's width is scaled.
    GameObject& bossBar = WidgetFactory::Widget(bossFrame.gameObject(), "BossHealthBar",
                                                {barSize, {0, 0.5f}, {0, 0.5f}, {border / 2, 0}});
    bossBar.AddComponent<Image>(style.bossBarColor);
    // Hidden separately from the gameplay panel around it, so showing that panel does not bring up
    // a boss bar as well.
    bossFrame.gameObject().SetActive(false);
    ui.BossPanel = Ref<GameObject>(bossFrame.gameObject());
    ui.BossHealthBar = Ref<GameObject>(bossBar);
    gameplay.SetActive(false);
    ui.GameplayPanel = Ref<GameObject>(gameplay);
    // Drawn before the overlays, so that their dim lies over it.
    ReadoutEcho(canvas, timer, dps);

    ui.GameOverPanel = Ref<GameObject>(
        Overlay(canvas, "GameOverPanel", texts.Text("youDied"), texts.Text("runOver"), style));
    GameObject& pause =
        Overlay(canvas, "PauseMenuPanel", texts.Text("paused"), texts.Text("pauseHint"), style);
    ui.PauseMenuPanel = Ref<GameObject>(pause);
    ui.PauseMenuAnimator = Ref<Animator>(pause.AddComponent<Animator>());
    // The empty hint still creates a label; it just has nothing to show.
    GameObject& options = Overlay(canvas, "OptionsPanel", texts.Text("optionsHeading"), "", style);
    ui.OptionsPanel = Ref<GameObject>(options);
    ui.OptionsMenuAnimator = Ref<Animator>(options.AddComponent<Animator>());
    ui.VictoryPanel = Ref<GameObject>(
        Overlay(canvas, "VictoryPanel", texts.Text("victory"), texts.Text("victoryHint"), style));
    Text& saving = WidgetFactory::Label(
        canvas, "Saving", {style.savingBox, {1, 0}, {1, 0}, style.savingOffset},
        texts.Text("saving"), style.savingSize, TextAlignment::Right);
    saving.gameObject().SetActive(false);
    ui.Saving = Ref<GameObject>(saving.gameObject());
    // At the top, above every screen's own buttons, on a dim band of its own.
    GameObject& notice = WidgetFactory::Widget(
        canvas, "Notice", {style.noticeBox, {0.5f, 1}, {0.5f, 1}, {0, style.noticeY}});
    Image& band = WidgetFactory::Panel(notice, "NoticePanel",
                                       {style.noticeBox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
                                       style.noticeColor);
    // The inset is taken off the whole box, so 40 and 4 leave 20 free on the left and right and 2
    // above and below the centred text.
    Text& noticeText = WidgetFactory::Label(
        band.gameObject(), "NoticeText",
        {style.noticeBox - kNoticeTextInset, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}}, "",
        style.noticeTextSize);
    noticeText.color = style.noticeTextColor;
    // The banner sits on the outer widget, which stays active, and controls the band inside it,
    // which is what gets hidden.
    NoticeBanner& banner = notice.AddComponent<NoticeBanner>();
    banner.label = Ref<Text>(noticeText);
    banner.panel = Ref<GameObject>(band.gameObject());
    // Hidden until a notice comes (the banner woke before it knew its panel), and never in the
    // way of a click on what it lies over.
    band.raycastTarget = false;
    band.gameObject().SetActive(false);
    Text& rate = WidgetFactory::Label(canvas, "FrameRate",
                                      {style.frameRateBox, {0, 0}, {0, 0}, style.frameRateOffset},
                                      "", style.frameRateSize, TextAlignment::Left);
    rate.outline = true;
    canvas.AddComponent<FrameRateCounter>().Label = Ref<Text>(rate);
    // Comes last because it is handed the canvas and a UIManager whose references are already
    // filled in.
    RunOverlays::Build(canvas, ui, style, texts);
}

}  // namespace

RunPanelStyle ServiceBuilder::Read(const ContentNode& p) {
    // These names match the keys read below one for one. A new setting has to be added in both
    // places.
    p.ExpectOnly({"dimColor",        "titleSize",       "timerSize",      "timerY",
                  "bossBar",         "bossBarColor",    "textColor",      "overlayTitleBox",
                  "overlayTitleY",   "overlayHintBox",  "overlayHintY",   "overlayHintScale",
                  "savingBox",       "savingOffset",    "savingSize",     "noticeBox",
                  "noticeY",         "noticeTextSize",  "noticeColor",    "noticeTextColor",
                  "timerBox",        "loopsBox",        "loopsBelow",     "loopsScale",
                  "dpsBox",          "dpsInset",        "dpsBelow",       "dpsScale",
                  "bossBelow",       "bossFrameBorder", "bossFrameColor", "frameRateBox",
                  "frameRateOffset", "frameRateSize"});
    RunPanelStyle s;
    // The first seven settings pass the struct's own value as the fallback for a key that is left
    // out.
    s.dimColor = p.ColorValue("dimColor", s.dimColor);
    s.titleSize = p.Float("titleSize", s.titleSize, 8.0f, 400.0f);
    s.timerSize = p.Float("timerSize", s.timerSize, 8.0f, 400.0f);
    s.timerY = p.Float("timerY", s.timerY, -500.0f, 0.0f);
    s.bossBar = p.Vector2Value("bossBar", s.bossBar);
    s.bossBarColor = p.ColorValue("bossBarColor", s.bossBarColor);
    s.textColor = p.ColorValue("textColor", s.textColor);
    // From here on no fallback is passed, so the content has to supply each value.
    s.overlayTitleBox = Box(p, "overlayTitleBox", {100, 20});
    // The offset is measured from the middle of the canvas, so 540 either way is half of the 1080
    // reference height.
    s.overlayTitleY = p.Float("overlayTitleY", {}, -540.0f, 540.0f);
    s.overlayHintBox = Box(p, "overlayHintBox", {100, 20});
    s.overlayHintY = p.Float("overlayHintY", {}, -540.0f, 540.0f);
    s.overlayHintScale = p.Float("overlayHintScale", {}, 0.1f, 1.0f);
    s.savingBox = Box(p, "savingBox", {40, 20});
    s.savingOffset = p.Vector2Value("savingOffset");
    // Counted from the lower right corner, so inward means x at or below zero and y at or above
    // zero: {-20, 20} passes and {20, 20} fails.
    if (s.savingOffset.x < -900 || s.savingOffset.x > 0 || s.savingOffset.y < 0 ||
        s.savingOffset.y > 500) {
        p.Fail("savingOffset", "must be between [-900, 0] and [0, 500]");
    }
    s.savingSize = p.Float("savingSize", {}, 8.0f, 200.0f);
    // The least size adds the text's inset, which makes it {60, 24}. BuildMenus subtracts the
    // inset again, and at least 20 by 20 is left for the text; without this a small band could
    // give it a negative size.
    s.noticeBox = Box(p, "noticeBox", kNoticeTextInset + Vector2{20, 20});
    s.noticeY = p.Float("noticeY", {}, -500.0f, 0.0f);
    s.noticeTextSize = p.Float("noticeTextSize", {}, 8.0f, 200.0f);
    s.noticeColor = p.ColorValue("noticeColor");
    s.noticeTextColor = p.ColorValue("noticeTextColor");
    s.timerBox = Box(p, "timerBox", {40, 20});
    s.loopsBox = Box(p, "loopsBox", {40, 10});
    s.loopsBelow = p.Float("loopsBelow", {}, 0.0f, 500.0f);
    s.loopsScale = p.Float("loopsScale", {}, 0.1f, 1.0f);
    s.dpsBox = Box(p, "dpsBox", {40, 10});
    s.dpsInset = p.Float("dpsInset", {}, 0.0f, 900.0f);
    s.dpsBelow = p.Float("dpsBelow", {}, -100.0f, 500.0f);
    s.dpsScale = p.Float("dpsScale", {}, 0.1f, 1.0f);
    s.bossBelow = p.Float("bossBelow", {}, 0.0f, 500.0f);
    s.bossFrameBorder = p.Float("bossFrameBorder", {}, 0.0f, 40.0f);
    s.bossFrameColor = p.ColorValue("bossFrameColor");
    s.frameRateBox = Box(p, "frameRateBox", {40, 10});
    s.frameRateOffset = p.Vector2Value("frameRateOffset");
    // Counted from the lower left corner, so here both parts must be zero or more to stay on the
    // canvas.
    if (s.frameRateOffset.x < 0 || s.frameRateOffset.y < 0 || s.frameRateOffset.x > 900 ||
        s.frameRateOffset.y > 500) {
        p.Fail("frameRateOffset", "must be between [0, 0] and [900, 500]");
    }
    s.frameRateSize = p.Float("frameRateSize", {}, 8.0f, 200.0f);
    return s;
}

void ServiceBuilder::Build(const RunPanelStyle& panels) {
    GameObject& services = CreateGameObject("Services");
    services.AddComponent<FileManager>();
    services.AddComponent<SettingsManager>();
    GameObject& run = CreateGameObject("GameManager");
    GameManager& game = run.AddComponent<GameManager>();
    // The input component shares the GameManager's object and is linked at once, so the manager
    // holds it before Build goes on.
    game.input = Ref<PlayerInput>(run.AddComponent<PlayerInput>());
    BuildAudio();
    BuildPlayerData();
    BuildPool();
    BuildMenus(panels, GameContent::screens());
}

}  // namespace orvo
