/*
 * Fills the run's panels (pause, options, game over and victory) with pages, buttons and sliders.
 * Build puts one UIFunctionality on the canvas and passes it round in an Overlay, and most buttons
 * are bound to it; settings with a component of their own are bound to that instead. A panel with
 * several pages keeps them in a MenuIndexPages, where a page's index is simply the order in which
 * Page created it. Buttons that open a page are linked to a button on it by LeadsTo, which needs
 * both to exist already.
 */
#include "authoring/screens/RunOverlays.h"
#include "Scripts/UI/AccessibilityOptions.h"
#include "Scripts/UI/BindingsMenu.h"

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
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace orvo {

namespace {

// What the builders below share, to keep their parameter lists short. It holds references and
// lives on the stack of RunOverlays::Build, so a listener that runs later must not capture it.
struct Overlay {
    UIFunctionality& actions;
    const ScreenStyle& style;
    const ScreenTexts& texts;
    const RunOverlayLayout& layout;
};

// Adds a page to the panel and to its page list. The position in that list is the number
// SetOptionsIndex is given, so creating pages in another order changes where the buttons lead.
GameObject& Page(GameObject& panel, const char* name, MenuIndexPages& pages) {
    GameObject& page = WidgetFactory::Stretched(panel, name);
    pages.Pages.push_back(Ref<GameObject>(page));
    // The size is one just after the first push, so the first page is shown and later ones are
    // built while switched off.
    page.SetActive(pages.Pages.size() == 1);
    return page;
}

// The height of row `row` of an options page.
float OptionRowY(const Overlay& o, int row) {
    // Rows go down from optionsTop: row 0 sits at the top itself and row 2 two spacings below it.
    return o.style.optionsTop - o.style.optionRowSpacing * static_cast<float>(row);
}

// A row of an options page: wider than a menu button, since its label carries the setting's value.
Button& OptionButton(const Overlay& o, GameObject& page, const std::string& name, int row,
                     const std::string& label) {
    return ScreenLayout::MakeButton(
        page, name, {o.style.optionRowSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, OptionRowY(o, row)}},
        label, o.style);
}

// The buttons of a page read from content, in their order and bound to the run's actions as the
// content says (checked when it was read).
class Rows {
  public:
    // Option rows take their height from the style, so top matters for the Menu shape alone.
    enum class Shape { Menu, Option };
    Rows(const Overlay& o, GameObject& page, const ButtonList& list, float top,
         Shape shape = Shape::Menu)
        : list_(list) {
        for (const MenuButton& e : list) {
            const std::string& label = o.texts.Text(e.text);
            Button& b = shape == Shape::Option
                            ? OptionButton(o, page, e.name, e.row, label)
                            : ScreenLayout::ColumnButton(page, e.name, e.row, top, label, o.style);
            ScreenLayout::Bind(b, o.actions, e.action, e.arg);
            // Kept in step with the list, so index i means the same button in both; First and
            // Named rely on this.
            buttons_.push_back(&b);
        }
    }
    // The button in the top row.
    Button& First() const {
        // The list's order need not be the order on screen, so the smallest row number wins; rows
        // 2, 0, 1 give the second button. On a tie the earlier entry stays. The list must not be
        // empty, since entry 0 is read in any case.
        size_t top = 0;
        for (size_t i = 1; i < list_.size(); ++i) {
            if (list_[i].row < list_[top].row) top = i;
        }
        return *buttons_[top];
    }
    // Finds a button by its content name. When no entry has that name it returns the top button,
    // so a caller gets a usable button, though perhaps not the one it asked for.
    Button& Named(std::string_view name) const {
        for (size_t i = 0; i < list_.size(); ++i) {
            if (list_[i].name == name) return *buttons_[i];
        }
        return First();
    }

  private:
    // A reference to the content's list, not a copy, so the list has to outlive this object.
    const ButtonList& list_;
    std::vector<Button*> buttons_;
};

// A row of an options page bound to one of the run's actions, or to nothing (nullptr) when the
// caller binds it.
template <class Action>
Button& OptionRow(const Overlay& o, GameObject& page, const char* name, int row,
                  const std::string& label, Action action, OperationArg arg = {}) {
    Button& b = OptionButton(o, page, name, row, label);
    // Decided at compile time, so that the call to Bind isn't instantiated with a null action.
    if constexpr (!std::is_null_pointer_v<Action>) {
        ScreenLayout::Bind(b, o.actions, action, std::move(arg));
    }
    return b;
}

// A row of the options kept under a preference key of its own.
Button& PreferenceRow(const Overlay& o, GameObject& page, const char* name, int row,
                      const char* key, const std::string& caption, bool defaultOn) {
    // The row is made unbound because the click belongs to the toggle component, which is added to
    // the button just after.
    Button& b = OptionRow(o, page, name, row, caption, nullptr);
    PreferenceToggle& toggle = b.gameObject().AddComponent<PreferenceToggle>();
    toggle.Key = key;
    toggle.Caption = caption;
    toggle.DefaultOn = defaultOn;
    // The argument true includes inactive children: pages after the first are already switched off
    // while their rows are being built.
    toggle.Label = Ref<Text>(b.gameObject().GetComponentInChildren<Text>(true));
    ScreenLayout::Bind(b, toggle, &PreferenceToggle::Toggle);
    return b;
}

// Beside the pause menu's buttons: what the player owns, with each upgrade's text, on a panel as
// high as its lines (hanging from the level of the first button).
void OwnedList(const Overlay& o, GameObject& page) {
    constexpr float kPadding = 15.0f;
    const float fontSize = o.style.bodySize * 0.7f;
    // The pivot is the panel's top left corner, so a change of height moves the bottom edge and
    // leaves the top where it is. The height of 100 is a starting value; the list component gets
    // the panel's RectTransform below.
    Image& panel = WidgetFactory::Panel(page, "OwnedUpgrades",
                                        {{o.style.ownedListWidth, 100},
                                         {0.5f, 0.5f},
                                         {0, 1},
                                         {o.style.ownedListLeft, o.layout.firstRow + 40}},
                                        o.style.panel, WidgetFactory::Rounded());
    panel.raycastTarget = false;
    GameObject& area = WidgetFactory::Stretched(panel.gameObject(), "List");
    RectTransform& inset = *area.GetComponent<RectTransform>();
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
    // Comes to 34: the padding of 15 above and below the text, plus 4.
    list.Padding = kPadding * 2.0f + 4.0f;
}

// A click on `from` also moves a gamepad user's selection onto `to` on the page it opens.
void LeadsTo(Button& from, Button& to) {
    // Call this after the button's own action has been bound, as the callers here do, so that the
    // step that moves the selection is added behind the one that changes the page.
    TransitionIfControllerConnected& t =
        from.gameObject().AddComponent<TransitionIfControllerConnected>();
    t.Trans = Ref<Button>(to);
    from.onClick.AddBinding(t, &TransitionIfControllerConnected::Transition);
}

// Gives a page its two entry rules: the button selected first and the button the back path stands
// for. They may be the same button, as on the pause menu's pages.
void PageEntry(GameObject& page, Button& first, Button& back) {
    ScreenLayout::FirstSelection(first);
    ScreenLayout::BackPath(page, back);
}

// Builds the pause menu's main page and the question asked before leaving. The panel reference in
// ui must be set beforehand, as it is dereferenced at once.
void BuildPause(const Overlay& o, UIManager& ui) {
    GameObject& panel = *ui.PauseMenuPanel;
    MenuIndexPages& pages = panel.AddComponent<MenuIndexPages>();
    pages.controller = ui.PauseMenuAnimator;
    GameObject& main = Page(panel, "MainPage", pages);
    Rows menu(o, main, o.layout.pause, o.layout.firstRow);
    // Looked up by name, so the content may reorder the buttons without affecting the links
    // between them.
    Button& resume = menu.Named("ResumeButton");
    Button& leave = menu.Named("LeaveButton");
    OwnedList(o, main);
    PageEntry(main, resume, resume);

    GameObject& confirm = Page(panel, "LeavePage", pages);
    ScreenLayout::Body(confirm, "Question",
                       {o.layout.questionSize, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, o.layout.questionY}},
                       o.texts.Text("leaveQuestion"), o.style);
    Rows question(o, confirm, o.layout.leave, o.layout.firstRow);
    Button& stay = question.Named("StayButton");
    // Staying is both the first selection and the back path, so neither a quick confirm nor going
    // back leaves the run.
    PageEntry(confirm, stay, stay);
    // The two links mirror each other: opening the question selects Stay, and Stay returns the
    // selection to the button that opened it.
    LeadsTo(leave, stay);
    LeadsTo(stay, leave);
}

