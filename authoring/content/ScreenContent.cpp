/*
 * Reads the menu screens' content into one ScreenTexts: style, texts, credits, character cards
 * with their blurbs, menus, overlay layout and boxes. ScreenContent::Read calls one reader for
 * each larger part; the readers limit the keys they accept, report values out of range and carry
 * on, so one pass can report many problems. The tables at the top decide which keys are known, and
 * for texts also which have a default. Attacks are looked up in ContentLibrary, so they must be
 * loaded before Read for the cards to show their figures. Screens later fetch entries through Text
 * and Box.
 */
#include "authoring/content/ScreenContent.h"

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/content/ContentLibrary.h"

namespace orvo {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Each entry is both an accepted key and its default wording, so adding one here makes a new
// optional text. A key belongs either here or in kRequiredTexts: Read stores these first and
// emplace keeps the first value, so a key in both would count as optional.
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
    {"dailyRun", "Daily Run"},
    {"ordinaryRun", "Ordinary run"},
    {"dailyHeading", "DAILY RUN"},
    {"dailyMark", "DAILY"},
    {"dailyBest", "best"},
    {"runHistory", "Run history"},
    {"historyHeading", "RUN HISTORY"},
    {"historyEmpty", "No runs yet: every run you play is kept here."},
    {"openRecording", "Open a recording"},
    {"sharedHeading", "OPEN A RECORDING"},
    {"sharedNote", "Recordings (.rec) put in this folder are listed here: "},
    {"notKept", "The disk refused this run's recording: it cannot be watched."},
    {"watch", "Watch"},
    {"figureTime", "Time survived"},
    {"figureLoops", "Loops"},
    {"figureLevel", "Level"},
    {"figureKills", "Enemies slain"},
    {"figureDamage", "Damage dealt"},
    {"figureBestSecond", "Best damage in one second"},
    {"figureExperience", "Experience collected"},
    {"figurePoints", "Skill points"},
    {"figureEnd", "Ended by"},
    {"figureBuild", "Build"},
    {"upgradesTaken", "Upgrades in the order taken"},
    {"timelineCaption", "Kills (cyan) and level (gold) over the run"},
};

// Texts that screens.json must give: it is their one place.
const std::vector<std::string_view> kRequiredTexts = {
    // The run canvas's overlays.
    "youDied",
    "runOver",
    "paused",
    "pauseHint",
    "victory",
    "victoryHint",
    "saving",
    "resume",
    "leaveRun",
    "leaveQuestion",
    "leaveToResults",
    "keepPlaying",
    "graphics",
    "audio",
    "controls",
    "accessibility",
    "resolution",
    "aspectRatio",
    "windowMode",
    "vsync",
    "frameRate",
    "apply",
    "masterVolume",
    "effectsVolume",
    "musicVolume",
    "autofire",
    "faceMoveDirection",
    "screenShake",
    "seeResults",
    "loopHarder",
    // The character cards' kind of attack and the stats line ({0} kind, {1} seconds between
    // attacks, {2} starting health, {3} speed).
    "melee",
    "ranged",
    "characterStats",
};

// The boxes of the menu screens that screens.json must give.
const std::vector<std::string_view> kBoxes = {
    "titleTagline", "titleBadge",    "titleBadgeText", "titleDisclaimer",  "titleDisclaimerText",
    "cssBack",      "resultsPanel",  "resultsCaption", "resultsValue",     "recordTile",
    "recordValue",  "recordCaption", "recordsBadge",   "recordsBadgeText", "creditsName",
    "creditRole",   "creditName",    "shopIconWell",   "shopIcon",         "shopName",
    "shopEffect",   "shopPrice",     "shopPoints",     "shopHint",         "navigationHint",
};

// Text and Box return references, so what they hand out for an unknown key has to outlive the
// call.
const std::string kMissing;
const ScreenBox kNoBox{};

// This menu does not pass through ReadMenu, so its text keys and actions are not checked at start
// and must be kept in step by hand when either is renamed. Its rows also stay at -1, where
// ReadMenu fills in a position.
const std::vector<MenuButton> kTitleMenu = {
    {"PlayButton", "play", "GoToCSS"},
    {"RecordsButton", "records", "GoToRecords"},
    {"SkillPointsButton", "skillPoints", "GoToSkillPoints"},
    {"OptionsButton", "options", "EnterOptionsFromTitle"},
    {"CreditsButton", "credits", "GoToCredits"},
    {"QuitButton", "quit", "ExitGame"},
};

