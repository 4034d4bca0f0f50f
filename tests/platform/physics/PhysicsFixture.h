#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerRecorder.h"
#include "support/EngineFixture.h"

namespace orvo::test {

// Objects with colliders and trigger recorders; one frame of 0.02 s is one physics step.
class PhysicsTest : public EngineTest {
  protected:
    using Journal = std::vector<std::string>;
    Journal journal;

    GameObject& Place(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& o = CreateGameObject(name, parent);
        o.transform().SetPosition(position);
        return o;
    }
    TriggerRecorder& Record(GameObject& o) { return o.AddComponent<TriggerRecorder>(journal); }

    BoxCollider& AddBox(GameObject& o, Vector3 size, bool trigger) {
        auto& c = o.AddComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    SphereCollider& AddSphere(GameObject& o, float radius, bool trigger) {
        auto& c = o.AddComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    CapsuleCollider& AddCapsule(GameObject& o, float radius, float height, bool trigger) {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        c.isTrigger = trigger;
        return c;
    }

    static void Step(int count = 1) { RunFrames(count, 0.02); }
    // Journal entries since the last call.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
    // The same, in sorted order, where the order between pairs or sides does not matter.
    Journal TakeSorted() {
        Journal taken = Take();
        std::sort(taken.begin(), taken.end());
        return taken;
    }
};

}  // namespace orvo::test
