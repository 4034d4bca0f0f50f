/*
 * Builds by hand the service objects that game code reaches through its singletons, wires up their
 * references and runs one frame before the test body starts. The "Gameplay" scene and the pool
 * stay empty until a test fills them: templates go in through AddPooled, an optional builder goes
 * into gameplayBuilder_, and LoadGameplay then loads the screen. Derived fixtures call this SetUp
 * first, because they rely on the services being there.
 */
#include "support/GameFixture.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo::test {

namespace {

// Makes a child object that starts inactive, so a panel that is later found active was switched on
// by the code under test.
GameObject& Panel(const char* name, GameObject& parent) {
    GameObject& p = CreateGameObject(name, &parent.transform());
    p.SetActive(false);
    return p;
}

}  // namespace

void GameTest::SetUp() {
    EngineTest::SetUp();
    AudioMixer::Reset();
    clip_ = std::make_unique<AudioClip>();
    clip_->name = "OneSecond";
    // 44100 zero samples make one second of silence at 44.1 kHz. The sources made below hold a raw
    // pointer to this clip, so clip_ has to outlive them.
    clip_->samples.assign(44100, 0.0f);

    GameObject& services = CreateGameObject("Services");
    services.AddComponent<FileManager>();
    services.AddComponent<SettingsManager>();
    services.AddComponent<ObjectPool>();

    GameObject& audioObject = CreateGameObject("AudioManager");
    AudioManager& am = audioObject.AddComponent<AudioManager>();
    // The position in HardcodedSFX is the effect id that PlaysOf looks up, so ids 0 to 13 are
    // valid here. Each effect has a source of its own, which lets a test count plays per id.
    for (int i = 0; i < 14; ++i) {
        GameObject& s = CreateGameObject("SFX", &audioObject.transform());
        AudioSource& src = s.AddComponent<AudioSource>();
        src.clip = clip_.get();
        am.HardcodedSFX.emplace_back(src);
    }
    am.FlexibleSFX = Ref<AudioSource>(
        CreateGameObject("Flexible", &audioObject.transform()).AddComponent<AudioSource>());
    for (auto& track : am.MusicTracks) {
        AudioSource& src =
            CreateGameObject("Track", &audioObject.transform()).AddComponent<AudioSource>();
        src.clip = clip_.get();
        src.loop = true;
        src.output = MixerGroup::Music;
        track = Ref<AudioSource>(src);
    }

    GameObject& gm = CreateGameObject("GameManager");
    GameManager& game = gm.AddComponent<GameManager>();
    game.input = Ref<PlayerInput>(gm.AddComponent<PlayerInput>());

    GameObject& uiObject = CreateGameObject("UIManager");
    UIManager& manager = uiObject.AddComponent<UIManager>();
    manager.GameOverPanel = Ref<GameObject>(Panel("GameOver", uiObject));
    manager.PauseMenuPanel = Ref<GameObject>(Panel("Pause", uiObject));
    manager.PauseMenuAnimator = Ref<Animator>(manager.PauseMenuPanel->AddComponent<Animator>());
    manager.OptionsPanel = Ref<GameObject>(Panel("Options", uiObject));
    manager.OptionsMenuAnimator = Ref<Animator>(manager.OptionsPanel->AddComponent<Animator>());
    manager.VictoryPanel = Ref<GameObject>(Panel("Victory", uiObject));
    GameObject& gameplay = Panel("Gameplay", uiObject);
    manager.GameplayPanel = Ref<GameObject>(gameplay);
    manager.timerText =
        Ref<Text>(CreateGameObject("Timer", &gameplay.transform()).AddComponent<Text>());
    manager.loopText =
        Ref<Text>(CreateGameObject("Loops", &gameplay.transform()).AddComponent<Text>());
    manager.dpsText =
        Ref<Text>(CreateGameObject("DPS", &gameplay.transform()).AddComponent<Text>());
    GameObject& boss = CreateGameObject("BossPanel", &gameplay.transform());
    // The boss panel sits inside the gameplay panel and is switched off by itself as well, so
    // activating the gameplay panel alone does not show it.
    boss.SetActive(false);
    manager.BossPanel = Ref<GameObject>(boss);
    manager.BossHealthBar = Ref<GameObject>(CreateGameObject("BossBar", &boss.transform()));
    manager.Saving = Ref<GameObject>(Panel("Saving", uiObject));
    manager.eventSystem = Ref<EventSystem>(uiObject.AddComponent<EventSystem>());

    GameObject& dataObject = CreateGameObject("PlayerData");
    PlayerData& data = dataObject.AddComponent<PlayerData>();
    Entity& entity = dataObject.AddComponent<Entity>();
    entity.Type = EntityType::Player;
    data.PlayerEntity = Ref<Entity>(entity);

    // The builder is looked up when the scene loads, not when it is registered, so a test may set
    // gameplayBuilder_ after SetUp. An unset builder gives an empty scene.
    SceneManager::Register("Gameplay", [this] {
        if (gameplayBuilder_) gameplayBuilder_();
    });
    RunFrames(1);  // first frames of the services
}

void GameTest::TearDown() {
    EngineTest::TearDown();
}

// The pool keeps a pointer to the library's stored template, since the argument has been moved
// from. The objects and amountToBuffer lists run in parallel: resizing gives new entries 3, then
// the last one becomes `count`. With two objects listed and a third added with count 8, the
// amounts grow to three entries and the third is 8. Add templates before LoadGameplay, where the
// pool builds itself.
const Template& GameTest::AddPooled(Template t, int count) {
    const Template& stored = TemplateLibrary::Register(std::move(t));
    pool().objects.push_back(&stored);
    pool().amountToBuffer.resize(pool().objects.size(), 3);
    pool().amountToBuffer.back() = count;
    return stored;
}

float GameTest::MixerLevel(const char* parameter) {
    // The start value is far outside normal mixer levels, so a parameter that GetFloat leaves
    // unwritten stands out in a failed comparison.
    float db = 1234.0f;
    AudioMixer::GetFloat(parameter, db);
    return db;
}

void GameTest::LoadGameplay() {
    SceneManager::LoadScene("Gameplay");
    RunFrames(1);
}

}  // namespace orvo::test
