#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

class GameObject;
struct Template;

// Keeps one shrinking sigil: a proc places it, or finds the live one again by name and gives it
// back its full size for the current stack where it stands. Every proc re-arms the owner's
// cooldown to the full Cooldown.
class SigilUpgrade : public Upgrade {
  public:
    // `effectObject`'s name is the pool key and the name a live sigil is found by.
    explicit SigilUpgrade(const Template* effectObject = nullptr) : EffectObject(effectObject) {}

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    // Uniform scale of a placed or refreshed sigil at `stack`.
    static float ScaleAt(int stack);

    const Template* Effect() const { return EffectObject; }

  private:
    // The live granted object with the template's name; the last one listed wins.
    GameObject* FindLiveSigil() const;

    const Template* EffectObject;
};

}  // namespace orvo