// A toggle button whose label is the options panel's text for that setting.
Button& Toggle(const Overlay& o, GameObject& page, const char* name, int row,
               const std::string& placeholder, void (UIFunctionality::*action)(),
               Ref<Text>& label) {
    // The label is handed back through a field of the OptionsMenu, so that the placeholder can be
    // replaced by the setting's current text.
    Button& b = OptionRow(o, page, name, row, placeholder, action);
    label = Ref<Text>(b.gameObject().GetComponentInChildren<Text>(true));
    return b;
}

// A row whose label shows a setting's value; the caller binds it.
Button& ValueRow(const Overlay& o, GameObject& page, const char* name, int row,
                 const char* placeholder, Ref<Text>& label) {
    Button& b = OptionRow(o, page, name, row, placeholder, nullptr);
    label = Ref<Text>(b.gameObject().GetComponentInChildren<Text>(true));
    return b;
}

// Its own page and component, with a preference key per setting.
Button& BuildAccessibility(const Overlay& o, GameObject& panel, MenuIndexPages& pages) {
    // The fifth page of the options panel, index 4. Its component sits on the page itself, and
    // each label is stored there before the button is bound.
    GameObject& page = Page(panel, "AccessibilityPage", pages);
    AccessibilityOptions& options = page.AddComponent<AccessibilityOptions>();
    Button& scale = ValueRow(o, page, "InterfaceScaleButton", 0, "Interface Scale",
                             options.InterfaceScaleLabel);
    ScreenLayout::Bind(scale, options, &AccessibilityOptions::CycleInterfaceScale);
    Button& numbers =
        ValueRow(o, page, "DamageNumbersButton", 1, "Damage Numbers", options.DamageNumbersLabel);
    ScreenLayout::Bind(numbers, options, &AccessibilityOptions::ToggleDamageNumbers);
    Button& flashing = ValueRow(o, page, "ReducedFlashingButton", 2, "Reduced Flashing",
                                options.ReducedFlashingLabel);
    ScreenLayout::Bind(flashing, options, &AccessibilityOptions::ToggleReducedFlashing);
    Button& palette =
        ValueRow(o, page, "ColourBlindButton", 3, "Colour-blind Palette", options.ColourBlindLabel);
    ScreenLayout::Bind(palette, options, &AccessibilityOptions::ToggleColourBlindPalette);
    // Index 0 is the options' main page, the first one created.
    Button& back = OptionRow(o, page, "BackButton", 4, o.texts.Text("back"),
                             &UIFunctionality::SetOptionsIndex, 0);
    PageEntry(page, scale, back);
    // Returned so that BuildOptions can link the section's button to the first row here.
    return scale;
}

