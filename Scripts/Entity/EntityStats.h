#pragma once

namespace orvo {

// The stat block of one combatant. The fourteen floats from HPRegeneration to DodgeChance are one
// contiguous run that AddStats, RemoveStats and CopyStats treat alike.
class EntityStats {
public:
    int Level = 1;
    float MaxHP = 100.0f;
    float CurrentHP = 100.0f;
    float BaseDamage = 10.0f;
    int AttackLevel = 1;
    float HPRegeneration = 0.0f;
    float LifeSteal = 0.0f;
    float Armor = 0.0f;
    float DamageIncrease = 0.0f;
    float CritChance = 0.0f;
    float AttackRate = 0.0f;
    float AttackSpeed = 0.0f;
    float AttackSize = 0.0f;
    float MoveIncrease = 0.0f;
    float Luck = 0.0f;
    float InvincibleIncrease = 0.0f;
    float DodgeChance = 0.0f;
    float EXPRangeIncrease = 0.0f;
    int Range = 0;

    // Adds s onto this block; gaining maximum HP heals by the same amount.
    void AddStats(const EntityStats& s);
    // Subtracts s; current HP never drops below 1 here.
    void RemoveStats(const EntityStats& s);
    // Overwrites this block with s, refilling current HP to the new maximum.
    void CopyStats(const EntityStats& s);
    // Changes nothing: levels are raised by the progression service.
    void LevelUp() {}
    float GetAttackCooldown(float initial) const { return initial / (1.0f + AttackRate); }

private:
    template <class Op>
    void ForEachSharedField(const EntityStats& s, Op op);
};

}  // namespace orvo
