#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Upgrades/Upgrade.h"

namespace orvo::test {

// A listing upgrade kind that writes every proc into a shared journal and can run a probe at the
// moment it fires (to look at the state the trigger point leaves behind).
class RecordingUpgrade : public Upgrade {
  public:
    struct Call {
        const RecordingUpgrade* upgrade;
        Entity* entity;
        int stack;
    };
    using Probe = std::function<void(Entity&)>;

    RecordingUpgrade(std::vector<Call>& journal, std::string name, ProcType trigger,
                     float cooldown = 0.0f)
        : journal_(journal) {
        UpgradeName = std::move(name);
        ProcCondition = trigger;
        Cooldown = cooldown;
    }

    // Runs on every proc, after the journal entry.
    Probe onProc;
    // When set, the proc re-arms the entity's container of this upgrade, as the area, orbital
    // and sigil kinds do.
    bool rearms = false;

    void Apply(Entity& entity) const override { AddToUpgradeList(entity); }
    void Proc(Entity& entity, int stack) const override {
        journal_.push_back({this, &entity, stack});
        if (onProc) onProc(entity);
        if (!rearms) return;
        if (UpgradeContainer* own = entity.ContainerWithUpgrade(*this)) own->Cooldown.Set(Cooldown);
    }
    void Unapply(Entity& entity) const override { RemoveFromUpgradeList(entity); }

  private:
    std::vector<Call>& journal_;
};

}  // namespace orvo::test
