/*
 * Fills the run's pause, options, game over and victory panels with widgets and binds their
 * actions, most of them to one UIFunctionality on the canvas. Pause and options are split into
 * pages listed in a MenuIndexPages, and a button changes page by passing the index of its target.
 * The builders share a local Overlay, while whatever must work after Build is held by components
 * and Refs. Gamepad use is prepared along the way, with a first selection and a back path for a
 * page and links that move the selection when the page changes.
 */
#include "authoring/RunOverlays.h"

#include <vector>

#include "Scripts/Misc/ScreenShakeOption.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/DeathCauseText.h"
#include "Scripts/UI/FrameRateCounter.h"
#include "Scripts/UI/MenuIndexPages.h"
#include "Scripts/UI/OptionsMenu.h"
#include "Scripts/UI/OwnedUpgradeList.h"
#include "Scripts/UI/PreferenceToggle.h"
#include "Scripts/UI/RoomMap.h"
#include "Scripts/UI/TransitionIfControllerConnected.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace orvo {

namespace {

// The rows of an overlay page start under its title.
constexpr float kFirstRow = 140.0f;

// What the builders below have in common. It holds references and lives on the stack of
// RunOverlays::Build, so no listener may capture it; they capture Refs instead.
struct Overlay {
    UIFunctionality& actions;
    const ScreenStyle& style;
    const ScreenTexts& texts;
};

// Appends a page to the panel and leaves it active if it is the first. The order of the calls is
// the page numbering: in the options panel the graphics page is made second and so answers to
// index 1. Moving a Page call means changing the numbers given to SetPauseIndex or
// SetOptionsIndex.
GameObject& Page(GameObject& panel, const char* name, MenuIndexPages& pages) {
    GameObject& page = WidgetFactory::Stretched(panel, name);
    pages.Pages.push_back(Ref<GameObject>(page));
    page.SetActive(pages.Pages.size() == 1);
    return page;
}

// A row bound to one of the run's actions, or to nothing (nullptr) when the caller binds it.
template <class Action>
Button& Row(const Overlay& o, GameObject& page, const char* name, int row, const std::string& label,
            Action action, OperationArg arg = {}) {
    Button& b = ScreenLayout::ColumnButton(page, name, row, kFirstRow, label, o.style);
    // Decided at compile time, because a Bind call with nullptr as the action need not even
    // compile.
    if constexpr (!std::is_null_pointer_v<Action>) {
        ScreenLayout::Bind(b, o.actions, action, std::move(arg));
    }
    return b;
}

// A row of an options page: wider than a menu button, since its label carries the setting's value.
template <class Action>
Button& OptionRow(const Overlay& o, GameObject& page, const char* name, int row,
                  const std::string& label, Action action, OperationArg arg = {}) {
    // Rows count downwards from optionsTop. With a top of 200 and a spacing of 80, row 3 is at 200
    // - 240 = -40. The sliders of the audio page repeat this formula to stay on the same grid.
    float y = o.style.optionsTop - o.style.optionRowSpacing * static_cast<float>(row);
    Button& b = ScreenLayout::MakeButton(
        page, name, {o.style.optionRowSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}}, label, o.style);
    if constexpr (!std::is_null_pointer_v<Action>) {
        ScreenLayout::Bind(b, o.actions, action, std::move(arg));
    }
    return b;
}

// A row of the options kept under a preference key of its own.
Button& PreferenceRow(const Overlay& o, GameObject& page, const char* name, int row,
                      const char* key, const std::string& caption, bool defaultOn) {
    // Built with no action, since the click goes to the PreferenceToggle on the button itself and
    // not to the shared UIFunctionality.
    Button& b = OptionRow(o, page, name, row, caption, nullptr);
    PreferenceToggle& toggle = b.gameObject().AddComponent<PreferenceToggle>();
    toggle.Key = key;
    toggle.Caption = caption;
    toggle.DefaultOn = defaultOn;
    toggle.Label = Ref<Text>(b.gameObject().GetComponentInChildren<Text>(true));
    ScreenLayout::Bind(b, toggle, &PreferenceToggle::Toggle);
    return b;
}

