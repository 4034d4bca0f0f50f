#pragma once

namespace orvo {

// The pool keys the game's code pulls by name: the names of pooled templates authored in
// content/effects.json and content/pickups.json. Attacks, enemies and drops are pulled by the
// name of the template their authored field points at instead.
namespace PoolKeys {
inline constexpr const char* DamageNumber = "DamageNumber";
inline constexpr const char* PlayerDead = "PlayerDead";
inline constexpr const char* BossKilledEffect = "BossKilledEffect";
inline constexpr const char* Vase = "Vase";
inline constexpr const char* HitSpark = "HitSpark";
inline constexpr const char* LevelUpFlare = "LevelUpFlare";
inline constexpr const char* EnemyDeathBurst = "EnemyDeathBurst";
inline constexpr const char* BossEntrance = "BossEntrance";
}  // namespace PoolKeys

}  // namespace orvo
