/*
 * Builds the combat scene and offers lookups over it. SetUp registers the pool templates first,
 * then loads the screen, then gives the player a body; the template's build step collects each
 * damage number in numbers_, which ShownNumbers later filters by activity.
 */
#include "support/CombatFixture.h"

#include <cstdlib>

#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "platform/core/Debug.h"

namespace orvo::test {

void CombatTest::SetUp() {
    GameTest::SetUp();
    Template number;
    number.name = "DamageNumber";
    number.build = [this](GameObject& o) {
        Text& label = o.AddComponent<Text>();
        // The label is added first because the damage number is constructed with its address.
        numbers_.push_back(&o.AddComponent<DamageNumber>(&label));
        o.AddComponent<DestroyAfterSeconds>(1.0f);
    };
    // numberCount_ is read here, so a suite that wants another pool size must set it before this
    // SetUp runs.
    AddPooled(std::move(number), numberCount_);
    Template marker;
    marker.name = "PlayerDead";
    AddPooled(std::move(marker), 1);
    AddTemplates();
    LoadGameplay();

    GameObject& body = CreateGameObject("PlayerBody");
    player().EntityObject = Ref<GameObject>(body);
    playerData().PlayerObject = Ref<GameObject>(body);
    // Drops what the setup logged, so that LoggedDamage sees only lines from the test itself.
    Debug::Clear();
}

Entity& CombatTest::MakeEnemy(Vector3 position, const char* name) {
    GameObject& o = CreateGameObject(name);
    o.transform().SetPosition(position);
    Entity& e = o.AddComponent<Entity>();
    e.Type = EntityType::Enemy;
    e.EntityObject = Ref<GameObject>(o);
    return e;
}

BoxCollider& CombatTest::AddTrigger(GameObject& o, Vector3 size) {
    BoxCollider& c = o.AddComponent<BoxCollider>();
    c.isTrigger = true;
    c.size = size;
    return c;
}

GameObject* CombatTest::FindActive(std::string_view name) {
    for (auto& o : Engine::Get().objects()) {
        if (o->name == name && o->activeInHierarchy() && !o->isPendingDestroy()) return o.get();
    }
    return nullptr;
}

std::vector<DamageNumber*> CombatTest::ShownNumbers() {
    std::vector<DamageNumber*> out;
    for (DamageNumber* n : numbers_) {
        if (n->gameObject().activeInHierarchy()) out.push_back(n);
    }
    return out;
}

std::vector<float> CombatTest::LoggedDamage() {
    static constexpr std::string_view kPrefix = "Damage Taken: ";
    std::vector<float> out;
    for (const std::string& line : Debug::Lines()) {
        // Searching from position 0 accepts the prefix only at the start of a line; "Damage Taken:
        // 12.5" yields 12.5.
        if (line.rfind(kPrefix, 0) == 0)
            out.push_back(std::strtof(line.c_str() + kPrefix.size(), nullptr));
    }
    return out;
}

}  // namespace orvo::test