// Beside the pause menu's buttons: what the player owns, with each upgrade's text, on a panel as
// high as its lines (hanging from the level of the first button).
void OwnedList(const Overlay& o, GameObject& page) {
    constexpr float kPadding = 15.0f;
    const float fontSize = o.style.bodySize * 0.7f;
    // Anchored to the middle of the page with its pivot at the top left corner, so a change of
    // height moves the bottom edge and leaves the top in place. The height of 100 is a starting
    // value; the list component gets the rectangle below together with the line height and padding
    // needed to fit it.
    Image& panel = WidgetFactory::Panel(page, "OwnedUpgrades",
                                        {{o.style.ownedListWidth, 100},
                                         {0.5f, 0.5f},
                                         {0, 1},
                                         {o.style.ownedListLeft, kFirstRow + 40}},
                                        o.style.panel, WidgetFactory::Rounded());
    // The panel is for reading, so it must not catch the pointer.
    panel.raycastTarget = false;
    GameObject& area = WidgetFactory::Stretched(panel.gameObject(), "List");
    RectTransform& inset = *area.GetComponent<RectTransform>();
    // The text area is stretched over the panel and then drawn in by 20 at the sides and kPadding
    // at top and bottom, so it follows the panel when that is resized.
    inset.insetMin = {20, kPadding};
    inset.insetMax = {20, kPadding};
    Text& text = area.AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = o.style.buttonText;
    text.alignment = TextAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;
    OwnedUpgradeList& list = panel.gameObject().AddComponent<OwnedUpgradeList>();
    list.Label = Ref<Text>(text);
    list.Heading = o.texts.Text("ownedUpgrades");
    list.NoneText = o.texts.Text("noUpgrades");
    list.MoreText = o.texts.Text("moreUpgrades");
    list.Panel = Ref<RectTransform>(*panel.gameObject().GetComponent<RectTransform>());
    // The drawn line height, and room for the last line's descent.
    list.LineHeight = fontSize * 1.15f;
    // Counts the inset at the top and at the bottom: 15 * 2 + 4 = 34. A change to kPadding reaches
    // both this sum and the insets above.
    list.Padding = kPadding * 2.0f + 4.0f;
}

// A click on `from` also moves a gamepad user's selection onto `to` on the page it opens.
void LeadsTo(Button& from, Button& to) {
    // One component holds one target, so a button gets one link. The link is bound after the row's
    // own action, which is the one that opens the page holding the target.
    TransitionIfControllerConnected& t =
        from.gameObject().AddComponent<TransitionIfControllerConnected>();
    t.Trans = Ref<Button>(to);
    from.onClick.AddBinding(t, &TransitionIfControllerConnected::Transition);
}

// Sets where a gamepad user starts on the page and which button stands for going back. The same
// button may serve as both.
void PageEntry(GameObject& page, Button& first, Button& back) {
    ScreenLayout::FirstSelection(first);
    ScreenLayout::BackPath(page, back);
}

// Builds the pause panel as two pages: the menu at index 0 and the question before leaving at
// index 1. PauseMenuPanel must be set already, since it is dereferenced here.
void BuildPause(const Overlay& o, UIManager& ui) {
    GameObject& panel = *ui.PauseMenuPanel;
    MenuIndexPages& pages = panel.AddComponent<MenuIndexPages>();
    pages.controller = ui.PauseMenuAnimator;
    GameObject& main = Page(panel, "MainPage", pages);
    Button& resume = Row(o, main, "ResumeButton", 0, "Resume", &UIFunctionality::UnpauseGame);
    Row(o, main, "OptionsButton", 1, "Options", &UIFunctionality::EnterOptionsFromPause);
    Button& leave = Row(o, main, "LeaveButton", 2, "Leave run", &UIFunctionality::SetPauseIndex, 1);
    OwnedList(o, main);
    // Going back from the pause menu means resuming, so one button fills both roles.
    PageEntry(main, resume, resume);

    GameObject& confirm = Page(panel, "LeavePage", pages);
    ScreenLayout::Body(confirm, "Question", {{1400, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}},
                       "Leave this run? It ends here and goes to the results.", o.style);
    Button& results =
        Row(o, confirm, "ResultsButton", 0, "Leave to results", &UIFunctionality::GoToResults);
    Button& stay =
        Row(o, confirm, "StayButton", 1, "Keep playing", &UIFunctionality::SetPauseIndex, 0);
    (void)results;
    // Staying is both the first selection and the way back, so a hasty confirm or back press keeps
    // the run; ending it takes a deliberate move to the other button.
    PageEntry(confirm, stay, stay);
    // The links go both ways: opening the question selects the button to stay, and declining
    // returns to the button that asked. They come last because both pages' buttons must exist.
    LeadsTo(leave, stay);
    LeadsTo(stay, leave);
}

