#include "Scripts/Misc/FreezeVelocity.h"

#include "platform/core/GameObject.h"

namespace orvo {

void FreezeVelocity::Start() {
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    // Without a body there is nothing to hold; the component takes itself out of play (the
    // platform has no removal of single components, so it stays attached but inert).
    if (!rb) removed_ = true;
}

void FreezeVelocity::FixedUpdate() {
    if (removed_) return;
    Rigidbody* body = rb.get();
    if (!body) return;
    body->SetVelocity({0.0f, body->velocity().y, 0.0f});
}

}  // namespace orvo
