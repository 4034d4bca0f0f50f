/*
 * Checks how the options panel mirrors the settings service in its labels and how its volume
 * sliders work with the stored and the live volumes. Labels follow the service's fields frame by
 * frame. Opening the panel fills the sliders from the preferences without touching the service,
 * whereas moving a slider sends all three slider values to the service and the mixer. Stored and
 * live volumes can therefore differ, and the tests pin down which one is shown and which one is
 * heard.
 */
#include "Scripts/UI/OptionsMenu.h"

#include "platform/prefs/PlayerPrefs.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// A small options panel: seven labels and three sliders bound to SoundSettingsUpdate, inactive
// until a test opens it.
class OptionsMenuTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        panel_ = &CreateGameObject("OptionsPanel");
        // Inactive before the menu is added, so the labels and sliders below are in place by the
        // time the menu first becomes active.
        panel_->SetActive(false);
        menu_ = &panel_->AddComponent<OptionsMenu>();
        // The loop goes over the addresses of the menu's references, so each assignment fills the
        // member itself and not a copy.
        for (Ref<Text>* label : {&menu_->Resolution, &menu_->WindowMode, &menu_->Aspect,
                                 &menu_->VSync, &menu_->FPS, &menu_->Autofire, &menu_->AimInMove}) {
            *label =
                Ref<Text>(CreateGameObject("Label", &panel_->transform()).AddComponent<Text>());
        }
        for (Ref<Slider>* slider : {&menu_->Master, &menu_->SFX, &menu_->Music}) {
            Slider& s = CreateGameObject("Slider", &panel_->transform()).AddComponent<Slider>();
            // Bound by the operation's name, so the string has to match the one the menu answers
            // to.
            s.onValueChanged.AddBinding(*menu_, "SoundSettingsUpdate");
            *slider = Ref<Slider>(s);
        }
    }
    void Open() {
        panel_->SetActive(true);
        RunFrames(1);
    }
    void Close() { panel_->SetActive(false); }
    SettingsManager& s() { return settingsManager(); }
    const std::string& text(Ref<Text>& label) { return label->text; }

    GameObject* panel_ = nullptr;
    OptionsMenu* menu_ = nullptr;
};

TEST_F(OptionsMenuTest, LabelsShowTheServicesCurrentValues) {
    // The cases run in order on one open panel, and the last depends on the one before: aspect 5
    // and window mode 7 have no label, so "Aspect: 16:10" and "Exclusive Fullscreen" remain from
    // the third. VSync reads ON for both 1 and 2.
    struct Case {
        int resolution, aspect, windowMode, vsync, fps;
        bool autofire, aim;
        const char* resolutionText;
        const char* aspectText;
        const char* windowText;
        const char* vsyncText;
        const char* fpsText;
    } cases[] = {
        {0, 0, 0, 0, 1, true, true, "Resolution: 1280x720", "Aspect: 16:9", "Windowed",
         "VSync: OFF", "FPS: 60"},
        {4, 2, 1, 1, 0, false, true, "Resolution: 2560x1536", "Aspect: 4:3", "Fullscreen Window",
         "VSync: ON", "FPS: 30"},
        {1, 1, 2, 2, 1, true, false, "Resolution: 1440x900", "Aspect: 16:10",
         "Exclusive Fullscreen", "VSync: ON", "FPS: 60"},
        // Out of range: the aspect and window labels keep what they showed.
        {2, 5, 7, 0, 1, false, false, "Resolution: 1600x900", "Aspect: 16:10",
         "Exclusive Fullscreen", "VSync: OFF", "FPS: 60"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolutionText);
        // The fields are written directly, with no call to the menu; one frame is enough for the
        // labels to catch up.
        s().Resolution = c.resolution;
        s().Aspect = c.aspect;
        s().WindowMode = c.windowMode;
        s().VSync = c.vsync;
        s().FPS = c.fps;
        s().Autofire = c.autofire;
        s().AimWithMovement = c.aim;
        RunFrames(1);
        EXPECT_EQ(text(menu_->Resolution), c.resolutionText);
        EXPECT_EQ(text(menu_->Aspect), c.aspectText);
        EXPECT_EQ(text(menu_->WindowMode), c.windowText);
        EXPECT_EQ(text(menu_->VSync), c.vsyncText);
        EXPECT_EQ(text(menu_->FPS), c.fpsText);
        EXPECT_EQ(text(menu_->Autofire), c.autofire ? "Autofire: ON" : "Autofire: OFF");
        EXPECT_EQ(text(menu_->AimInMove), c.aim ? "Face Move Direction (Gamepad): ON"
                                                : "Face Move Direction (Gamepad): OFF");
    }
}

