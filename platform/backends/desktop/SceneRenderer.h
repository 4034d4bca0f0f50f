#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/SceneProgram.h"
#include "platform/core/EngineSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshDetail.h"
#include "platform/render/PointLightSelection.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ViewFrustum.h"

namespace orvo {

class Animator;
class MeshRenderer;

// Draws every enabled renderer through the main camera with OpenGL 3.3: one instanced draw per
// primitive mesh and level of detail for the opaque pass, nearest first so that hidden surfaces
// fail the depth test before they are shaded, then the transparent ones blended back to front.
// Objects out of view, or beyond the end of a fog that matches the background, are not drawn.
// Lighting is the directional light with a soft ambient term, up to eight point lights (each
// object paying only for those that reach it; see SceneProgram) and distance fog.
//
// The world is left-handed (z forward); OpenGL's eye space is right-handed looking down -z. The
// view matrix flips z, and only there: meshes, placements and light directions stay in world
// terms, and because the flip mirrors the picture the front faces are the clockwise ones.
class SceneRenderer : public EngineSystem {
  public:
    static constexpr int kMeshKinds = 7;
    static constexpr int kDetailLevels = MeshDetail::kLevels;
    static constexpr int kMeshSlots = kMeshKinds * kDetailLevels;
    static constexpr int kRenderOrder = 1000;

    SceneRenderer() = default;
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the window's GL context current. Empty on success, else what failed.
    std::string Initialise();
    void Render() override;
    int order() const override { return kRenderOrder; }

    const RenderStats& statsLastFrame() const { return stats_; }
    int drawCallsLastFrame() const { return stats_.drawCalls; }
    int instancesLastFrame() const { return stats_.instances; }

  private:
    // Per-instance data, matching the vertex shader's instanced attributes.
    struct Instance {
        float position[3];
        float rotation[4];
        float scale[3];
        float color[4];
        uint32_t lights;  // PointLightSelection's packed list, worked out per vertex or pixel
        // or, for small objects, the point lights gathered at the object's centre
        float gatheredColor[3];
        float gatheredDirection[3];
    };
    struct Queued {
        float depth;
        int slot;     // kind * kDetailLevels + level
        int program;  // kVertexLit or kPixelLit
        Instance instance;
    };
    static constexpr int kVertexLit = 0;
    static constexpr int kPixelLit = 1;
    static constexpr int kPrograms = 2;
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        GLsizei vertexCount = 0;
    };

    std::string BuildMesh(int slot);
    void Collect(const ViewFrustum& view, float screenHeight);
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    bool MakeInstance(MeshRenderer& r, Instance& out, Placement& placed);
    void ApplyMotion(MeshRenderer& r, Vector3& position, Vector3& scale);
    void Upload();
    void DrawRange(int slot, size_t first, size_t count);
    void UsePrograms(const float* viewProjection, Vector3 cameraPosition);
    std::vector<Queued>& Bucket(int program, int slot) {
        return opaque_[static_cast<size_t>(program * kMeshSlots + slot)];
    }

    std::array<GpuMesh, kMeshSlots> meshes_{};
    // Opaque slots in drawing order: small round shapes that stand in front first, the floor
    // (which everything stands on) last.
    std::array<int, kMeshSlots> drawOrder_{};
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    std::array<SceneProgram, kPrograms> programs_;
    std::array<std::vector<Queued>, kPrograms * kMeshSlots> opaque_;
    std::vector<Queued> transparent_;
    std::vector<Instance> upload_;
    PointLightSelection pointLights_;
    // The last animator read for the procedural motion, in the frame it was read.
    struct AnimatorRead {
        const Animator* animator = nullptr;
        int64_t frame = -1;
        float moveSpeed = 0.0f;
        double sinceAttack = 0.0;
    };
    AnimatorRead animatorRead_;
    RenderStats stats_;
    bool ready_ = false;
};

}  // namespace orvo
