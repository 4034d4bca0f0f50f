#include "support/SummonFixture.h"

#include <algorithm>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/ProjectileDeflector.h"
#include "Scripts/Upgrades/BackShieldObject.h"
#include "Scripts/Upgrades/OrbitalObject.h"
#include "Scripts/Upgrades/SigilObject.h"
#include "platform/core/Debug.h"

namespace orvo::test {

namespace {

// Numbers activations, so that the objects out of the pool can be listed in the order they came.
class ActivationStamp : public Component {
  public:
    // The counter is shared and only goes up, so a copy that is returned and taken out again moves
    // to the end of the order. Only the relation between stamps matters, not their values.
    void OnEnable() override { stamp = ++latest; }
    int stamp = 0;
    static inline int latest = 0;
};

}  // namespace

void SummonTest::AddTemplates() {
    auto AddHitbox = [](GameObject& o) { o.AddComponent<EntityHitbox>(&AddTrigger(o)); };
    struct Kind {
        const char* name;
        int count;
        std::function<void(GameObject&)> build;
    };
    const Kind kinds[] = {
        {"Area", 8, AddHitbox},
        {"Blast", 2, AddHitbox},
        {"Orbital", 6,
         [AddHitbox](GameObject& o) {
             o.AddComponent<OrbitalObject>();
             AddHitbox(o);
         }},
        {"Sigil", 2,
         [AddHitbox](GameObject& o) {
             o.AddComponent<SigilObject>();
             AddHitbox(o);
         }},
        {"SpentSigil", 0, [](GameObject& o) { o.AddComponent<SigilObject>(); }},
        {"BackShield", 1,
         [this, AddHitbox](GameObject& o) {
             // This copy gets two trigger boxes: one added here directly and another made for its
             // hitbox by AddHitbox.
             AddTrigger(o);
             auto& deflector = o.AddComponent<ProjectileDeflector>();
             // The shield is read through the fixture when a copy is built, not when the template
             // is declared, so copies must be built after AddTemplates has set shieldUpgrade.
             o.AddComponent<BackShieldObject>(shieldUpgrade.get(), &deflector);
             AddHitbox(o);
         }},
        {"Plain", 2, AddHitbox},
        {"Arrow", 8,
         [](GameObject& o) { o.AddComponent<EntityHitbox>(&AddTrigger(o)).Deflectable = true; }},
    };
    for (const Kind& kind : kinds) {
        Template t;
        t.name = kind.name;
        t.position = {0.0f, -10.0f, 0.0f};  // pooled copies start away from the origin
        // The build function is copied into the template because the kinds array is local and is
        // gone once AddTemplates returns.
        t.build = [build = kind.build](GameObject& o) {
            o.AddComponent<ActivationStamp>();
            build(o);
        };
        effects_.push_back(&AddPooled(std::move(t), kind.count));
    }
    // This comes after the loop because the shield needs its own effect's stored template, which
    // Effect can find only once it has been added.
    shieldUpgrade = std::make_unique<BackShield>(Effect("BackShield"));
}

// Gives null for a name that AddTemplates did not add.
const Template* SummonTest::Effect(std::string_view name) const {
    for (const Template* t : effects_) {
        if (t->name == name) return t;
    }
    return nullptr;
}

std::vector<GameObject*> SummonTest::Out(std::string_view name) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().objects()) {
        if (o->name == name && o->activeInHierarchy() && !o->isPendingDestroy())
            out.push_back(o.get());
    }
    // The comparison dereferences the stamp, so the names passed to Out should be those of
    // templates added here, whose copies all carry one.
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<ActivationStamp>()->stamp <
               b->GetComponent<ActivationStamp>()->stamp;
    });
    return out;
}

void SummonTest::ReturnAll(std::string_view name) {
    // Out returns a separate list of pointers, so changing the active state of objects on the way
    // does not disturb the loop.
    for (GameObject* o : Out(name)) pool().PoolObject(*o);
}

// The yaw is applied to the model only, relative to the body, so the facing can be set without
// turning the body itself.
Player& SummonTest::GivePlayerModel(float yaw) {
    GameObject& body = playerBody();
    GameObject& model = CreateGameObject("Model", &body.transform());
    model.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    Player& controller = body.AddComponent<Player>();
    controller.PlayerModel = Ref<GameObject>(model);
    return controller;
}

std::vector<std::string> SummonTest::RollTexts() {
    static constexpr std::string_view kPrefix = "Rolled: ";
    std::vector<std::string> out;
    for (const std::string& line : Debug::Lines()) {
        // Only lines that begin with the prefix count, and the prefix is cut off: "Rolled: Heal"
        // gives "Heal". Log order is kept.
        if (line.rfind(kPrefix, 0) == 0) out.push_back(line.substr(kPrefix.size()));
    }
    return out;
}

}  // namespace orvo::test