// Every bindable action with its two controls, in two columns of its own page: the run's
// actions on the left, the menus' on the right, between the options' title and the run's display.
Button& BuildBindings(const Overlay& o, GameObject& panel, MenuIndexPages& pages) {
    const ScreenStyle& s = o.style;
    GameObject& page = Page(panel, "BindingsPage", pages);
    BindingsMenu& menu = page.AddComponent<BindingsMenu>();
    // Read by action index, so the order has to follow the action numbers of InputBindings, and
    // there must be at least kActions names.
    const char* names[] = {"Move up", "Move down", "Move left", "Move right", "Attack", "Pause",
                           "Menu up", "Menu down", "Menu left", "Menu right", "Submit", "Back"};
    menu.ActionNames.assign(std::begin(names), std::end(names));
    const float top = s.optionsTop;
    Button& device = ScreenLayout::MakeButton(page, "DeviceButton",
                                              {{620, 48}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, top}}, "",
                                              s, s.buttonTextSize * 0.75f);
    menu.DeviceLabel = Ref<Text>(*device.gameObject().GetComponentInChildren<Text>(true));
    ScreenLayout::Bind(device, menu, &BindingsMenu::ToggleDevice);
    constexpr float kPitch = 50.0f;
    // Half of the actions go in each column, which needs an even count. With 13, a column would
    // hold 6, and action 12 would wrap to row 0 on the right, on top of action 6.
    constexpr int kPerColumn = InputBindings::kActions / 2;
    for (int i = 0; i < InputBindings::kActions; ++i) {
        // The middle of the left or right column. On the left, the caption ends at -430 and the
        // slots, 170 wide, are centred on -335 and -155; on the right everything lies 640 further
        // along.
        float centre = i < kPerColumn ? -320.0f : 320.0f;
        float y = top - 70.0f - kPitch * static_cast<float>(i % kPerColumn);
        Text& caption = ScreenLayout::Body(page, std::string(names[i]) + " caption",
                                           {{200, 44}, {0.5f, 0.5f}, {1, 0.5f}, {centre - 110, y}},
                                           names[i], s, TextAlignment::Right);
        caption.fontSize = s.bodySize * 0.65f;
        for (int slot = 0; slot < InputBindings::kSlots; ++slot) {
            // Numbers the slots action by action. With two slots each, the second slot of action 3
            // is 3 * 2 + 1 = 7. Labels are pushed in the same order, so this number also finds the
            // slot's label in SlotLabels.
            int index = i * InputBindings::kSlots + slot;
            Button& b = ScreenLayout::MakeButton(
                page, "Slot " + std::to_string(index),
                {{170, 42}, {0.5f, 0.5f}, {0.5f, 0.5f}, {centre - 15 + 180.0f * slot, y}}, "", s,
                s.buttonTextSize * 0.55f);
            ScreenLayout::Bind(b, menu, &BindingsMenu::CaptureSlot, index);
            menu.SlotLabels.push_back(
                Ref<Text>(*b.gameObject().GetComponentInChildren<Text>(true)));
        }
    }
    // One pitch below the last row. With six rows to a column this is top - 370, which puts the
    // two buttons under the status line at top - 434.
    const float below = top - 70.0f - kPitch * kPerColumn;
    Text& status = ScreenLayout::Body(page, "BindingStatus",
                                      {{1300, 44}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, below}}, "", s);
    status.fontSize = s.bodySize * 0.6f;
    status.color = s.gold;
    menu.Status = Ref<Text>(status);
    Button& reset = ScreenLayout::MakeButton(
        page, "ResetBindingsButton", {{400, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, below - 64}},
        "Reset to defaults", s);
    ScreenLayout::Bind(reset, menu, &BindingsMenu::ResetToDefaults);
    Button& back = ScreenLayout::MakeButton(
        page, "BackButton", {{400, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, below - 64}},
        o.texts.Text("back"), s);
    // Returns to index 3, the controls page this one is opened from, and not to the main page.
    ScreenLayout::Bind(back, o.actions, &UIFunctionality::SetOptionsIndex, 3);
    PageEntry(page, device, back);
    return device;
}

