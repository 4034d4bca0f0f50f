#include "Scripts/Misc/CameraFollowPlayer.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Misc/ScreenShakeOption.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace orvo {

void CameraFollowPlayer::Start() {
    PlayerData* data = PlayerData::instance();
    GameObject* target = data ? data->PlayerObject.get() : nullptr;
    if (!target) {
        Offset = transform().position();
        return;
    }
    player = Ref<GameObject>(target);
    Offset = transform().position() - target->transform().position();
}

void CameraFollowPlayer::Update() {
    RemoveShake();
    // Without a player (none was spawned, or it is gone) the camera keeps its place.
    GameObject* target = player.get();
    if (!target) return;
    float fraction = Mathf::Clamp01(Time::deltaTime() * kFollowRate);
    // About the world origin: the direction turns and the length is lerped.
    transform().SetPosition(
        Vector3::Slerp(transform().position(), target->transform().position() + Offset, fraction));
    WatchPlayerHealth();
    ApplyShake();
}

Vector3 CameraFollowPlayer::FollowedPosition() const {
    return shaken_ ? rest_ : transform().position();
}

void CameraFollowPlayer::RemoveShake() {
    if (!shaken_) return;
    transform().SetPosition(rest_);
    shaken_ = false;
}

void CameraFollowPlayer::WatchPlayerHealth() {
    PlayerData* data = PlayerData::instance();
    Entity* entity = data ? data->PlayerEntity.get() : nullptr;
    if (!entity) return;
    float hp = entity->stats.CurrentHP;
    // The first look only takes the level: a new screen's camera must not shake at its start.
    if (watched_.get() == entity && hp < lastHP_ && ScreenShakeOption::Enabled()) shake_.Kick();
    watched_ = Ref<Entity>(entity);
    lastHP_ = hp;
}

void CameraFollowPlayer::ApplyShake() {
    if (!shake_.active()) return;
    if (!ScreenShakeOption::Enabled()) {
        shake_.Stop();
        return;
    }
    rest_ = transform().position();
    shaken_ = true;
    transform().SetPosition(rest_ + shake_.Offset(transform().right(), transform().up()));
    shake_.Advance(Time::deltaTime());
}

}  // namespace orvo
