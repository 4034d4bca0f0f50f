/*
 * Drifts the drop toward the player on every frame and, once a collider that may collect it enters
 * the trigger, turns a random draw and the run time into an award. The award goes to the player's
 * balance and to the run's tally, then a pooled label shows it and the pickup is finished.
 */
#include "Scripts/SkillPointDrop.h"

#include <charconv>

#include "Scripts/Entity/DamageNumber.h"
#include "Scripts/Misc/PickupRules.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace orvo {

void SkillPointDrop::Update() {
    PickupRules::Drift(transform(), kReach);
}

int SkillPointDrop::AwardFor(float r, float totalRunTime) {
    // The factor is 1 up to 10 seconds and stops growing at 120 from 1200 seconds on: a draw of
    // 2.5 at 300 seconds gives 2.5 x 30 = 75.
    float t = Mathf::Clamp(totalRunTime / 10.0f, 1.0f, 120.0f);
    return Mathf::RoundToInt(r * t);  // halves to the even neighbour
}

void SkillPointDrop::OnTriggerEnter(Collider& other) {
    if (!PickupRules::MayCollect(other)) return;
    float r = Random::Range(2.0f, 4.0f);
    GameManager* gm = GameManager::instance();
    int amount = AwardFor(r, gm ? gm->currentTime + gm->previousTime : 0.0f);
    if (PlayerData* data = PlayerData::instance()) data->SkillPoints += amount;
    if (gm) gm->SkillPointsPickedUp += amount;
    ShowLabel(amount);
    PickupRules::Finish(gameObject());
}

void SkillPointDrop::ShowLabel(int amount) {
    ObjectPool* pool = ObjectPool::instance();
    GameObject* number = pool ? pool->PullObject(PoolKeys::DamageNumber) : nullptr;
    if (!number) return;  // the points are granted all the same
    DamageNumber* label = number->GetComponent<DamageNumber>();
    // AccessibilityOptions' kSwaps lists this exact green, so change both together.
    if (label && label->Numb) label->Numb->color = Color{0.0f, 1.0f, 0.5f, 1.0f};
    PlayerData* data = PlayerData::instance();
    if (GameObject* player = data ? data->PlayerObject.get() : nullptr) {
        number->transform().SetPosition(player->transform().position() + Vector3{0, 2, 0});
    }
    char text[24] = "+";
    // Two bytes are held back for the suffix; the view carries its length, so no terminator is
    // needed.
    char* end = std::to_chars(text + 1, text + sizeof text - 2, amount).ptr;
    *end++ = 'S';
    *end++ = 'P';
    if (label) label->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace orvo