// Accepts keys from both tables, so a button may carry a text with a default or one that the
// content must give.
bool IsTextKey(std::string_view key) {
    for (const Pair& p : kTexts) {
        if (p.first == key) return true;
    }
    for (std::string_view required : kRequiredTexts) {
        if (required == key) return true;
    }
    return false;
}

// Every binding is checked now, against the operations the screen's actions really expose, so
// that a misspelt action is a content error at start and not a log line at the first click.
// `needed` are the buttons the builder wires further (selection, back path), by name.
ButtonList ReadMenu(const ContentNode& node, std::string_view key,
                    std::initializer_list<std::string_view> needed) {
    // Needed only to ask which operations exist; nothing is invoked on it.
    const UIFunctionality actions;
    ButtonList menu;
    for (const ContentNode& b : node.Array(key)) {
        b.ExpectOnly({"button", "text", "action", "arg", "row"});
        // The argument starts out empty and is filled below only when the content gives one, so an
        // action without an argument stays distinct from one given 0.
        MenuButton button{b.String("button"), b.String("text"), b.String("action"), {}};
        if (button.name.empty()) b.Fail("button", "must name the button's object");
        if (!IsTextKey(button.text)) b.Fail("text", "'" + button.text + "' is not a known text");
        if (!actions.HasOperation(button.action)) {
            b.Fail("action", "'" + button.action + "' is not an action of the screen");
        }
        if (b.Has("arg")) button.arg = b.Int("arg", {}, 0, 9);
        // The default row is the number of buttons read so far: 0 for the first, 1 for the second.
        // A given row does not shift the later ones: if the second button asks for row 5, the
        // third still defaults to 2.
        button.row = b.Int("row", static_cast<int>(menu.size()), 0, 9);
        menu.push_back(std::move(button));
    }
    if (menu.empty()) node.Fail(key, "must list at least one button");
    for (std::string_view name : needed) {
        bool found = false;
        for (const MenuButton& b : menu) found = found || b.name == name;
        // An empty menu has already been reported as a whole, so the missing names are not listed
        // one by one on top of that.
        if (!found && !menu.empty())
            node.Fail(key, "must list the button '" + std::string(name) + "'");
    }
    return menu;
}

// Walks the table rather than the content, so the map ends up with an entry for every known key,
// even one whose values were reported as wrong. A new box needs its key in kBoxes before the
// content may use it.
std::map<std::string, ScreenBox, std::less<>> ReadBoxes(const ContentNode& node) {
    node.ExpectOnly(kBoxes);
    std::map<std::string, ScreenBox, std::less<>> boxes;
    for (std::string_view key : kBoxes) {
        ContentNode b = node.Object(key);
        b.ExpectOnly({"size", "at"});
        ScreenBox box{b.Vector2Value("size"), b.Vector2Value("at", Vector2{})};
        // The limits are inclusive: a box of exactly 1920 x 1080 passes, one of 0.5 x 20 does not.
        if (box.size.x < 1 || box.size.y < 1 || box.size.x > 1920 || box.size.y > 1080) {
            b.Fail("size", "must be between [1, 1] and [1920, 1080]");
        }
        // Offsets may be negative, since a box can lie to either side of its anchor; left out, the
        // offset is zero.
        if (box.at.x < -1920 || box.at.y < -1080 || box.at.x > 1920 || box.at.y > 1080) {
            b.Fail("at", "must be between [-1920, -1080] and [1920, 1080]");
        }
        boxes.emplace(std::string(key), box);
    }
    return boxes;
}