// A toggle button whose label is the options panel's text for that setting.
Button& Toggle(const Overlay& o, GameObject& page, const char* name, int row,
               const char* placeholder, void (UIFunctionality::*action)(), Ref<Text>& label) {
    // The label parameter is a field of OptionsMenu, filled here with the button's own Text. The
    // placeholder is what the row is created with.
    Button& b = OptionRow(o, page, name, row, placeholder, action);
    label = Ref<Text>(b.gameObject().GetComponentInChildren<Text>(true));
    return b;
}

// Builds the options panel: a main page at index 0, then graphics, audio and controls at 1, 2 and
// 3, the numbers its buttons pass on. The back button of a sub page passes 0, while that of the
// main page returns to the pause menu. OptionsPanel must be set beforehand.
void BuildOptions(const Overlay& o, UIManager& ui) {
    GameObject& panel = *ui.OptionsPanel;
    OptionsMenu& menu = panel.AddComponent<OptionsMenu>();
    MenuIndexPages& pages = panel.AddComponent<MenuIndexPages>();
    pages.controller = ui.OptionsMenuAnimator;

    GameObject& main = Page(panel, "MainPage", pages);
    Button& graphics =
        OptionRow(o, main, "GraphicsButton", 0, "Graphics", &UIFunctionality::SetOptionsIndex, 1);
    Button& audio =
        OptionRow(o, main, "AudioButton", 1, "Audio", &UIFunctionality::SetOptionsIndex, 2);
    Button& controls =
        OptionRow(o, main, "ControlsButton", 2, "Controls", &UIFunctionality::SetOptionsIndex, 3);
    Button& leave = OptionRow(o, main, "BackButton", 3, o.texts.Text("back"),
                              &UIFunctionality::EnterPauseFromOptions);
    PageEntry(main, graphics, leave);

    GameObject& display = Page(panel, "GraphicsPage", pages);
    Button& resolution = Toggle(o, display, "ResolutionButton", 0, "Resolution",
                                &UIFunctionality::ToggleResolution, menu.Resolution);
    Toggle(o, display, "AspectButton", 1, "Aspect ratio", &UIFunctionality::ToggleAspectRatio,
           menu.Aspect);
    Toggle(o, display, "WindowModeButton", 2, "Window mode", &UIFunctionality::ToggleWindowMode,
           menu.WindowMode);
    Toggle(o, display, "VSyncButton", 3, "VSync", &UIFunctionality::ToggleVSYNC, menu.VSync);
    Toggle(o, display, "FPSButton", 4, "Frame rate", &UIFunctionality::ToggleFPS, menu.FPS);
    OptionRow(o, display, "ApplyButton", 5, "Apply", &UIFunctionality::ApplyGraphicsSettings);
    Button& displayBack = OptionRow(o, display, "BackButton", 6, o.texts.Text("back"),
                                    &UIFunctionality::SetOptionsIndex, 0);
    PageEntry(display, resolution, displayBack);

    GameObject& sound = Page(panel, "AudioPage", pages);
    // The slider listeners outlive this function, so they hold a Ref and test it rather than keep
    // a bare reference to the menu.
    Ref<OptionsMenu> owner(menu);
    // Makes a captioned slider on the audio page and stores it in the given OptionsMenu field. The
    // name is used for the caption as well as for both object names. The caption's right edge is
    // at -200 and the slider's left edge at -160, which leaves 40 between them on every row.
    auto slider = [&](const char* name, int row, Ref<Slider>& field) -> Slider& {
        float y = o.style.optionsTop - o.style.optionRowSpacing * static_cast<float>(row);
        ScreenLayout::Body(sound, std::string(name) + "Caption",
                           {{300, 60}, {0.5f, 0.5f}, {1, 0.5f}, {-200, y}}, name, o.style,
                           TextAlignment::Right);
        GameObject& s = WidgetFactory::Widget(sound, std::string(name) + "Slider",
                                              {{520, 36}, {0.5f, 0.5f}, {0, 0.5f}, {-160, y}});
        Slider& widget = s.AddComponent<Slider>();
        widget.onValueChanged.AddListener([owner](const OperationArg&) {
            if (OptionsMenu* m = owner.get()) m->SoundSettingsUpdate();
        });
        field = Ref<Slider>(widget);
        return widget;
    };
    Slider& master = slider("Master", 0, menu.Master);
    slider("Effects", 1, menu.SFX);
    slider("Music", 2, menu.Music);
    // Row 4 leaves row 3 empty, a gap between the three sliders and the button.
    Button& soundBack = OptionRow(o, sound, "BackButton", 4, o.texts.Text("back"),
                                  &UIFunctionality::SetOptionsIndex, 0);
    // A slider cannot be passed as the first button, so the back button takes that role and the
    // listener below moves a gamepad user on to the slider.
    PageEntry(sound, soundBack, soundBack);
    // The audio page opens on its first slider, which left and right then move.
    audio.onClick.AddListener([m = Ref<Slider>(master)](const OperationArg&) {
        if (m && GameManager::UsingGamepad()) m->Select();
    });

    GameObject& input = Page(panel, "ControlsPage", pages);
    Button& autofire = Toggle(o, input, "AutofireButton", 0, "Autofire",
                              &UIFunctionality::ToggleAutofire, menu.Autofire);
    Toggle(o, input, "AimButton", 1, "Face the move direction", &UIFunctionality::ToggleMoveWithAim,
           menu.AimInMove);
    // Kept apart from the settings service: its own component, label and preference key.
    Button& shake = OptionRow(o, input, "ScreenShakeButton", 2, "Screen Shake", nullptr);
    ScreenShakeOption& shakeOption = shake.gameObject().AddComponent<ScreenShakeOption>();
    shakeOption.Label = Ref<Text>(shake.gameObject().GetComponentInChildren<Text>(true));
    ScreenLayout::Bind(shake, shakeOption, &ScreenShakeOption::ToggleScreenShake);
    // The key comes from the component that owns the setting, so toggle and reader cannot drift
    // apart in spelling. This counter and the room map are off by default.
    PreferenceRow(o, input, "FrameRateButton", 3, FrameRateCounter::kKey,
                  o.texts.Text("frameRateOption"), false);
    PreferenceRow(o, input, "RoomMapButton", 4, RoomMap::kKey, o.texts.Text("roomMapOption"),
                  false);
    Button& inputBack = OptionRow(o, input, "BackButton", 5, o.texts.Text("back"),
                                  &UIFunctionality::SetOptionsIndex, 0);
    PageEntry(input, autofire, inputBack);

    // Linked at the end, when the buttons of all pages exist. Entering graphics or controls
    // selects the first row there, and a back button returns to the entry that led in. The audio
    // entry has its own listener instead, since LeadsTo accepts just buttons as targets.
    LeadsTo(graphics, resolution);
    LeadsTo(controls, autofire);
    LeadsTo(displayBack, graphics);
    LeadsTo(soundBack, audio);
    LeadsTo(inputBack, controls);
}

