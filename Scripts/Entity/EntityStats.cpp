/*
 * Adds, subtracts or copies whole stat blocks. Each operation treats HP and Range itself and hands
 * the shared floats to ForEachSharedField with its own lambda; Level and AttackLevel stay
 * untouched.
 */
#include "Scripts/Entity/EntityStats.h"

namespace orvo {

// A new float stat must be listed here, or all three operations skip it.
template <class Op>
void EntityStats::ForEachSharedField(const EntityStats& s, Op op) {
    op(BaseDamage, s.BaseDamage);
    op(HPRegeneration, s.HPRegeneration);
    op(LifeSteal, s.LifeSteal);
    op(Armor, s.Armor);
    op(DamageIncrease, s.DamageIncrease);
    op(CritChance, s.CritChance);
    op(AttackRate, s.AttackRate);
    op(AttackSpeed, s.AttackSpeed);
    op(AttackSize, s.AttackSize);
    op(MoveIncrease, s.MoveIncrease);
    op(Luck, s.Luck);
    op(InvincibleIncrease, s.InvincibleIncrease);
    op(DodgeChance, s.DodgeChance);
    op(EXPRangeIncrease, s.EXPRangeIncrease);
}

void EntityStats::AddStats(const EntityStats& s) {
    MaxHP = MaxHP + s.MaxHP;
    // Adds s.MaxHP and ignores s.CurrentHP: 80 of 100 plus a block of 20 becomes 100 of 120.
    CurrentHP = CurrentHP + s.MaxHP;
    if (CurrentHP < 0.0f) {
        CurrentHP = 0.0f;
    } else if (CurrentHP > MaxHP) {
        CurrentHP = MaxHP;
    }
    ForEachSharedField(s, [](float& mine, float theirs) { mine = mine + theirs; });
    Range = Range + s.Range;
}

void EntityStats::RemoveStats(const EntityStats& s) {
    MaxHP = MaxHP - s.MaxHP;
    CurrentHP = CurrentHP - s.MaxHP;
    // Taking 30 from 20 of 100 gives -10, raised to 1 of 70, so losing stats does not kill.
    if (CurrentHP < 1.0f) {
        CurrentHP = 1.0f;
    } else if (CurrentHP > MaxHP) {
        CurrentHP = MaxHP;
    }
    ForEachSharedField(s, [](float& mine, float theirs) { mine = mine - theirs; });
    Range = Range - s.Range;
}

void EntityStats::CopyStats(const EntityStats& s) {
    MaxHP = s.MaxHP;
    CurrentHP = s.MaxHP;
    ForEachSharedField(s, [](float& mine, float theirs) { mine = theirs; });
    Range = s.Range;
}

}  // namespace orvo
