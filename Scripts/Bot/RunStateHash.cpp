/*
 * Feeds the state of a session into one StateHash and returns its value. Compute and ComputeRun
 * differ only in the flag they hand to the private overload, which adds the screen, menu state,
 * run manager, progression and, if asked, the save record, then the scene and the Entity found on
 * each object. A missing manager, progression or record adds nothing, so a hash can also be taken
 * where no run exists.
 */
#include "Scripts/Bot/RunStateHash.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StateHash.h"

namespace orvo {

namespace {

void AddStats(StateHash& h, const EntityStats& s) {
    h.Int(s.Level).Float(s.MaxHP).Float(s.CurrentHP).Float(s.BaseDamage).Int(s.AttackLevel);
    h.Float(s.HPRegeneration).Float(s.LifeSteal).Float(s.Armor).Float(s.DamageIncrease);
    h.Float(s.CritChance).Float(s.AttackRate).Float(s.AttackSpeed).Float(s.AttackSize);
    h.Float(s.MoveIncrease).Float(s.Luck).Float(s.InvincibleIncrease).Float(s.DodgeChance);
    h.Float(s.EXPRangeIncrease).Int(s.Range);
}

void AddEntity(StateHash& h, const Entity& e) {
    h.Int(static_cast<int>(e.Type)).Bool(e.Dead);
    AddStats(h, e.stats);
    h.Int(static_cast<int64_t>(e.Upgrades.size()));
    for (const UpgradeContainer& c : e.Upgrades) {
        // Upgrades count by name, since a pointer could differ between two sessions that played
        // alike. A container without an upgrade adds an empty name, and still its stack and
        // cooldown.
        h.Text(c.Upgrade ? c.Upgrade->UpgradeName : "").Int(c.Stack);
        h.Float(c.Cooldown.TimeLeft());
    }
}

void AddRunManager(StateHash& h, const GameManager& g) {
    h.Float(g.currentTime).Float(g.previousTime).Int(g.Loops).Bool(g.isTimerRunning);
    h.Int(g.EnemiesOnScreen).Int(g.MaxEnemiesOnScreen).Int(g.DamageDealt).Int(g.HitsDealt);
    h.Int(g.DPS).Int(g.HighestDamage).Int(g.EnemiesSlain).Bool(g.BossKilled);
    // Only whether a boss is registered goes in, as its address says nothing about the run.
    h.Bool(g.BossEntity.get() != nullptr);
}

void AddProgression(StateHash& h, const PlayerData& p) {
    h.Int(p.EXP).Int(p.NextLevelUp).Int(p.SkillPoints).Int(p.CurrentCharacter);
    h.Int(static_cast<int64_t>(p.skillPointUpgrades.size()));
    if (const Entity* e = p.PlayerEntity.get()) AddEntity(h, *e);
}

void AddRecord(StateHash& h, const SaveFile& r) {
    h.Float(r.Playtime).Int(r.NumberOfRuns).Float(r.LongestTime).Int(r.SkillPoints);
    h.Int(r.TotalEnemiesSlain).Int(r.HighestLevel).Int(r.TotalExpCollected).Bool(r.BeatenGame);
    for (int32_t id : r.SkillUpgradeIDs) h.Int(id);
    for (int32_t id : r.UnlockIDs) h.Int(id);
}

}  // namespace

uint64_t RunStateHash::Compute() {
    return Compute(true);
}

uint64_t RunStateHash::ComputeRun() {
    return Compute(false);
}

uint64_t RunStateHash::Compute(bool withRecord) {
    StateHash h;
    h.Text(SceneManager::GetActiveScene().name).Bool(SceneManager::hasPendingLoad());
    h.Int(static_cast<int>(UIManager::CurrentState()));
    if (const GameManager* g = GameManager::instance()) AddRunManager(h, *g);
    if (const PlayerData* p = PlayerData::instance()) AddProgression(h, *p);
    if (const FileManager* f = FileManager::instance(); withRecord && f && f->CurrentFile)
        AddRecord(h, *f->CurrentFile);
    h.Scene();
    // A player that is also an object of the scene is hashed here a second time, after
    // AddProgression; equal states still give equal hashes, because both sessions repeat it.
    for (const auto& o : Engine::Get().objects()) {
        if (const Entity* e = o->GetComponent<Entity>()) AddEntity(h, *e);
    }
    return h.value();
}

}  // namespace orvo
