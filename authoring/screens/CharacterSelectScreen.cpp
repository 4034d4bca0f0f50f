/*
 * Builds the character selection as a 3D row of pedestals with a UI card under each one. Build
 * sets up the camera, canvas and action components first, then walks the characters in order,
 * using one horizontal offset for the card and, through WorldX, for its pedestal. A character's
 * place in the list is also the number its button passes on and the index of its stat block, so
 * the list order matters. Gated characters get a hint and are handed to CSSUnlocks. Daily mode is
 * read during the build and changes the heading, the toggle's label and what the select buttons
 * call.
 */
#include "authoring/screens/CharacterSelectScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/CSSUnlocks.h"
#include "Scripts/History/DailyBest.h"
#include "Scripts/History/DailyRun.h"
#include "Scripts/UI/DurationText.h"
#include "Scripts/UI/PedestalSpin.h"
#include "Scripts/UI/ReferenceFrameView.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/content/CharacterContent.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/PrimitiveModel.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace orvo {

namespace {

// The view: a camera looking along +z at a row of pedestals on the plane z = 0.
constexpr Vector3 kCameraPosition{0.0f, 1.4f, -10.0f};
// Shared by the camera and WorldX; if the two used different angles, the pedestals would drift
// away from their cards.
constexpr float kFieldOfView = 40.0f;
constexpr float kFeetHeight = 1.55f;
// Heights on the canvas are measured from the bottom edge: a card centred at 275 and 470 high
// covers 40 to 510, leaving the zone around 700 for the models.
constexpr float kCardHeight = 470.0f;
constexpr float kCardCentre = 275.0f;
constexpr float kModelZoneCentre = 700.0f;

// World x of a point shown at canvas offset `canvasX` from the centre, on the pedestals' plane.
float WorldX(float canvasX) {
    // Half the height visible at z = 0, from a camera 10 units away: 10 * tan(20°) is about 3.64.
    // On a 1920 x 1080 frame the half width is then about 6.47, so a canvas offset of 380 gives
    // 380 / 960 * 6.47, about 2.56.
    float halfHeight = -kCameraPosition.z * Mathf::Tan(kFieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * Canvas::kReferenceWidth / Canvas::kReferenceHeight;
    return canvasX / (Canvas::kReferenceWidth * 0.5f) * halfWidth;
}

// The character's own stat block, which every run begins with (none for a plain character).
const Upgrade* Gift(int index) {
    // The index is the character's place in the list, so Profiles has to keep the same order as
    // the cards. An index outside it gives null, the same as a character without a trait.
    const std::vector<CharacterContent::Profile>& profiles = CharacterContent::Profiles();
    return index >= 0 && index < static_cast<int>(profiles.size())
               ? profiles[static_cast<size_t>(index)].trait
               : nullptr;
}

// Maximum health at the start of a run: the default block plus the character's own.
float StartingHealth(const Upgrade* gift) {
    float health = ContentLibrary::Get().defaultStats.MaxHP;
    // The cast gives null both for a missing gift and for an upgrade that is not a StatBoost, and
    // the default health then stands.
    if (const auto* boost = dynamic_cast<const StatBoost*>(gift)) health += boost->Boosts().MaxHP;
    return health;
}

// `pattern` with each "{i}" replaced by `values[i]`; any other text stays as written.
std::string Filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Recognises one character between braces. With four values "{1}" is replaced, while "{7}"
        // stays as written; so does "{a}", since 'a' - '0' is 49. A character below '0' turns into
        // a huge unsigned index and fails the same range check.
        const size_t index = i + 2 < pattern.size() && pattern[i] == '{' && pattern[i + 2] == '}'
                                 ? static_cast<size_t>(pattern[i + 1] - '0')
                                 : values.size();
        if (index < values.size()) {
            out += *(values.begin() + index);
            // Together with the loop's own step this passes the three characters of the
            // placeholder.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string OneDecimal(float v) {
    char buffer[32];
    // Fixed to one decimal, so a whole number such as 5 shows as "5.0".
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

void BuildView(const ScreenStyle& style) {
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition(kCameraPosition);
    Camera& view = camera.AddComponent<Camera>();
    view.fieldOfView = kFieldOfView;
    // Given the camera's own angle, so that the reference frame matches the one WorldX calculates
    // with.
    camera.AddComponent<ReferenceFrameView>().referenceFieldOfView = kFieldOfView;
    view.backgroundColor = style.background;
    GameObject& sun = CreateGameObject("Sun");
    sun.AddComponent<Light>().intensity = 1.1f;
    sun.transform().SetEulerAngles({40, 25, 0});
}

// Returns the model rather than the stand, so that a gate given the result refers to the character
// alone and not to its pedestal. The spin is likewise on the model only.
GameObject& Pedestal(const CharacterCard& c, float x, float spin, const ScreenStyle& style) {
    GameObject& stand = CreateGameObject("Pedestal " + c.name);
    stand.transform().SetPosition({x, kFeetHeight, 0});
    Color stone = style.band;
    // The band colour is also a UI colour and may be translucent; the stone has to be solid.
    stone.a = 1.0f;
    Color rim = style.accent;
    PrimitiveModel::Build(
        stand,
        {{"Stone", PrimitiveMesh::Cylinder, stone, {0, -0.18f, 0}, {}, {1.5f, 0.18f, 1.5f}, {}, {}},
         {"Rim", PrimitiveMesh::Cylinder, rim, {0, -0.02f, 0}, {}, {1.56f, 0.02f, 1.56f}, {}, {}}});
    // A child of the stand, so it takes over the stand's place in the row.
    GameObject& model = CreateGameObject("Model " + c.name, &stand.transform());
    PrimitiveModel::Build(model, c.parts);
    model.AddComponent<PedestalSpin>().degreesPerSecond = spin;
    return model;
}

struct Card {
    Button* button = nullptr;
    GameObject* hint = nullptr;
};

// Builds the card from top to bottom, with offsets from the top edge, and the button from the
// bottom edge. The index has to be the character's place in the list, because it selects the gift
// here and is passed on when the button is pressed.
Card BuildCard(GameObject& screen, UIFunctionality& actions, const ScreenTexts& t,
               const CharacterCard& c, int index, float centreX, float width) {
    const ScreenStyle& s = t.style;
    Image& card = WidgetFactory::Panel(
        screen, "Card " + c.name,
        {{width, kCardHeight}, {0.5f, 0}, {0.5f, 0.5f}, {centreX, kCardCentre}}, s.panel,
        WidgetFactory::Rounded());
    GameObject& o = card.gameObject();
    float inner = width - 30;
    Text& name = WidgetFactory::Label(o, "Name", {{inner, 56}, {0.5f, 1}, {0.5f, 1}, {0, -18}},
                                      c.name, s.bodySize * 1.3f);
    name.color = s.gold;
    // Blurbs are found by character name; a character without one gets an empty text instead of an
    // error.
    auto blurb = t.blurbs.find(c.name);
    Text& about = ScreenLayout::Body(o, "About", {{inner, 90}, {0.5f, 1}, {0.5f, 1}, {0, -80}},
                                     blurb == t.blurbs.end() ? std::string() : blurb->second, s);
    about.fontSize = s.bodySize * 0.72f;
    about.color = s.muted;
    about.verticalAlignment = VerticalAlignment::Top;
    Text& attack = ScreenLayout::Body(o, "Attack", {{inner, 44}, {0.5f, 1}, {0.5f, 1}, {0, -180}},
                                      c.attack, s);
    attack.color = s.accent;
    attack.fontSize = s.bodySize * 0.9f;
    const Upgrade* gift = Gift(index);
    // The pattern's placeholders follow this order: {0} melee or ranged, {1} attack cooldown, {2}
    // starting health, {3} move speed.
    std::string stats =
        Filled(t.Text("characterStats"),
               {t.Text(c.melee ? "melee" : "ranged"), OneDecimal(c.attackCooldown),
                std::to_string(Mathf::RoundToInt(StartingHealth(gift))), OneDecimal(c.moveSpeed)});
    // The gift's description adds a line of its own, so a character without a gift has a shorter
    // block.
    if (gift) stats += "\n" + gift->UpgradeShortDescription;
    Text& lines =
        ScreenLayout::Body(o, "Stats", {{inner, 148}, {0.5f, 1}, {0.5f, 1}, {0, -228}}, stats, s);
    lines.fontSize = s.bodySize * 0.7f;
    lines.verticalAlignment = VerticalAlignment::Top;
    Button& select = ScreenLayout::MakeButton(o, "SelectButton",
                                              {{inner - 20, 70}, {0.5f, 0}, {0.5f, 0}, {0, 20}},
                                              t.Text("select"), s, s.buttonTextSize * 0.9f);
    // In daily mode the same buttons start the day's run.
    DailyRun* daily = actions.gameObject().GetComponent<DailyRun>();
    // The component is looked up on the object that holds the actions, so it has to be added
    // before the cards are built.
    if (daily && DailyRun::armed()) {
        ScreenLayout::Bind(select, *daily, &DailyRun::StartDaily, index);
    } else {
        ScreenLayout::Bind(select, actions, &UIFunctionality::SelectCharacterAndStart, index);
    }
    return {&select, nullptr};
}

// Centred on the model zone above the card, so the condition appears where the gated character
// stands.
GameObject& LockHint(GameObject& screen, const std::string& text, float centreX, float width,
                     const ScreenStyle& s) {
    Text& hint =
        WidgetFactory::Label(screen, "UnlockCondition",
                             {{width, 200}, {0.5f, 0}, {0.5f, 0.5f}, {centreX, kModelZoneCentre}},
                             text, s.bodySize * 0.85f);
    hint.color = s.locked;
    hint.outline = true;
    return hint.gameObject();
}

// "DAILY RUN  2027-01-01", with the date's best time once there is one.
std::string DailyHeading(const ScreenTexts& t) {
    const std::string& date = DailyRun::armedDate();
    std::string heading = t.Text("dailyHeading") + "  " + date;
    // The best time is optional: without one for this date the heading ends after the date.
    if (std::optional<float> best = DailyBest(DailyBest::DefaultPath()).Best(date))
        heading += "  " + t.Text("dailyBest") + " " + DurationText::MinutesSeconds(*best);
    return heading;
}

}  // namespace

void CharacterSelectScreen::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    BuildView(s);
    GameObject& screen = ScreenLayout::Screen("CSSCanvas");
    ScreenLayout::Backdrop(screen, s, false);
    UIFunctionality& actions = ScreenLayout::Actions(screen);
    // Added even in ordinary mode, because the toggle button below needs it as its target.
    DailyRun& daily = screen.AddComponent<DailyRun>();
    // The mode is read while building, so the heading, the toggle's label and the card bindings
    // agree with each other.
    ScreenLayout::Heading(screen, DailyRun::armed() ? DailyHeading(t) : t.Text("cssHeading"), s);
    Button& dailyButton = ScreenLayout::MakeButton(
        screen, "DailyRunButton", {{300, 70}, {1, 1}, {1, 0.5f}, {-40, -78}},
        DailyRun::armed() ? t.Text("ordinaryRun") : t.Text("dailyRun"), s);
    ScreenLayout::Bind(dailyButton, daily, &DailyRun::ToggleDailyRun);
    Button& back = ScreenLayout::MakeButton(screen, "BackButton",
                                            ScreenLayout::Boxed(t, "cssBack", {0, 1}, {0, 0.5f}),
                                            t.Text("back"), s);
    ScreenLayout::Bind(back, actions, &UIFunctionality::GoToTitle);
    ScreenLayout::BackPath(screen, back);

    // The cards and hints stand on the 1920 x 1080 frame the 3D view is matched to, so that each
    // card stays under its pedestal whatever the window's shape.
    GameObject& stage = WidgetFactory::Widget(
        screen, "Stage",
        {{Canvas::kReferenceWidth, Canvas::kReferenceHeight}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}});
    const std::vector<CharacterCard>& cards = t.characters;
    int count = static_cast<int>(cards.size());
    // Up to four cards stand 380 apart; five get 1840 / 5 = 368, so the row narrows to stay on the
    // frame. The maximum with 1 avoids a division by zero for an empty list.
    float spacing = std::min(380.0f, 1840.0f / static_cast<float>(std::max(count, 1)));
    float width = spacing - 22.0f;
    CSSUnlocks& gates = screen.AddComponent<CSSUnlocks>();
    int gatedSeen = 0;
    Button* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const CharacterCard& c = cards[static_cast<size_t>(i)];
        // Centres the row on the middle of the stage: four cards at a spacing of 380 stand at
        // -570, -190, 190 and 570.
        float centreX = spacing * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1));
        GameObject& model = Pedestal(c, WorldX(centreX), t.pedestalSpin, s);
        Card card = BuildCard(stage, actions, t, c, i, centreX, width);
        if (!c.gated) {
            // Remembers the first character without a gate for the initial selection, since a
            // gated one may still be locked.
            if (!first) first = card.button;
            continue;
        }
        // The first gated character opens with the longest run, the second with the level.
        if (gatedSeen == 0) {
            gates.BramModel = Ref<GameObject>(model);
            gates.BramButton = Ref<Button>(*card.button);
            gates.BramUnlockCondition =
                Ref<GameObject>(LockHint(stage, t.Text("bramHint"), centreX, width, s));
        } else if (gatedSeen == 1) {
            gates.YsaModel = Ref<GameObject>(model);
            gates.YsaButton = Ref<Button>(*card.button);
            gates.YsaUnlockCondition =
                Ref<GameObject>(LockHint(stage, t.Text("ysaHint"), centreX, width, s));
        }
        // Ungated characters have already left the loop body, so this counts gated ones alone, and
        // an ungated character between two gated ones does not shift their slots.
        ++gatedSeen;
    }
    // With no ungated character to select, the selection falls to the back button, so there is
    // still a starting point for navigation.
    ScreenLayout::FirstSelection(first ? *first : back);
}

}  // namespace orvo
