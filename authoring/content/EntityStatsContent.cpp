/*
 * Builds a stat block from a content node by copying a default block and overwriting each stat
 * with the node's field, or with the default's value where that field is absent.
 */
#include "authoring/content/EntityStatsContent.h"

namespace orvo {

EntityStats ReadEntityStats(const ContentNode& node, const EntityStats& d) {
    // A new stat needs its name in this list as well as a read below.
    node.ExpectOnly({"Level", "MaxHP", "CurrentHP", "BaseDamage", "AttackLevel", "HPRegeneration",
                     "LifeSteal", "Armor", "DamageIncrease", "CritChance", "AttackRate",
                     "AttackSpeed", "AttackSize", "MoveIncrease", "Luck", "InvincibleIncrease",
                     "DodgeChance", "EXPRangeIncrease", "Range"});
    EntityStats s = d;
    s.Level = node.Int("Level", d.Level, 0);
    s.MaxHP = node.Float("MaxHP", d.MaxHP);
    // MaxHP must be read first: given MaxHP 50 and no CurrentHP, the entity starts at 50. With
    // neither field, CurrentHP keeps its own default.
    s.CurrentHP = node.Float("CurrentHP", node.Has("MaxHP") ? s.MaxHP : d.CurrentHP);
    s.BaseDamage = node.Float("BaseDamage", d.BaseDamage);
    s.AttackLevel = node.Int("AttackLevel", d.AttackLevel);
    s.HPRegeneration = node.Float("HPRegeneration", d.HPRegeneration);
    s.LifeSteal = node.Float("LifeSteal", d.LifeSteal);
    // The lower bound keeps the value above -1, as for AttackRate.
    s.Armor = node.Float("Armor", d.Armor, -0.99f);
    s.DamageIncrease = node.Float("DamageIncrease", d.DamageIncrease);
    s.CritChance = node.Float("CritChance", d.CritChance);
    s.AttackRate = node.Float("AttackRate", d.AttackRate, -0.99f);
    s.AttackSpeed = node.Float("AttackSpeed", d.AttackSpeed);
    s.AttackSize = node.Float("AttackSize", d.AttackSize);
    s.MoveIncrease = node.Float("MoveIncrease", d.MoveIncrease);
    s.Luck = node.Float("Luck", d.Luck);
    s.InvincibleIncrease = node.Float("InvincibleIncrease", d.InvincibleIncrease);
    s.DodgeChance = node.Float("DodgeChance", d.DodgeChance);
    s.EXPRangeIncrease = node.Float("EXPRangeIncrease", d.EXPRangeIncrease);
    s.Range = node.Int("Range", d.Range);
    return s;
}

}  // namespace orvo
