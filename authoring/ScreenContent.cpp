/*
 * Reads the style, texts, credits, character cards and title menu of the menu screens into one
 * ScreenTexts. Built-in defaults stand behind the style, the texts and the menu, so the content
 * needs to name just what it changes, and unknown fields are checked for by name. The table of
 * texts is also the list of permitted text keys, for the texts themselves and for the title menu.
 * ContentLibrary must hold the attacks before Read is called, because the cards take values from
 * them.
 */
#include "authoring/ScreenContent.h"

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/ContentLibrary.h"

namespace orvo {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Keys with their default wording. A new text needs an entry here before the content may override
// it or a menu button may refer to it. The views point at string literals, so they stay valid for
// the whole program.
const std::vector<Pair> kTexts = {
    {"gameName", "ORVO"},
    {"tagline", "Descend. Survive the clock. Slay what waits at twenty minutes."},
    {"play", "Play"},
    {"records", "Records"},
    {"skillPoints", "Skill Points"},
    {"options", "Options"},
    {"credits", "Credits"},
    {"quit", "Quit"},
    {"back", "Back"},
    {"beatenBadge", "BOSS SLAIN"},
    {"titleHint", "Arrows or d-pad to choose, Enter or A to confirm, Esc or B for back"},
    {"webDisclaimer", "The browser build keeps its save in this browser only."},
    {"bootPrompt", "Start"},
    {"cssHeading", "CHOOSE YOUR HERO"},
    {"select", "Select"},
    {"bramHint", "LOCKED\nSurvive 10 minutes in one run"},
    {"ysaHint", "LOCKED\nReach level 50"},
    {"resultsHeading", "RESULTS"},
    {"runTime", "Run time"},
    {"pointsGained", "Skill points"},
    {"enemiesSlain", "Enemies slain"},
    {"highestDamage", "Best damage in one second"},
    {"level", "Level reached"},
    {"experience", "Experience collected"},
    {"pointsPickedUp", "Skill points picked up"},
    {"killedBy", "Killed by"},
    {"survived", "Nothing: left alive"},
    {"toShop", "Spend skill points"},
    {"toTitle", "Title screen"},
    {"shopHeading", "SKILL POINT SHOP"},
    {"shopHint", "Permanent upgrades apply to every run from the next one on."},
    {"refundAll", "Refund all"},
    {"recordsHeading", "RECORDS"},
    {"playtime", "Time played"},
    {"runs", "Runs started"},
    {"longestRun", "Longest run"},
    {"highestLevel", "Highest level"},
    {"expCollected", "Experience collected"},
    {"totalSlain", "Enemies slain"},
    {"bossDefeated", "The boss has been defeated"},
    {"creditsHeading", "CREDITS"},
    {"optionsHeading", "OPTIONS"},
    {"ownedUpgrades", "Your upgrades"},
    {"noUpgrades", "None yet: level up to choose some."},
    {"moreUpgrades", "and {0} more"},
    {"frameRateOption", "Frame Rate Counter"},
    {"roomMapOption", "Room Map"},
};

// Text returns a reference, so the answer for an unknown key must be an object that outlives the
// call.
const std::string kMissing;

// Object name, text key and operation name, in that order. This default does not pass through the
// checks in ReadTitleMenu, so its keys and operations have to be kept right by hand.
const std::vector<MenuButton> kTitleMenu = {
    {"PlayButton", "play", "GoToCSS"},
    {"RecordsButton", "records", "GoToRecords"},
    {"SkillPointsButton", "skillPoints", "GoToSkillPoints"},
    {"OptionsButton", "options", "EnterOptionsFromTitle"},
    {"CreditsButton", "credits", "GoToCredits"},
    {"QuitButton", "quit", "ExitGame"},
};

bool IsTextKey(std::string_view key) {
    for (const Pair& p : kTexts) {
        if (p.first == key) return true;
    }
    return false;
}

// Every binding is checked now, against the operations the screen's actions really expose, so
// that a misspelt action is a content error at start and not a log line at the first click.
std::vector<MenuButton> ReadTitleMenu(const ContentNode& screens) {
    // A missing list means the default menu, while a list that is present but empty is a fault,
    // reported at the end of this function.
    if (!screens.Has("titleMenu")) return DefaultTitleMenu();
    // Made just to be asked which operations it has; it belongs to no object and is never run.
    const UIFunctionality actions;
    std::vector<MenuButton> menu;
    for (const ContentNode& b : screens.Array("titleMenu")) {
        b.ExpectOnly({"button", "text", "action"});
        MenuButton button{b.String("button"), b.String("text"), b.String("action")};
        if (button.name.empty()) b.Fail("button", "must name the button's object");
        if (!IsTextKey(button.text)) b.Fail("text", "'" + button.text + "' is not a known text");
        if (!actions.HasOperation(button.action)) {
            b.Fail("action", "'" + button.action + "' is not an action of the screen");
        }
        menu.push_back(std::move(button));
    }
    if (menu.empty()) screens.Fail("titleMenu", "must list at least one button");
    return menu;
}

ScreenStyle ReadStyle(const ContentNode& s) {
    // A field must be named in this list as well as read below; one that is added below alone
    // would be rejected as unknown.
    s.ExpectOnly({"background",       "band",        "panel",         "button",
                  "buttonText",       "accent",      "gold",          "muted",
                  "locked",           "titleSize",   "headingSize",   "buttonTextSize",
                  "bodySize",         "buttonSize",  "buttonSpacing", "optionRowSize",
                  "optionRowSpacing", "optionsTop",  "bandHeight",    "optionsBandHeight",
                  "glowInset",        "titleNameY",  "titleTaglineY", "titleButtonsTop",
                  "badgePosition",    "endButtonsY", "ownedListLeft", "ownedListWidth"});
    // The defaults are the struct's own initial values: each field is passed as its own fallback,
    // so what the content leaves out keeps its value.
    ScreenStyle st;
    st.background = s.ColorValue("background", st.background);
    st.band = s.ColorValue("band", st.band);
    st.panel = s.ColorValue("panel", st.panel);
    st.button = s.ColorValue("button", st.button);
    st.buttonText = s.ColorValue("buttonText", st.buttonText);
    st.accent = s.ColorValue("accent", st.accent);
    st.gold = s.ColorValue("gold", st.gold);
    st.muted = s.ColorValue("muted", st.muted);
    st.locked = s.ColorValue("locked", st.locked);
    st.titleSize = s.Float("titleSize", st.titleSize, 8.0f, 400.0f);
    st.headingSize = s.Float("headingSize", st.headingSize, 8.0f, 400.0f);
    st.buttonTextSize = s.Float("buttonTextSize", st.buttonTextSize, 8.0f, 200.0f);
    st.bodySize = s.Float("bodySize", st.bodySize, 8.0f, 200.0f);
    st.buttonSize = s.Vector2Value("buttonSize", st.buttonSize);
    if (st.buttonSize.x < 40 || st.buttonSize.y < 20 || st.buttonSize.x > 1900 ||
        st.buttonSize.y > 400) {
        s.Fail("buttonSize", "must be between [40, 20] and [1900, 400]");
    }
    // The lower limit is the button height read just above, so buttons in a column cannot overlap.
    // With a height of 80, a spacing of 60 is out of range. This is why buttonSize has to be read
    // first.
    st.buttonSpacing = s.Float("buttonSpacing", st.buttonSpacing, st.buttonSize.y, 400.0f);
    st.optionRowSize = s.Vector2Value("optionRowSize", st.optionRowSize);
    st.optionRowSpacing = s.Float("optionRowSpacing", st.optionRowSpacing, 20.0f, 400.0f);
    // Compares with two other fields, so it waits until both are read. With buttons 400 wide and a
    // row spacing of 90, [600, 80] passes, [600, 100] is too high and [300, 80] too narrow.
    if (st.optionRowSize.x < st.buttonSize.x || st.optionRowSize.x > 1900 ||
        st.optionRowSize.y < 20 || st.optionRowSize.y > st.optionRowSpacing) {
        s.Fail("optionRowSize",
               "must be at least as wide as buttonSize, at most 1900 wide, and "
               "no higher than optionRowSpacing");
    }
    st.optionsTop = s.Float("optionsTop", st.optionsTop, -500.0f, 500.0f);
    st.bandHeight = s.Float("bandHeight", st.bandHeight, 40.0f, 400.0f);
    st.optionsBandHeight = s.Float("optionsBandHeight", st.optionsBandHeight, 40.0f, 400.0f);
    st.glowInset = s.Vector2Value("glowInset", st.glowInset);
    if (st.glowInset.x < 0 || st.glowInset.y < 0 || st.glowInset.x > 400 || st.glowInset.y > 200) {
        s.Fail("glowInset", "must be between [0, 0] and [400, 200]");
    }
    st.titleNameY = s.Float("titleNameY", st.titleNameY, -1000.0f, 0.0f);
    st.titleTaglineY = s.Float("titleTaglineY", st.titleTaglineY, -1000.0f, 0.0f);
    st.titleButtonsTop = s.Float("titleButtonsTop", st.titleButtonsTop, -500.0f, 500.0f);
    st.badgePosition = s.Vector2Value("badgePosition", st.badgePosition);
    st.endButtonsY = s.Float("endButtonsY", st.endButtonsY, -500.0f, 500.0f);
    // Measured from the middle of the pause page to the list's left edge, hence the lower limit of
    // 0: the list starts in the right half, beside the buttons.
    st.ownedListLeft = s.Float("ownedListLeft", st.ownedListLeft, 0.0f, 900.0f);
    st.ownedListWidth = s.Float("ownedListWidth", st.ownedListWidth, 100.0f, 1200.0f);
    return st;
}

// Tolerant of fields it does not use: the character list belongs to the character loader, which
// reports its own faults (here they go to a sink of their own, so none is reported twice).
std::vector<CharacterCard> ReadCards(const ContentNode& characters) {
    std::vector<CharacterCard> cards;
    // Must outlive the nodes that report to it, which it does as both are local. The finished
    // cards hold values of their own and no nodes.
    ContentErrors reportedByTheCharacterLoader;
    ContentNode list = characters.ReportingTo(reportedByTheCharacterLoader);
    for (const ContentNode& c : list.Array("characters")) {
        CharacterCard card;
        card.name = c.String("name");
        card.attack = c.String("attack");
        // An attack that is not found is no error here: the card keeps its initial melee and
        // attackCooldown values.
        if (const EntityAttack* a = ContentLibrary::Get().FindAttack(card.attack)) {
            card.melee = a->isMelee;
            card.attackCooldown = a->Cooldown;
        }
        card.moveSpeed = c.Float("baseMoveSpeed", 5.0f);
        card.gated = c.Bool("gated", false);
        card.parts = PrimitiveModel::Read(c, "parts");
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace

const std::vector<MenuButton>& DefaultTitleMenu() {
    return kTitleMenu;
}

const std::vector<Pair>& ScreenContent::DefaultTexts() {
    return kTexts;
}

// An unknown key gives the shared kMissing string instead of an error, so callers can use the
// result directly. The reference is good for as long as this ScreenTexts and its entry exist.
const std::string& ScreenTexts::Text(std::string_view key) const {
    auto it = texts.find(key);
    return it == texts.end() ? kMissing : it->second;
}

// Runs in an order set by its data: the cards come before the blurbs, whose permitted keys are the
// characters' names.
ScreenTexts ScreenContent::Read(const ContentNode& screens, const ContentNode& characters) {
    screens.ExpectOnly(
        {"style", "texts", "credits", "characterBlurbs", "pedestalSpin", "titleMenu"});
    ScreenTexts t;
    t.style = ReadStyle(screens.Object("style", true));
    ContentNode texts = screens.Object("texts", true);
    std::vector<std::string_view> known;
    for (const Pair& p : kTexts) known.push_back(p.first);
    texts.ExpectOnly(known);
    for (const Pair& p : kTexts) {
        // Every key of the table gets an entry, from the content or from its default. Content that
        // holds just "play" changes that one text and leaves the others as they are.
        t.texts.emplace(std::string(p.first), texts.String(p.first, std::string(p.second)));
    }
    for (const ContentNode& line : screens.Array("credits", true)) {
        line.ExpectOnly({"role", "name"});
        // The role may be left out, for a line that carries a name alone.
        t.credits.push_back({line.String("role", std::string(), true), line.String("name")});
    }
    ContentNode blurbs = screens.Object("characterBlurbs", true);
    t.characters = ReadCards(characters);
    std::vector<std::string_view> names;
    // These views point into the names held by t.characters, which must not be changed or moved
    // while the list is in use.
    for (const CharacterCard& c : t.characters) names.push_back(c.name);
    blurbs.ExpectOnly(names);
    for (const CharacterCard& c : t.characters) {
        std::string blurb = blurbs.String(c.name, std::string(), true);
        // Characters without a blurb get no entry, so a reader of the map has to expect a name to
        // be absent. If two characters share a name, emplace keeps the first entry.
        if (!blurb.empty()) t.blurbs.emplace(c.name, std::move(blurb));
    }
    t.pedestalSpin = screens.Float("pedestalSpin", t.pedestalSpin, -720.0f, 720.0f);
    t.titleMenu = ReadTitleMenu(screens);
    return t;
}

}  // namespace orvo
