#include "platform/backends/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/animation/Animator.h"
#include "platform/backends/desktop/CameraMatrix.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/RenderSettings.h"

namespace orvo {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 iPosition;
layout(location = 3) in vec4 iRotation;
layout(location = 4) in vec3 iScale;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
vec3 rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
void main() {
    vWorld = iPosition + rotate(iRotation, aPosition * iScale);
    // Normals scale inversely, so that squashed spheres still light correctly.
    vNormal = rotate(iRotation, aNormal / iScale);
    vColor = iColor;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    // Sky above, ground bounce below: a soft ambient that still shows the shape.
    vec3 ambient = uAmbient * mix(0.65, 1.1, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(toLight + toEye);
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * 0.18 : 0.0;
    vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular;
    float distance = length(uCameraPosition - vWorld);
    float fog = uFog.z * clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

constexpr GLuint kInstanceAttribute = 2;

// Radius of each primitive's bounding sphere at scale 1, in the order of PrimitiveMesh.
constexpr float kBoundingRadius[SceneRenderer::kMeshKinds] = {0.87f, 0.5f,  1.0f, 1.12f,
                                                              0.71f, 7.08f, 0.71f};
constexpr float kSquashSeconds = 0.25f;
constexpr int kAnimatorRecheckFrames = 30;

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vertices) glDeleteBuffers(1, &m.vertices);
        if (m.indices) glDeleteBuffers(1, &m.indices);
    }
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

std::string SceneRenderer::Initialise() {
    std::string error = program_.Build(kVertexShader, kFragmentShader);
    if (!error.empty()) return error;
    glGenBuffers(1, &instanceBuffer_);
    for (int slot = 0; slot < kMeshSlots; ++slot) {
        auto kind = static_cast<PrimitiveMesh>(slot / kDetailLevels);
        bool coarse = slot % kDetailLevels == 1;
        MeshData data =
            coarse ? PrimitiveMeshBuilder::Build(kind, PrimitiveMeshBuilder::kCoarseRoundSegments,
                                                 PrimitiveMeshBuilder::kCoarseSphereRings)
                   : PrimitiveMeshBuilder::Build(kind);
        GpuMesh& m = meshes_[slot];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                              reinterpret_cast<void*>(offsetof(MeshData::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                              reinterpret_cast<void*>(offsetof(MeshData::Vertex, normal)));
        glGenBuffers(1, &m.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        for (GLuint a = kInstanceAttribute; a < kInstanceAttribute + 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        opaque_[slot].reserve(1024);
    }
    glBindVertexArray(0);
    transparent_.reserve(512);
    upload_.reserve(4096);
    ready_ = true;
    return {};
}

void SceneRenderer::ApplyMotion(MeshRenderer& r, Vector3& position, Vector3& scale) {
    MeshRenderer::DrawCache& cache = r.drawCache;
    int64_t frame = Time::frameCount();
    if (!cache.animator && frame - cache.animatorCheckedFrame >= kAnimatorRecheckFrames) {
        cache.animator = Ref<Component>(r.gameObject().GetComponentInParent<Animator>());
        cache.animatorCheckedFrame = frame;
    }
    auto* anim = static_cast<Animator*>(cache.animator.get());
    if (!anim) return;
    Vector3 origin = anim->transform().position();
    float dt = Time::deltaTime();
    if (dt > 0.0f) {
        Vector3 moved = origin - cache.lastPosition;
        float measured = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        cache.speed += (std::fmin(measured, 20.0f) - cache.speed) * 0.2f;
    }
    cache.lastPosition = origin;
    float fromParameters = std::hypot(anim->GetFloat("MoveX"), anim->GetFloat("MoveZ"));
    float speed = std::fmax(fromParameters, cache.speed);
    float moving = Mathf::Clamp01(speed / 4.0f);
    cache.bobPhase = std::fmod(cache.bobPhase + dt * (9.0f + speed), 2.0f * Mathf::PI);
    float bob = std::fabs(std::sin(cache.bobPhase)) * 0.09f * moving;

    double since = std::min({anim->SecondsSinceTrigger("Melee"), anim->SecondsSinceTrigger("Cast"),
                             anim->SecondsSinceTrigger("Attack")});
    float squash = 0.0f;
    if (since >= 0.0 && since < kSquashSeconds) {
        squash = std::sin(Mathf::PI * static_cast<float>(since) / kSquashSeconds);
    }
    Vector3 factor{1.0f + 0.14f * squash, 1.0f - 0.22f * squash, 1.0f + 0.14f * squash};
    Vector3 fromOrigin = position - origin;
    position = origin + Vector3::Scale(fromOrigin, factor) + Vector3{0.0f, bob, 0.0f};
    scale = Vector3::Scale(scale, factor);
}

bool SceneRenderer::MakeInstance(MeshRenderer& r, Instance& out, Vector3& worldPosition) {
    const Transform& t = r.transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    Vector3 s = t.lossyScale();
    ApplyMotion(r, p, s);
    // A zero scale would divide the normals by zero; such an object is invisible anyway.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    const Color& c = r.materials.front().color;
    out = {{p.x, p.y, p.z}, {q.x, q.y, q.z, q.w}, {s.x, s.y, s.z}, {c.r, c.g, c.b, c.a}};
    worldPosition = p;
    return true;
}

void SceneRenderer::Collect(Vector3 cameraPosition, Vector3 cameraForward, float nearPlane,
                            float pixelsPerUnit) {
    for (auto& bucket : opaque_) bucket.clear();
    transparent_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!r->enabled || r->materials.empty()) continue;
        const GameObject& o = r->gameObject();
        if (!o.activeInHierarchy() || o.isPendingDestroy()) continue;
        float alpha = r->materials.front().color.a;
        if (alpha <= 0.0f) continue;
        const int kind = static_cast<int>(r->mesh);
        if (kind < 0 || kind >= kMeshKinds) continue;
        Instance instance;
        Vector3 p;
        if (!MakeInstance(*r, instance, p)) continue;
        float depth = Vector3::Dot(p - cameraPosition, cameraForward);
        float largest =
            std::fmax(std::fabs(instance.scale[0]),
                      std::fmax(std::fabs(instance.scale[1]), std::fabs(instance.scale[2])));
        float radius = kBoundingRadius[kind] * largest;
        if (depth + radius < nearPlane) continue;  // wholly behind the camera
        bool coarse = depth > radius && radius * pixelsPerUnit / depth < kCoarseBelowPixels;
        int slot = kind * kDetailLevels + (coarse ? 1 : 0);
        if (alpha < 1.0f) {
            transparent_.push_back({depth, slot, instance});
        } else {
            opaque_[slot].push_back(instance);
        }
    }
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
}

void SceneRenderer::Upload() {
    upload_.clear();
    for (const auto& bucket : opaque_) upload_.insert(upload_.end(), bucket.begin(), bucket.end());
    for (const Transparent& t : transparent_) upload_.push_back(t.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    size_t bytes = upload_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes * 2, size_t{64 * 1024});
    // Orphaning lets the driver hand out fresh storage instead of waiting on the last frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
}

void SceneRenderer::DrawRange(int mesh, size_t first, size_t count) {
    if (count == 0) return;
    const GpuMesh& m = meshes_[mesh];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t base = first * sizeof(Instance);
    auto attribute = [base](GLuint index, GLint size, size_t offset) {
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offset));
    };
    attribute(kInstanceAttribute, 3, offsetof(Instance, position));
    attribute(kInstanceAttribute + 1, 4, offsetof(Instance, rotation));
    attribute(kInstanceAttribute + 2, 3, offsetof(Instance, scale));
    attribute(kInstanceAttribute + 3, 4, offsetof(Instance, color));
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++drawCalls_;
}