// Reads the layout of the run's overlays and the buttons of their five pages. The single numbers
// pass their range along with the read, while the sizes are checked by hand afterwards, one side
// at a time.
RunOverlayLayout ReadOverlays(const ContentNode& o) {
    o.ExpectOnly({"firstRow", "questionSize", "questionY", "sliderCaptionSize", "sliderCaptionX",
                  "sliderSize", "sliderX", "pause", "leave", "options", "gameOver", "victory"});
    RunOverlayLayout l;
    l.firstRow = o.Float("firstRow", {}, -500.0f, 500.0f);
    l.questionSize = o.Vector2Value("questionSize");
    if (l.questionSize.x < 100 || l.questionSize.y < 20 || l.questionSize.x > 1900 ||
        l.questionSize.y > 400) {
        o.Fail("questionSize", "must be between [100, 20] and [1900, 400]");
    }
    l.questionY = o.Float("questionY", {}, -500.0f, 500.0f);
    l.sliderCaptionSize = o.Vector2Value("sliderCaptionSize");
    if (l.sliderCaptionSize.x < 40 || l.sliderCaptionSize.y < 20 || l.sliderCaptionSize.x > 900 ||
        l.sliderCaptionSize.y > 200) {
        o.Fail("sliderCaptionSize", "must be between [40, 20] and [900, 200]");
    }
    l.sliderCaptionX = o.Float("sliderCaptionX", {}, -900.0f, 900.0f);
    l.sliderSize = o.Vector2Value("sliderSize");
    if (l.sliderSize.x < 40 || l.sliderSize.y < 8 || l.sliderSize.x > 1200 ||
        l.sliderSize.y > 200) {
        o.Fail("sliderSize", "must be between [40, 8] and [1200, 200]");
    }
    l.sliderX = o.Float("sliderX", {}, -900.0f, 900.0f);
    // The names listed here and below are the buttons a page cannot do without, wherever the
    // content places them. Other buttons may be added or left out freely; renaming one of these
    // has to be done in the content as well.
    l.pause = ReadMenu(o, "pause", {"ResumeButton", "LeaveButton"});
    l.leave = ReadMenu(o, "leave", {"StayButton"});
    l.options = ReadMenu(
        o, "options",
        {"GraphicsButton", "AudioButton", "ControlsButton", "AccessibilityButton", "BackButton"});
    l.gameOver = ReadMenu(o, "gameOver", {"ResultsButton"});
    l.victory = ReadMenu(o, "victory", {"ResultsButton"});
    return l;
}

// Every field passes its current value as the fallback, so a key left out keeps the default from
// ScreenStyle. The order of reading matters for the button and option rows, whose limits depend on
// fields read before them.
ScreenStyle ReadStyle(const ContentNode& s) {
    s.ExpectOnly({"background",       "band",        "panel",         "button",
                  "buttonText",       "accent",      "gold",          "muted",
                  "locked",           "titleSize",   "headingSize",   "buttonTextSize",
                  "bodySize",         "buttonSize",  "buttonSpacing", "optionRowSize",
                  "optionRowSpacing", "optionsTop",  "bandHeight",    "optionsBandHeight",
                  "glowInset",        "titleNameY",  "titleTaglineY", "titleButtonsTop",
                  "badgePosition",    "endButtonsY", "ownedListLeft", "ownedListWidth"});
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
    // The spacing may not be less than the button's height, or neighbouring rows would overlap, so
    // buttonSize must be read first. With the default height of 84 the range is 84 to 400; a
    // height of 120 rules out a given spacing of 100.
    st.buttonSpacing = s.Float("buttonSpacing", st.buttonSpacing, st.buttonSize.y, 400.0f);
    st.optionRowSize = s.Vector2Value("optionRowSize", st.optionRowSize);
    st.optionRowSpacing = s.Float("optionRowSpacing", st.optionRowSpacing, 20.0f, 400.0f);
    // Ties the option rows to two earlier fields: at least as wide as a button and no higher than
    // their own spacing. The defaults fit, with 820 against 560 and 72 against 82. Defaults are
    // compared too, so lowering only optionRowSpacing to 60 is reported against the default height
    // of 72.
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
    // Both title heights are measured from the top edge with up as positive, so 0 is the highest
    // value allowed.
    st.titleNameY = s.Float("titleNameY", st.titleNameY, -1000.0f, 0.0f);
    st.titleTaglineY = s.Float("titleTaglineY", st.titleTaglineY, -1000.0f, 0.0f);
    st.titleButtonsTop = s.Float("titleButtonsTop", st.titleButtonsTop, -500.0f, 500.0f);
    st.badgePosition = s.Vector2Value("badgePosition", st.badgePosition);
    st.endButtonsY = s.Float("endButtonsY", st.endButtonsY, -500.0f, 500.0f);
    // Measured from the middle to the right, so the list cannot start in the left half.
    st.ownedListLeft = s.Float("ownedListLeft", st.ownedListLeft, 0.0f, 900.0f);
    st.ownedListWidth = s.Float("ownedListWidth", st.ownedListWidth, 100.0f, 1200.0f);
    return st;
}