TEST_F(OptionsMenuTest, OpeningFillsTheSlidersFromTheStoreWithoutChangingAnything) {
    // Three different values, so a slider filled from the wrong key would show. They must be
    // stored before opening, which is when the sliders are filled.
    PlayerPrefs::SetFloat("MasterVol", 0.25f);
    PlayerPrefs::SetFloat("SFXVol", 0.5f);
    PlayerPrefs::SetFloat("MusicVol", 0.75f);
    // Counted before opening, because filling the sliders is the step that must stay silent.
    const int clicks = PlaysOf(3);
    Open();
    EXPECT_EQ(menu_->Master->value(), 0.25f);
    EXPECT_EQ(menu_->SFX->value(), 0.5f);
    EXPECT_EQ(menu_->Music->value(), 0.75f);
    // Cleared again once the sliders are filled.
    EXPECT_FALSE(menu_->InitializingAudio);
    EXPECT_EQ(PlaysOf(3), clicks) << "no slider sound while filling";
    EXPECT_EQ(s().MasterVol, 1.0f) << "the service's volumes are not touched";
    EXPECT_EQ(MixerLevel("MasterVol"), 0.0f);
}

TEST_F(OptionsMenuTest, MovingASliderPlaysTheClickAndAppliesAllThreeVolumes) {
    Open();
    // Counted after opening, so only the move below can add to it.
    const int clicks = PlaysOf(3);
    menu_->SFX->SetValueWithoutNotify(0.5f);  // moved earlier without an event
    // The only change that raises an event. The service still receives 0.5 for the effects, which
    // shows that the handler reads all three sliders and not just the one moved.
    menu_->Music->SetValue(0.0f);
    EXPECT_EQ(PlaysOf(3), clicks + 1);
    EXPECT_EQ(s().MusicVol, 0.0f);
    EXPECT_EQ(s().SFXVol, 0.5f);
    EXPECT_EQ(s().MasterVol, 1.0f);
    // A slider at 0 gives -80, one at 0.5 gives -10 and one at 1 gives 0.
    EXPECT_EQ(MixerLevel("MusicVol"), -80.0f);
    EXPECT_EQ(MixerLevel("SFXVol"), -10.0f);
}

// The music volume changed, the options left and opened again without an apply: the slider
// shows the value last stored while the music plays on at the new level.
TEST_F(OptionsMenuTest, ReopeningWithoutApplyShowsTheStoredVolumes) {
    Open();
    // Changes the live volume only; the stored one stays at 1.
    menu_->Music->SetValue(0.5f);
    Close();
    Open();
    // Opening refills the slider from the store, so it jumps back to 1 while the service keeps
    // 0.5.
    EXPECT_EQ(menu_->Music->value(), 1.0f);
    EXPECT_EQ(s().MusicVol, 0.5f);
    EXPECT_EQ(MixerLevel("MusicVol"), -10.0f);

    menu_->Master->SetValue(0.5f);  // any slider sets all three from the sliders
    // The music slider stood at 1 after reopening, so moving the master slider also lifts the live
    // music from 0.5 to 1 and the mixer from -10 to 0.
    EXPECT_EQ(s().MusicVol, 1.0f);
    EXPECT_EQ(MixerLevel("MusicVol"), 0.0f);
}

}  // namespace
}  // namespace orvo::test