void SceneRenderer::SetUniforms(const float* viewProjection, Vector3 cameraPosition) {
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection);
    glUniform3f(program_.Uniform("uCameraPosition"), cameraPosition.x, cameraPosition.y,
                cameraPosition.z);
    Vector3 direction = Vector3{0.35f, -1.0f, 0.45f}.normalized();
    Color light{1.0f, 0.96f, 0.9f, 1.0f};
    if (const Light* l = FindObjectOfType<Light>()) {
        direction = l->transform().forward();
        light = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
    }
    glUniform3f(program_.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(program_.Uniform("uLightColor"), light.r, light.g, light.b);
    const Color& a = RenderSettings::ambientLight;
    glUniform3f(program_.Uniform("uAmbient"), a.r, a.g, a.b);
    const Color& fog = RenderSettings::fogColor;
    glUniform3f(program_.Uniform("uFogColor"), fog.r, fog.g, fog.b);
    glUniform3f(program_.Uniform("uFog"), RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance, RenderSettings::fog ? 1.0f : 0.0f);
}

void SceneRenderer::Render() {
    drawCalls_ = 0;
    instances_ = 0;
    if (!ready_) return;
    int width = Screen::width();
    int height = Screen::height();
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::main();
    Color clear = camera ? camera->backgroundColor : RenderSettings::fogColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || width <= 0 || height <= 0) return;

    Vector3 cameraPosition = camera->transform().position();
    Vector3 cameraForward = camera->transform().forward();
    float viewProjection[16];
    CameraMatrix::ViewProjection(*camera, static_cast<float>(width) / static_cast<float>(height),
                                 viewProjection);
    float pixelsPerUnit =
        0.5f * static_cast<float>(height) / std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    Collect(cameraPosition, cameraForward, camera->nearClipPlane, pixelsPerUnit);
    Upload();
    SetUniforms(viewProjection, cameraPosition);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see the class comment: the z flip mirrors the winding
    glDisable(GL_BLEND);
    size_t first = 0;
    for (int slot = 0; slot < kMeshSlots; ++slot) {
        DrawRange(slot, first, opaque_[slot].size());
        first += opaque_[slot].size();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Runs of the same mesh still draw in one call; the order between runs stays back to front.
    for (size_t i = 0; i < transparent_.size();) {
        size_t end = i + 1;
        while (end < transparent_.size() && transparent_[end].mesh == transparent_[i].mesh) ++end;
        DrawRange(transparent_[i].mesh, first + i, end - i);
        i = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    instances_ = static_cast<int>(upload_.size());
}

}  // namespace orvo
