#pragma once

namespace orvo {

class Entity;
class GameObject;
class Upgrade;
struct Template;

// The stack scaling shared by the upgrade kinds that place pooled objects: how many objects a
// proc places, the chance roll that gates it and the cooldown it re-arms to.
class SummonRules {
  public:
    // One full turn in radians, as the placement angles use it.
    static constexpr float kFullTurn = 6.2831855f;

    // The stack halved, rounded toward zero.
    static int Half(int stack) { return stack / 2; }
    // Objects per proc: `startingAmount` plus the stack halved and rounded up.
    static int Count(int startingAmount, int stack) {
        return startingAmount + Half(stack) + stack % 2;
    }

    // Upper end of the chance roll. It shrinks as the stack grows, so a higher stack passes
    // more often, and always once the bound falls to the chance itself.
    static float RollBound(float rngChance, int stack);
    // A roll in [0, RollBound]. Drawn on every proc, whether or not the kind uses it, so that
    // the sequence of draws does not depend on the setting.
    static float DrawRoll(float rngChance, int stack);
    static bool RollPasses(float roll, float rngChance, bool useRng) {
        return !useRng || roll <= rngChance;
    }

    // Seconds a successful proc re-arms to: a tenth off per half-stack, never below 2.
    static float RearmSeconds(float cooldown, int stack);
    // Sets the cooldown of `upgrade`'s container on `entity` to RearmSeconds. An entity that
    // does not own the upgrade (a proc called from outside the dispatch) is left alone.
    static void Rearm(Entity& entity, const Upgrade& upgrade, int stack);

    // A free instance of `effect` from the pool, active and without a parent; nullptr when no
    // template is authored, no pool exists or every instance is out.
    static GameObject* Pull(const Template* effect);
    // Gives an instance back to the pool (destroys it when there is no pool).
    static void GiveBack(GameObject& object);
};

}  // namespace orvo
