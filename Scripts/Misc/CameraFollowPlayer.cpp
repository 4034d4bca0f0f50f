#include "Scripts/Misc/CameraFollowPlayer.h"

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
    // Without a player (none was spawned, or it is gone) the camera keeps its place.
    GameObject* target = player.get();
    if (!target) return;
    float fraction = Mathf::Clamp01(Time::deltaTime() * kFollowRate);
    // About the world origin: the direction turns and the length is lerped.
    transform().SetPosition(
        Vector3::Slerp(transform().position(), target->transform().position() + Offset, fraction));
}

}  // namespace orvo
