/*
 * Plays the game by turning the current screen and menu state into input, once per frame. Think
 * records screen changes, then takes one path: let go of everything while a load is pending or the
 * bot is done or has a problem, fight while a run is in gameplay, or drive the menu toward the
 * button that Goal returns. The fighter rests on each path but gameplay, and the menu driver is
 * released during it, so the two do not write against each other.
 */
#include "Scripts/Bot/BotPlayer.h"

#include <algorithm>
#include <vector>

#include "Scripts/Bot/BotUpgradeChoice.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/UI/UpgradeButtonTextUpdater.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"

namespace orvo {

namespace {

constexpr const char* kTitle = "TitleScreen";
constexpr const char* kCharacterSelect = "CSS";
constexpr const char* kResults = "Results";

// The first active, live object of this name that carries a button.
GameObject* ShownButton(std::string_view name) {
    for (const auto& o : Engine::Get().objects()) {
        if (o->name != name || !o->activeInHierarchy() || o->isPendingDestroy()) continue;
        if (o->GetComponent<Button>()) return o.get();
    }
    return nullptr;
}

// An object without a layout frame counts as standing at x 0.
float CanvasX(const GameObject& o) {
    UILayout::Frame frame;
    return UILayout::FrameOf(o, frame) ? frame.rect.center().x : 0.0f;
}

}  // namespace

// menu_ and fighter_ are built from the member settings_, not the parameter, and BotFighter keeps
// a reference to it. settings_ must therefore stay declared before them.
BotPlayer::BotPlayer(const BotSettings& settings, const BotPlan& plan, uint32_t seed)
    : settings_(settings),
      plan_(plan),
      menu_(settings_.menuStepFrames),
      fighter_(settings_, seed) {}

// Screens are told apart by name alone. A run counts as finished when the title comes up after the
// results have been seen, so reaching the title any other way adds nothing.
void BotPlayer::FollowScreens(const std::string& screen) {
    if (screen == screen_) {
        ++framesOnScreen_;
        return;
    }
    if (screen == kResults) sawResults_ = true;
    if (screen == kTitle && sawResults_) {
        sawResults_ = false;
        ++runsFinished_;
    }
    screen_ = screen;
    framesOnScreen_ = 0;
}

GameObject* BotPlayer::CharacterButton() {
    std::vector<GameObject*> cards;
    for (const auto& o : Engine::Get().objects()) {
        if (o->name == "SelectButton" && o->activeInHierarchy() && o->GetComponent<Button>())
            cards.push_back(o.get());
    }
    // Cards stand left to right in the order of the characters.
    std::stable_sort(cards.begin(), cards.end(),
                     [](GameObject* a, GameObject* b) { return CanvasX(*a) < CanvasX(*b); });
    // The index is checked only against the cards shown now. A problem stops the bot for good, so
    // a missing card is reported only after more than menuStepFrames frames; until then the null
    // result makes the menu driver wait.
    if (plan_.character < 0 || plan_.character >= static_cast<int>(cards.size())) {
        if (framesOnScreen_ > settings_.menuStepFrames) {
            problem_ = "there is no character " + std::to_string(plan_.character) + " (" +
                       std::to_string(cards.size()) + " on the character selection)";
        }
        return nullptr;
    }
    GameObject* card = cards[static_cast<size_t>(plan_.character)];
    // The gates are settled once the screen has run a frame or two.
    if (!card->GetComponent<Button>()->interactable && framesOnScreen_ > settings_.menuStepFrames) {
        problem_ = "character " + std::to_string(plan_.character) + " is locked";
        return nullptr;
    }
    // During the first frames this may be a card that is not interactable yet.
    return card;
}

// Returns null until all three buttons are active and named, so the choice is not made from a
// half-filled menu.
GameObject* BotPlayer::UpgradeToTake() {
    UIManager* ui = UIManager::instance();
    if (!ui) return nullptr;
    std::array<std::string, 3> shown;
    for (size_t i = 0; i < 3; ++i) {
        const UpgradeButton* b = ui->UpgradeButtons[i].get();
        const UpgradeButtonTextUpdater* texts = b ? b->Updater.get() : nullptr;
        const Text* name = texts ? texts->UpgradeName.get() : nullptr;
        // The names appear when the menu is shown; until then there is nothing to read.
        if (!b || !b->gameObject().activeInHierarchy() || !name || name->text.empty())
            return nullptr;
        shown[i] = name->text;
    }
    // Fight does not run while this menu is open, so the health is read afresh here. If there is
    // no player to look at, situation_ keeps the last health it had.
    world_.Look(situation_);
    int pick = BotUpgradeChoice::Pick(settings_, shown, situation_.health);
    return &ui->UpgradeButtons[static_cast<size_t>(pick)]->gameObject();
}

// Null means there is nothing to press now, and the menu driver waits. A screen not named here
// gets its start button or, failing that, its back button.
GameObject* BotPlayer::Goal(const std::string& screen, MenuState state) {
    if (screen == kTitle) return done_ ? nullptr : ShownButton("PlayButton");
    if (screen == kCharacterSelect) return CharacterButton();
    if (screen == kResults) return ShownButton("TitleButton");
    if (screen != GameManager::kRunScreen) {
        GameObject* start = ShownButton("StartButton");
        return start ? start : ShownButton("BackButton");
    }
    switch (state) {
        case MenuState::UPGRADESELECT:
            return UpgradeToTake();
        case MenuState::DEAD:
            return ShownButton("ResultsButton");
        case MenuState::VICTORY: {
            GameManager* game = GameManager::instance();
            // With loops at 2, the loop button is taken while Loops is 0 or 1, and the results
            // button from 2 on. A negative value loops even without a GameManager.
            bool again = plan_.loops < 0 || (game && game->Loops < plan_.loops);
            return ShownButton(again ? "LoopButton" : "ResultsButton");
        }
        case MenuState::PAUSE:
            return ShownButton("ResumeButton");
        case MenuState::OPTIONS:
            return ShownButton("BackButton");
        default:
            return nullptr;
    }
}

bool BotPlayer::TimeToPause() const {
    if (settings_.pauseAtSeconds <= 0.0f) return false;
    GameManager* game = GameManager::instance();
    PlayerData* data = PlayerData::instance();
    if (!game || !data || game->currentTime < settings_.pauseAtSeconds) return false;
    // The pause is used up for one player object; a new object makes it due again.
    return !(pausedIn_ == data->PlayerObject.get());
}

void BotPlayer::Play(InputSystem& input) {
    if (TimeToPause()) {
        fighter_.Rest(input);
        input.Pause().Perform();
        // The instance is known to exist because TimeToPause has just returned true. Without this
        // note the pause would be asked for again as soon as play resumed.
        pausedIn_ = PlayerData::instance()->PlayerObject;
        pauseLeft_ = settings_.pauseFrames;
        return;
    }
    if (world_.Look(situation_)) {
        fighter_.Fight(input, situation_);
    } else {
        fighter_.Rest(input);
    }
}

void BotPlayer::Think(InputSystem& input) {
    input.SetControlScheme(InputSystem::kGamepadScheme);
    std::string screen = SceneManager::GetActiveScene().name;
    FollowScreens(screen);
    // FollowScreens has already counted the run on this same frame, so done_ is set before the
    // play button could be pressed for one run too many.
    if (screen == kTitle && runsFinished_ >= plan_.runs) done_ = true;
    if (SceneManager::hasPendingLoad() || done_ || !problem_.empty()) {
        fighter_.Rest(input);
        menu_.Release(input);
        return;
    }
    MenuState state = UIManager::CurrentState();
    if (screen == GameManager::kRunScreen && state == MenuState::GAMEPLAY) {
        menu_.Release(input);
        Play(input);
        return;
    }
    fighter_.Rest(input);
    if (state == MenuState::PAUSE && pauseLeft_ > 0) {
        // The pause is held a moment; "MenuBack" then selects the way back into the run.
        if (--pauseLeft_ == 0) menu_.Back(input);
        return;
    }
    menu_.Drive(input, Goal(screen, state));
}

}  // namespace orvo