// Builds the options panel. The pages must be created in this order, because the indices are
// written out in the bindings: main 0, graphics 1, audio 2, controls 3, accessibility 4, key
// bindings 5. The links between pages come last, when the buttons at both ends exist.
void BuildOptions(const Overlay& o, UIManager& ui) {
    GameObject& panel = *ui.OptionsPanel;
    OptionsMenu& menu = panel.AddComponent<OptionsMenu>();
    MenuIndexPages& pages = panel.AddComponent<MenuIndexPages>();
    pages.controller = ui.OptionsMenuAnimator;

    GameObject& main = Page(panel, "MainPage", pages);
    // The 0.0f is a filler, as option rows ignore it and use the style's optionsTop.
    Rows sections(o, main, o.layout.options, 0.0f, Rows::Shape::Option);
    Button& graphics = sections.Named("GraphicsButton");
    Button& audio = sections.Named("AudioButton");
    Button& controls = sections.Named("ControlsButton");
    Button& access = sections.Named("AccessibilityButton");
    PageEntry(main, graphics, sections.Named("BackButton"));

    GameObject& display = Page(panel, "GraphicsPage", pages);
    Button& resolution = Toggle(o, display, "ResolutionButton", 0, o.texts.Text("resolution"),
                                &UIFunctionality::ToggleResolution, menu.Resolution);
    Toggle(o, display, "AspectButton", 1, o.texts.Text("aspectRatio"),
           &UIFunctionality::ToggleAspectRatio, menu.Aspect);
    Toggle(o, display, "WindowModeButton", 2, o.texts.Text("windowMode"),
           &UIFunctionality::ToggleWindowMode, menu.WindowMode);
    Toggle(o, display, "VSyncButton", 3, o.texts.Text("vsync"), &UIFunctionality::ToggleVSYNC,
           menu.VSync);
    Toggle(o, display, "FPSButton", 4, o.texts.Text("frameRate"), &UIFunctionality::ToggleFPS,
           menu.FPS);
    OptionRow(o, display, "ApplyButton", 5, o.texts.Text("apply"),
              &UIFunctionality::ApplyGraphicsSettings);
    Button& displayBack = OptionRow(o, display, "BackButton", 6, o.texts.Text("back"),
                                    &UIFunctionality::SetOptionsIndex, 0);
    PageEntry(display, resolution, displayBack);

    GameObject& sound = Page(panel, "AudioPage", pages);
    // Captured by value in the slider listeners below, which outlive this function; a plain
    // reference to the local would not do.
    Ref<OptionsMenu> owner(menu);
    const RunOverlayLayout& l = o.layout;
    // Makes one captioned slider and stores it in the given field of the menu. It captures the
    // surrounding locals by reference, so it may be used inside this function alone.
    auto slider = [&](const char* name, const char* caption, int row,
                      Ref<Slider>& field) -> Slider& {
        float y = OptionRowY(o, row);
        ScreenLayout::Body(sound, std::string(name) + "Caption",
                           {l.sliderCaptionSize, {0.5f, 0.5f}, {1, 0.5f}, {l.sliderCaptionX, y}},
                           o.texts.Text(caption), o.style, TextAlignment::Right);
        GameObject& s =
            WidgetFactory::Widget(sound, std::string(name) + "Slider",
                                  {l.sliderSize, {0.5f, 0.5f}, {0, 0.5f}, {l.sliderX, y}});
        Slider& widget = s.AddComponent<Slider>();
        // The sliders share one update that takes no argument, so the listener needn't say which
        // of them moved. If the menu is gone, the reference yields null and nothing happens.
        widget.onValueChanged.AddListener([owner](const OperationArg&) {
            if (OptionsMenu* m = owner.get()) m->SoundSettingsUpdate();
        });
        field = Ref<Slider>(widget);
        return widget;
    };
    Slider& master = slider("Master", "masterVolume", 0, menu.Master);
    slider("Effects", "effectsVolume", 1, menu.SFX);
    slider("Music", "musicVolume", 2, menu.Music);
    Button& soundBack = OptionRow(o, sound, "BackButton", 4, o.texts.Text("back"),
                                  &UIFunctionality::SetOptionsIndex, 0);
    // The entry rule takes buttons, so the page's first selection is Back; the listener added next
    // puts a gamepad user on the slider instead.
    PageEntry(sound, soundBack, soundBack);
    // The audio page opens on its first slider, which left and right then move.
    audio.onClick.AddListener([m = Ref<Slider>(master)](const OperationArg&) {
        // Checked at the time of the click, so mouse and keyboard users keep their selection even
        // if a gamepad was in use when the panel was built.
        if (m && GameManager::UsingGamepad()) m->Select();
    });

    GameObject& input = Page(panel, "ControlsPage", pages);
    Button& autofire = Toggle(o, input, "AutofireButton", 0, o.texts.Text("autofire"),
                              &UIFunctionality::ToggleAutofire, menu.Autofire);
    Toggle(o, input, "AimButton", 1, o.texts.Text("faceMoveDirection"),
           &UIFunctionality::ToggleMoveWithAim, menu.AimInMove);
    // Kept apart from the settings service: its own component, label and preference key.
    Button& shake =
        OptionRow(o, input, "ScreenShakeButton", 2, o.texts.Text("screenShake"), nullptr);
    ScreenShakeOption& shakeOption = shake.gameObject().AddComponent<ScreenShakeOption>();
    shakeOption.Label = Ref<Text>(shake.gameObject().GetComponentInChildren<Text>(true));
    ScreenLayout::Bind(shake, shakeOption, &ScreenShakeOption::ToggleScreenShake);
    PreferenceRow(o, input, "FrameRateButton", 3, FrameRateCounter::kKey,
                  o.texts.Text("frameRateOption"), false);
    PreferenceRow(o, input, "RoomMapButton", 4, RoomMap::kKey, o.texts.Text("roomMapOption"),
                  false);
    // Index 5 is the page that BuildBindings adds further down, so it has to stay the sixth one
    // created.
    Button& bindings = OptionRow(o, input, "BindingsButton", 5, "Key bindings",
                                 &UIFunctionality::SetOptionsIndex, 5);
    Button& inputBack = OptionRow(o, input, "BackButton", 6, o.texts.Text("back"),
                                  &UIFunctionality::SetOptionsIndex, 0);
    PageEntry(input, autofire, inputBack);

    // These two calls append pages 4 and 5, so their order matters as much as that of the pages
    // above.
    Button& accessFirst = BuildAccessibility(o, panel, pages);
    Button& bindingsFirst = BuildBindings(o, panel, pages);
    LeadsTo(bindings, bindingsFirst);

    LeadsTo(graphics, resolution);
    LeadsTo(access, accessFirst);
    LeadsTo(controls, autofire);
    // The way back: leaving a section puts the selection on the button that opened it, not on the
    // top of the main page.
    LeadsTo(displayBack, graphics);
    LeadsTo(soundBack, audio);
    LeadsTo(inputBack, controls);
}