// Tolerant of fields it does not use: the character list belongs to the character loader, which
// reports its own faults (here they go to a sink of their own, so none is reported twice).
std::vector<CharacterCard> ReadCards(const ContentNode& characters) {
    std::vector<CharacterCard> cards;
    // Lives only for this call: whatever is reported into it is dropped on return.
    ContentErrors reportedByTheCharacterLoader;
    ContentNode list = characters.ReportingTo(reportedByTheCharacterLoader);
    for (const ContentNode& c : list.Array("characters")) {
        CharacterCard card;
        card.name = c.String("name");
        card.attack = c.String("attack");
        // An attack that is not found leaves the card at its defaults, not melee and a cooldown of
        // 1 second, so such a card still appears.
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

// Gives the header access to the table, which is private to this source file: ScreenTexts uses it
// as the initial value of its title menu.
const std::vector<MenuButton>& DefaultTitleMenu() {
    return kTitleMenu;
}

// The map's transparent comparison lets it search with a string_view without building a string.
// The reference stays valid as long as this ScreenTexts keeps its boxes; an unknown key gives the
// shared kNoBox.
const ScreenBox& ScreenTexts::Box(std::string_view key) const {
    auto it = boxes.find(key);
    return it == boxes.end() ? kNoBox : it->second;
}

const std::vector<std::string_view>& ScreenContent::RequiredTexts() {
    return kRequiredTexts;
}

const std::vector<Pair>& ScreenContent::DefaultTexts() {
    return kTexts;
}

// An unknown key yields the shared empty string, so a misspelt key shows up as a blank label and
// not as an error.
const std::string& ScreenTexts::Text(std::string_view key) const {
    auto it = texts.find(key);
    return it == texts.end() ? kMissing : it->second;
}

ScreenTexts ScreenContent::Read(const ContentNode& screens, const ContentNode& characters) {
    screens.ExpectOnly({"style", "texts", "credits", "characterBlurbs", "pedestalSpin", "titleMenu",
                        "runOverlays", "boxes"});
    ScreenTexts t;
    t.style = ReadStyle(screens.Object("style", true));
    ContentNode texts = screens.Object("texts", true);
    // Both tables together form the accepted keys, so a misspelt key in the content is reported
    // and not silently ignored.
    std::vector<std::string_view> known;
    for (const Pair& p : kTexts) known.push_back(p.first);
    known.insert(known.end(), kRequiredTexts.begin(), kRequiredTexts.end());
    texts.ExpectOnly(known);
    for (const Pair& p : kTexts) {
        t.texts.emplace(std::string(p.first), texts.String(p.first, std::string(p.second)));
    }
    // No fallback is passed here, unlike in the loop above: these texts have no wording in the
    // code.
    for (std::string_view key : kRequiredTexts)
        t.texts.emplace(std::string(key), texts.String(key));
    for (const ContentNode& line : screens.Array("credits", true)) {
        line.ExpectOnly({"role", "name"});
        t.credits.push_back({line.String("role", std::string(), true), line.String("name")});
    }
    ContentNode blurbs = screens.Object("characterBlurbs", true);
    // The cards come before the blurbs are checked, because the characters' names are the only
    // keys the blurbs may use.
    t.characters = ReadCards(characters);
    std::vector<std::string_view> names;
    // These are views into the names held by t.characters, so that list must not change until
    // ExpectOnly has used them.
    for (const CharacterCard& c : t.characters) names.push_back(c.name);
    blurbs.ExpectOnly(names);
    for (const CharacterCard& c : t.characters) {
        std::string blurb = blurbs.String(c.name, std::string(), true);
        // A character without a blurb gets no entry at all, so readers of the map must allow for a
        // missing name.
        if (!blurb.empty()) t.blurbs.emplace(c.name, std::move(blurb));
    }
    t.pedestalSpin = screens.Float("pedestalSpin", t.pedestalSpin, -720.0f, 720.0f);
    // The built-in menu stands in only when the key is absent; a list that is present but empty is
    // reported by ReadMenu. No button is compulsory here, so the content may drop any of them.
    t.titleMenu =
        screens.Has("titleMenu") ? ReadMenu(screens, "titleMenu", {}) : DefaultTitleMenu();
    t.overlays = ReadOverlays(screens.Object("runOverlays"));
    t.boxes = ReadBoxes(screens.Object("boxes"));
    return t;
}

}  // namespace orvo
