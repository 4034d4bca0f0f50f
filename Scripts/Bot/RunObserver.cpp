/*
 * AfterFrame drives everything: it first advances the damage window, then opens, follows or closes
 * a run depending on whether the run manager's scene is active. The open run is the last entry of
 * runs_, and Follow overwrites its counters frame by frame, so End only has to add the cause, the
 * awarded points and the frame-time figures. Damage is summed over the session, and a run's share
 * is the difference from the total noted when it began.
 */
#include "Scripts/Bot/RunObserver.h"

#include <algorithm>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"

namespace orvo {

namespace {

constexpr double kFrameSecondsFallback = 1.0 / 60.0;

std::string ShownName(const PlayerData& data) {
    int i = data.CurrentCharacter;
    // An index outside the template list, or a null entry, yields an empty name. A template called
    // "Player X" is shown as "X".
    if (i < 0 || i >= static_cast<int>(data.PlayerTemplates.size())) return {};
    const Template* t = data.PlayerTemplates[static_cast<size_t>(i)];
    if (!t) return {};
    std::string name = t->name;
    constexpr std::string_view kPrefix = "Player ";
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}

const char* CauseOf(MenuState last) {
    switch (last) {
        case MenuState::DEAD:
            return "death";
        case MenuState::VICTORY:
            return "victory";
        case MenuState::PAUSE:
            return "left";
        default:
            return "unfinished";
    }
}

}  // namespace

RunObserver::RunObserver(uint32_t seed) : seed_(seed) {
    // Room for 131072 frames, about 36 minutes at 60 frames per second, before the buffer has to
    // grow.
    frameMs_.reserve(size_t{1} << 17);
    ownedBefore_.reserve(64);
    ownedNow_.reserve(64);
}

// Keeps the damage total as closed windows plus the one still filling. When a window closes, DPS
// is taken as its sum and DamageDealt as the start of the next: with 500 closed, DPS 120 and
// DamageDealt 30, the total becomes 620 + 30 = 650.
void RunObserver::FollowDamageWindow() {
    GameManager* game = GameManager::instance();
    if (!game) return;
    windowTime_ = windowTime_ + Time::deltaTime();
    bool closed = windowTime_ >= 1.0f;
    if (closed) windowTime_ = 0.0f;
    // Damage only grows within a window: a drop means one closed that the count did not see.
    if (!closed && game->DamageDealt < lastDamageDealt_) {
        closed = true;
        windowTime_ = 0.0f;
    }
    if (closed) closedDamage_ += game->DPS;
    lastDamageDealt_ = game->DamageDealt;
}

void RunObserver::AfterFrame(double frameMs) {
    ++frames_;
    // Runs outside a run too, and before Begin, because Begin takes the current total as the new
    // run's starting point.
    FollowDamageWindow();
    bool playing = SceneManager::GetActiveScene().name == GameManager::kRunScreen;
    if (playing && !inRun_) Begin();
    if (!inRun_) return;
    if (playing) {
        Follow(UIManager::CurrentState(), frameMs);
    } else {
        End();
    }
}

void RunObserver::Begin() {
    // The same frame goes on to Follow, so the first gameplay frame belongs to the run.
    inRun_ = true;
    RunRecord r;
    r.run = static_cast<int>(runs_.size()) + 1;
    r.seed = seed_;
    if (PlayerData* data = PlayerData::instance()) {
        r.character = data->CurrentCharacter;
        r.characterName = ShownName(*data);
    }
    runs_.push_back(std::move(r));
    damageAtStart_ = damageSoFar();
    // Replaces the state left by the previous run, which would otherwise decide this run's end
    // cause if no other state followed.
    lastState_ = MenuState::GAMEPLAY;
    nextSample_ = 0.0f;
    frameMs_.clear();
    selectedChoice_ = -1;
}

void RunObserver::Follow(MenuState state, double frameMs) {
    RunRecord& r = runs_.back();
    GameManager* game = GameManager::instance();
    PlayerData* data = PlayerData::instance();
    // A frame without either service leaves the record untouched: it adds neither to the frame
    // count nor to the times.
    if (!game || !data) return;
    const Entity* player = data->PlayerEntity.get();
    r.timeSurvived = game->TotalTime();
    r.loops = game->Loops;
    r.level = player ? player->stats.Level : 1;
    r.kills = game->EnemiesSlain;
    r.highestDps = game->HighestDamage;
    r.damageDealt = damageSoFar() - damageAtStart_;
    r.peakEnemies = std::max(r.peakEnemies, game->EnemiesOnScreen);
    // Kept for End, which subtracts it from the points held once the results screen has awarded
    // its own.
    skillPointsInRun_ = data->SkillPoints;
    // The first sample falls on the first frame, since nextSample_ starts at 0. The due time then
    // moves in fixed steps, so a sample taken at 10.02 s leaves the next one due at 20 s and
    // lateness does not add up.
    if (r.timeSurvived >= nextSample_) {
        r.timeline.push_back({r.timeSurvived, r.kills, r.level});
        nextSample_ += kSampleSeconds;
    }
    // Must come before lastState_ is updated: the start and end of a choice are recognised by
    // comparing the two states.
    FollowUpgradeChoice(state);
    // IDLE is not recorded, so the end cause still comes from the last menu state that says
    // something.
    if (state != MenuState::IDLE) lastState_ = state;

    ++r.frames;
    double frameSeconds =
        Time::unscaledDeltaTime() > 0.0f ? Time::unscaledDeltaTime() : kFrameSecondsFallback;
    r.simulatedSeconds += frameSeconds;
    r.wallSeconds += frameMs / 1000.0;
    frameMs_.push_back(static_cast<float>(frameMs));
}

void RunObserver::TakeOwned(std::vector<Owned>& out) const {
    out.clear();
    PlayerData* data = PlayerData::instance();
    const Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!player) return;
    for (const UpgradeContainer& c : player->Upgrades) out.push_back({c.Upgrade, c.Stack});
}