// Below the middle of the screen, where the player stands and falls; the first button is the
// gamepad user's selection and the results button the back path.
void BuildEnd(const Overlay& o, GameObject& panel, bool victory) {
    // Both end panels share this code and differ in their button list and in the cause of death.
    Rows rows(o, panel, victory ? o.layout.victory : o.layout.gameOver, o.style.endButtonsY);
    Button& results = rows.Named("ResultsButton");
    if (!victory) {
        DeathCauseText& cause = panel.AddComponent<DeathCauseText>();
        // The text for the cause is an existing child of the panel, found by its name. If there is
        // none, Label stays unset while the component is still added.
        if (Transform* hint = panel.transform().Find("Hint")) {
            cause.Label = Ref<Text>(hint->gameObject().GetComponent<Text>());
        }
        // The space separates the caption from whatever follows the prefix.
        cause.Prefix = o.texts.Text("killedBy") + " ";
    }
    PageEntry(panel, rows.First(), results);
}

}  // namespace

void RunOverlays::Build(GameObject& canvas, UIManager& ui, const RunPanelStyle& /*panels*/,
                        const ScreenTexts& texts) {
    // One UIFunctionality serves all the panels. The buttons are bound to this component on the
    // canvas and not to the Overlay, which is gone when Build returns.
    Overlay o{canvas.AddComponent<UIFunctionality>(), texts.style, texts, texts.overlays};
    BuildPause(o, ui);
    BuildOptions(o, ui);
    // Both end panels must already be set in ui, like the pause and options panels before them.
    BuildEnd(o, *ui.GameOverPanel, false);
    BuildEnd(o, *ui.VictoryPanel, true);
}

}  // namespace orvo