// Below the middle of the screen, where the player stands and falls.
Button& EndRow(const Overlay& o, GameObject& panel, const char* name, int row,
               const std::string& label, void (UIFunctionality::*action)()) {
    Button& b = ScreenLayout::ColumnButton(panel, name, row, o.style.endButtonsY, label, o.style);
    ScreenLayout::Bind(b, o.actions, action);
    return b;
}

// The results button is on both end panels. After a defeat it is alone in row 0; after a victory
// the loop button takes row 0 and results moves down to row 1.
void BuildEnd(const Overlay& o, GameObject& panel, bool victory) {
    Button& results = EndRow(o, panel, "ResultsButton", victory ? 1 : 0, "See results",
                             &UIFunctionality::GoToResults);
    if (!victory) {
        DeathCauseText& cause = panel.AddComponent<DeathCauseText>();
        // The hint is optional: on a panel without a child of that name the label reference stays
        // unset.
        if (Transform* hint = panel.transform().Find("Hint")) {
            cause.Label = Ref<Text>(hint->gameObject().GetComponent<Text>());
        }
        // The space is added here because the text from the content is the bare phrase, without a
        // separator at its end.
        cause.Prefix = o.texts.Text("killedBy") + " ";
        PageEntry(panel, results, results);
        return;
    }
    Button& loop =
        EndRow(o, panel, "LoopButton", 0, "Loop: a harder dungeon", &UIFunctionality::LoopGame);
    // Looping is selected first, while going back leads to the results, so backing out does not
    // start another dungeon.
    PageEntry(panel, loop, results);
}

}  // namespace

// The four panels of ui must exist before this call, because the builders dereference them
// unchecked. UIFunctionality is added once here and shared, so a button on any of the panels
// reaches the same instance.
void RunOverlays::Build(GameObject& canvas, UIManager& ui, const RunPanelStyle& /*panels*/,
                        const ScreenTexts& texts) {
    Overlay o{canvas.AddComponent<UIFunctionality>(), texts.style, texts};
    BuildPause(o, ui);
    BuildOptions(o, ui);
    BuildEnd(o, *ui.GameOverPanel, false);
    BuildEnd(o, *ui.VictoryPanel, true);
}

}  // namespace orvo
