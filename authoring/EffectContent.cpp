/*
 * Registers the effects under the names the game asks for. The damage number is put together here
 * in code, while the two markers are read and registered through PooledObjectContent, the same way
 * as attack objects.
 */
#include "authoring/EffectContent.h"

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "authoring/ContentLibrary.h"
#include "authoring/PooledObjectContent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace orvo {

namespace {

void LoadDamageNumber(const ContentNode& node) {
    node.ExpectOnly({"poolCount", "lifetime", "fontSize"});
    int count = node.Int("poolCount", {}, 1, 10000);
    float lifetime = node.Float("lifetime", {}, 0.05f);
    float fontSize = node.Float("fontSize", 44.0f, 4.0f, 400.0f);
    Template t;
    t.name = "DamageNumber";
    // Captures plain numbers, so it does not depend on the content node when objects are built
    // later.
    t.build = [lifetime, fontSize](GameObject& o) {
        Text& label = o.AddComponent<Text>();
        label.fontSize = fontSize;
        label.outline = true;
        // Takes a pointer to the label, so Text has to be added first.
        o.AddComponent<DamageNumber>(&label);
        o.AddComponent<DestroyAfterSeconds>(lifetime, true);
    };
    ContentLibrary::Get().AddPooledTemplate(std::move(t), count);
}

void LoadMarker(const ContentNode& node, const char* name) {
    PooledObjectSpec pooled = PooledObjectContent::Read(node);
    // The name in the file cannot choose another key, only confirm the expected one.
    if (pooled.name != name)
        node.Fail("name", std::string("must be \"") + name + "\", the name the game pulls");
    if (pooled.poolCount < 1) node.Fail("poolCount", "at least 1 is needed: the game requires one");
    // Overrides what Read returned, and must come before the spec is moved into Register.
    pooled.tintParts = false;
    PooledObjectContent::Register(std::move(pooled));
}

}  // namespace

void EffectContent::Load(const ContentNode& root) {
    root.ExpectOnly({"DamageNumber", "PlayerDead", "BossKilledEffect"});
    LoadDamageNumber(root.Object("DamageNumber"));
    LoadMarker(root.Object("PlayerDead"), "PlayerDead");
    LoadMarker(root.Object("BossKilledEffect"), "BossKilledEffect");
}

}  // namespace orvo
