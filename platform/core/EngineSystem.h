#pragma once

namespace orvo {

// A subsystem that the frame loop drives at fixed points of the frame (physics, navigation,
// rendering). Systems are registered with the engine and visited in order of `order`.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // After FixedUpdate in each fixed step (the physics step and its trigger callbacks).
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After the frame's delayed calls (navigation agents).
    virtual void LateFrame(float /*deltaTime*/) {}
    // Drawing, after everything of the frame has moved.
    virtual void Render() {}
    // Last thing of the frame, after destruction (per-frame input flags are cleared here).
    virtual void EndFrame() {}
    // The engine dropped every object (test reset or shutdown): forget cached state.
    virtual void OnEngineReset() {}
    virtual int order() const { return 0; }
};

}  // namespace orvo
