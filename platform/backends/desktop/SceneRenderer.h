#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/GlProgram.h"
#include "platform/core/EngineSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class MeshRenderer;

// Draws every enabled renderer through the main camera with OpenGL 3.3: one instanced draw per
// primitive mesh for the opaque pass, then the transparent ones blended back to front. Lighting
// is one directional light with a soft ambient term and distance fog.
//
// The world is left-handed (z forward); OpenGL's eye space is right-handed looking down -z. The
// view matrix flips z, and only there: meshes, placements and light directions stay in world
// terms, and because the flip mirrors the picture the front faces are the clockwise ones.
class SceneRenderer : public EngineSystem {
  public:
    static constexpr int kMeshKinds = 7;
    // Round meshes come in a fine and a coarse version; the coarse one draws objects whose
    // projected radius is below kCoarseBelowPixels, which keeps crowds cheap to transform.
    static constexpr int kDetailLevels = 2;
    static constexpr int kMeshSlots = kMeshKinds * kDetailLevels;
    static constexpr float kCoarseBelowPixels = 18.0f;
    static constexpr int kRenderOrder = 1000;

    SceneRenderer() = default;
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the window's GL context current. Empty on success, else what failed.
    std::string Initialise();
    void Render() override;
    int order() const override { return kRenderOrder; }

    int drawCallsLastFrame() const { return drawCalls_; }
    int instancesLastFrame() const { return instances_; }

  private:
    // Per-instance data, matching the vertex shader's instanced attributes.
    struct Instance {
        float position[3];
        float rotation[4];
        float scale[3];
        float color[4];
    };
    struct Transparent {
        float depth;
        int mesh;  // slot: kind * kDetailLevels + detail
        Instance instance;
    };
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    // `pixelsPerUnit`: on-screen pixels of one world unit at distance 1 from the camera.
    void Collect(Vector3 cameraPosition, Vector3 cameraForward, float nearPlane,
                 float pixelsPerUnit);
    bool MakeInstance(MeshRenderer& r, Instance& out, Vector3& worldPosition);
    void ApplyMotion(MeshRenderer& r, Vector3& position, Vector3& scale);
    void Upload();
    void DrawRange(int mesh, size_t first, size_t count);
    void SetUniforms(const float* viewProjection, Vector3 cameraPosition);

    std::array<GpuMesh, kMeshSlots> meshes_{};
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GlProgram program_;
    std::array<std::vector<Instance>, kMeshSlots> opaque_;
    std::vector<Transparent> transparent_;
    std::vector<Instance> upload_;
    int drawCalls_ = 0;
    int instances_ = 0;
    bool ready_ = false;
};

}  // namespace orvo