// The upgrade whose stack grew during the choice; for one that adds no stack (a heal), the
// button that was selected when the choice was made.
const Upgrade* RunObserver::ChosenUpgrade() const {
    for (const Owned& now : ownedNow_) {
        auto before = std::find_if(ownedBefore_.begin(), ownedBefore_.end(),
                                   [&](const Owned& b) { return b.upgrade == now.upgrade; });
        // An upgrade missing from the earlier snapshot, or one with a larger stack, is the choice;
        // the first such entry wins.
        if (before == ownedBefore_.end() || before->stack < now.stack) return now.upgrade;
    }
    UIManager* ui = UIManager::instance();
    if (!ui || selectedChoice_ < 0) return nullptr;
    const UpgradeButton* b = ui->UpgradeButtons[static_cast<size_t>(selectedChoice_)].get();
    return b ? b->AssignedUpgrade : nullptr;
}

void RunObserver::FollowUpgradeChoice(MenuState state) {
    UIManager* ui = UIManager::instance();
    if (state == MenuState::UPGRADESELECT) {
        // Taken only on the frame the menu opens, so the later comparison is against what the
        // player owned before choosing.
        if (lastState_ != MenuState::UPGRADESELECT) TakeOwned(ownedBefore_);
        EventSystem* events = EventSystem::current();
        GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        for (int i = 0; ui && selected && i < 3; ++i) {
            const UpgradeButton* b = ui->UpgradeButtons[static_cast<size_t>(i)].get();
            // The last offer seen selected is kept when the selection moves elsewhere or
            // disappears, as it may once the choice is made.
            if (b && &b->gameObject() == selected) selectedChoice_ = i;
        }
        return;
    }
    if (lastState_ != MenuState::UPGRADESELECT) return;
    TakeOwned(ownedNow_);
    if (const Upgrade* chosen = ChosenUpgrade())
        runs_.back().upgrades.push_back(chosen->UpgradeName);
    selectedChoice_ = -1;
}

void RunObserver::End() {
    inRun_ = false;
    RunRecord& r = runs_.back();
    r.endCause = CauseOf(lastState_);
    // The results screen awards the points on its first frame, which has just run.
    PlayerData* data = PlayerData::instance();
    if (data && SceneManager::GetActiveScene().name == "Results")
        r.skillPointsAwarded = data->SkillPoints - skillPointsInRun_;
    if (!frameMs_.empty()) {
        double sum = 0.0;
        for (float ms : frameMs_) sum += ms;
        r.meanFrameMs = sum / static_cast<double>(frameMs_.size());
        // With 200 frames this is index 198, the 199th smallest time; with a single frame it is
        // index 0. nth_element puts only that element in its sorted place and shuffles the rest,
        // so the times are no longer in frame order afterwards.
        size_t at = (frameMs_.size() * 99) / 100;
        if (at >= frameMs_.size()) at = frameMs_.size() - 1;
        std::nth_element(frameMs_.begin(), frameMs_.begin() + static_cast<long>(at),
                         frameMs_.end());
        r.p99FrameMs = frameMs_[at];
    }
}

void RunObserver::Finish() {
    if (!inRun_) return;
    // IDLE makes CauseOf answer "unfinished", whatever menu was open when the session stopped.
    lastState_ = MenuState::IDLE;
    End();
}

}  // namespace orvo
