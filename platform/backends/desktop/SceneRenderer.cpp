/*
 * Draws the scene's primitive meshes with instancing. Initialise builds the shader programs and
 * one mesh per kind and detail level; Render then selects point lights, collects the visible
 * objects, uploads their instances into one shared buffer and draws them, opaque before
 * transparent. Draws find their instances by a running offset, so Upload and Render must walk the
 * buckets in the same order. Lights have to be selected before Collect, which stores indices into
 * that selection with the objects.
 */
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
#include "platform/render/PrimitiveBounds.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/RenderSettings.h"

namespace orvo {

namespace {

// These numbers must match the locations in the vertex shader. Position, rotation, scale and
// colour take 2 to 5, counted up from the first.
constexpr GLuint kInstanceAttribute = 2;
constexpr GLuint kLightsAttribute = 6;
constexpr GLuint kGatheredColorAttribute = 7;
constexpr GLuint kGatheredDirectionAttribute = 8;
constexpr float kSquashSeconds = 0.25f;
constexpr int kAnimatorRecheckFrames = 30;
// Kinds in the order the opaque pass draws them.
constexpr PrimitiveMesh kKindOrder[SceneRenderer::kMeshKinds] = {
    PrimitiveMesh::Capsule, PrimitiveMesh::Sphere, PrimitiveMesh::Cone, PrimitiveMesh::Cylinder,
    PrimitiveMesh::Cube,    PrimitiveMesh::Quad,   PrimitiveMesh::Plane};

// BuildMesh reverses this with a division and a remainder, so both must use the same layout.
int SlotOf(PrimitiveMesh kind, int level) {
    return static_cast<int>(kind) * SceneRenderer::kDetailLevels + level;
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A scene without any directional light gets a default sun; one whose suns are all off or
// inactive gets none.
bool HasDirectionalLight() {
    for (const Light* l : Light::All()) {
        if (l->type == LightType::Directional) return true;
    }
    return false;
}

// Differences below one 8-bit step count as equal: 0.500 and 0.503 match. Alpha is left out, since
// the background is cleared with alpha 1.
bool SameColor(const Color& a, const Color& b) {
    constexpr float step = 1.0f / 255.0f;
    return std::fabs(a.r - b.r) < step && std::fabs(a.g - b.g) < step &&
           std::fabs(a.b - b.b) < step;
}

}  // namespace

// Names that are still zero are skipped, as after an Initialise that stopped early. The programs
// delete themselves after this body, so the GL context must outlive the whole object.
SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vertices) glDeleteBuffers(1, &m.vertices);
        if (m.indices) glDeleteBuffers(1, &m.indices);
    }
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Returns the first error and sets ready_ only at the end, so after a failure Render returns
// before it makes any GL call.
std::string SceneRenderer::Initialise() {
    for (int p = 0; p < kPrograms; ++p) {
        std::string error = programs_[static_cast<size_t>(p)].Build(p == kPixelLit);
        if (!error.empty()) return error;
    }
    glGenBuffers(1, &instanceBuffer_);
    for (int slot = 0; slot < kMeshSlots; ++slot) {
        std::string error = BuildMesh(slot);
        if (!error.empty()) return error;
    }
    for (auto& bucket : opaque_) bucket.reserve(128);  // they grow to the scene in the first frames
    // Unbinding keeps later buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
    // The order goes by kind first and detail level second, and covers each slot once. Upload and
    // Render both follow it.
    size_t next = 0;
    for (PrimitiveMesh kind : kKindOrder) {
        for (int level = 0; level < kDetailLevels; ++level)
            drawOrder_[next++] = SlotOf(kind, level);
    }
    transparent_.reserve(512);
    upload_.reserve(4096);
    ready_ = true;
    return {};
}

std::string SceneRenderer::BuildMesh(int slot) {
    auto kind = static_cast<PrimitiveMesh>(slot / kDetailLevels);
    const MeshDetail::Level& level = MeshDetail::kTable[slot % kDetailLevels];
    MeshData data = PrimitiveMeshBuilder::Build(kind, level.segments, level.rings);
    if (data.indices.empty()) return "no triangles for a primitive mesh";
    GpuMesh& m = meshes_[static_cast<size_t>(slot)];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // Each pointer call records the buffer bound at that moment in the vertex array, so the vertex
    // buffer must be bound before it.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<void*>(offsetof(MeshData::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<void*>(offsetof(MeshData::Vertex, normal)));
    glGenBuffers(1, &m.indices);
    // The index buffer's binding belongs to the vertex array, which is why DrawRange does not bind
    // it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    m.vertexCount = static_cast<GLsizei>(data.vertices.size());
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. Their
    // pointers are left to DrawRange, because they depend on where a draw's instances begin.
    for (GLuint a = kInstanceAttribute; a <= kGatheredDirectionAttribute; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    return {};
}

// Adds a walking bob and an attack squash, driven by an Animator found through the object's
// parents. It changes only the position and scale passed in, not the transform, so the motion does
// not build up from frame to frame. Without an animator both stay as they are.
void SceneRenderer::ApplyMotion(MeshRenderer& r, Vector3& position, Vector3& scale) {
    MeshRenderer::DrawCache& cache = r.drawCache;
    int64_t frame = Time::frameCount();
    // The search through the parents is costly for objects that have no animator, so they repeat
    // it only every 30 frames. An animator added later may therefore take that long to show.
    if (!cache.animator && frame - cache.animatorCheckedFrame >= kAnimatorRecheckFrames) {
        cache.animator = Ref<Component>(r.gameObject().GetComponentInParent<Animator>());
        cache.animatorCheckedFrame = frame;
    }
    auto* anim = static_cast<Animator*>(cache.animator.get());
    if (!anim) return;
    Vector3 origin = anim->transform().position();
    float dt = Time::deltaTime();
    // A paused frame would divide by zero, so the speed is then kept. Only horizontal movement
    // counts, and the cap of 20 limits the effect of a teleport. Each frame closes a fifth of the
    // gap: from 0 towards 5 the speed goes to 1, then 1.8.
    if (dt > 0.0f) {
        Vector3 moved = origin - cache.lastPosition;
        float measured = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
        cache.speed += (std::fmin(measured, 20.0f) - cache.speed) * 0.2f;
    }
    // Updated in paused frames too, so that a move made during a pause is not measured as speed
    // afterwards.
    cache.lastPosition = origin;
    // The parts of one model come one after another: read the animator's values once for them.
    if (animatorRead_.animator != anim || animatorRead_.frame != frame) {
        animatorRead_ = {
            anim, frame, std::hypot(anim->GetFloat("MoveX"), anim->GetFloat("MoveZ")),
            std::min({anim->SecondsSinceTrigger("Melee"), anim->SecondsSinceTrigger("Cast"),
                      anim->SecondsSinceTrigger("Attack")})};
    }
    // The larger of the animator's own values and the measured speed counts, so a model bobs when
    // either shows movement. The bob reaches its full height at a speed of 4.
    float speed = std::fmax(animatorRead_.moveSpeed, cache.speed);
    float moving = Mathf::Clamp01(speed / 4.0f);
    // Wrapping at a full turn keeps the phase small and precise. At speed 4 it advances 13 radians
    // a second, and as the sine's absolute value peaks twice per turn, that makes about four
    // bounces a second.
    cache.bobPhase = std::fmod(cache.bobPhase + dt * (9.0f + speed), 2.0f * Mathf::PI);
    float bob = std::fabs(std::sin(cache.bobPhase)) * 0.09f * moving;

    double since = animatorRead_.sinceAttack;
    float squash = 0.0f;
    // Half a sine wave over the quarter second: at 0.125 seconds it peaks at 1, which makes the
    // height 0.78 and the width 1.14 times normal.
    if (since >= 0.0 && since < kSquashSeconds) {
        squash = std::sin(Mathf::PI * static_cast<float>(since) / kSquashSeconds);
    }
    Vector3 factor{1.0f + 0.14f * squash, 1.0f - 0.22f * squash, 1.0f + 0.14f * squash};
    // The offset from the animator's origin is scaled along with the part, so the parts of a model
    // move together instead of coming apart. At the peak, a part 2 above the origin sits at 1.56.
    // The bob is added afterwards and is not squashed.
    Vector3 fromOrigin = position - origin;
    position = origin + Vector3::Scale(fromOrigin, factor) + Vector3{0.0f, bob, 0.0f};
    scale = Vector3::Scale(scale, factor);
}

// The caller must have checked that there is a material. `placed` returns the placement with
// motion applied, so that culling and lighting use what is drawn. The light list and gathered
// light start at zero for Collect to fill in.
bool SceneRenderer::MakeInstance(MeshRenderer& r, Instance& out, Placement& placed) {
    const Transform& t = r.transform();
    placed = {t.position(), t.rotation(), t.lossyScale()};
    Vector3& p = placed.position;
    Vector3& s = placed.scale;
    ApplyMotion(r, p, s);
    // A zero scale would divide the normals by zero; such an object is invisible anyway.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    const Quaternion& q = placed.rotation;
    const Color& c = r.materials.front().color;
    out = {
        {p.x, p.y, p.z}, {q.x, q.y, q.z, q.w}, {s.x, s.y, s.z}, {c.r, c.g, c.b, c.a}, 0u, {}, {}};
    return true;
}

// Sorts the visible objects into one bucket per program and slot, or into the transparent list,
// and chooses detail level, lights and program for each on the way. The tests run from cheap to
// costly, so hidden and culled objects skip the light work.
void SceneRenderer::Collect(const ViewFrustum& view, float screenHeight) {
    for (auto& bucket : opaque_) bucket.clear();
    transparent_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!r->enabled || r->materials.empty()) continue;
        const GameObject& o = r->gameObject();
        if (!o.activeInHierarchy() || o.isPendingDestroy()) continue;
        float alpha = r->materials.front().color.a;
        if (alpha <= 0.0f) continue;
        const int kind = static_cast<int>(r->mesh);
        // The kind becomes an index into the meshes and buckets, so a value outside the known
        // kinds is dropped.
        if (kind < 0 || kind >= kMeshKinds) continue;
        Queued q;
        Placement placed;
        if (!MakeInstance(*r, q.instance, placed)) continue;
        const Vector3 p = placed.position;
        const Vector3 s = placed.scale;
        float radius = PrimitiveBounds::BoundingRadius(r->mesh, s);
        if (!view.Intersects(p, radius)) {
            ++stats_.culled;
            continue;
        }
        q.depth = view.Depth(p);
        // The detail level follows the radius on screen: 0.5 units at 40 pixels per unit gives 20
        // pixels. Objects without a round radius, or with the camera within that radius, keep
        // level 0.
        float round = PrimitiveBounds::RoundRadius(r->mesh, s);
        int level = 0;
        if (round > 0.0f && q.depth > round) {
            level = MeshDetail::LevelFor(round * view.PixelsPerUnit(q.depth, screenHeight));
        }
        q.slot = SlotOf(r->mesh, level);
        // A mirrored object has a negative scale, and Abs keeps its half extents positive.
        uint32_t lights = pointLights_.Reaching(
            p, placed.rotation, Vector3::Scale(PrimitiveBounds::HalfExtents(r->mesh), Abs(s)),
            radius);
        q.program = kVertexLit;
        // An object takes its point lights either gathered or as a list. The shader adds both, so
        // the one not used must stay zero or the light would count twice.
        if (pointLights_.LitAsAWhole(lights, radius)) {
            // Lit once at its centre: the vertices then pay for one light, not for a list.
            PointLightSelection::Gathered g = pointLights_.Gather(lights, p);
            q.instance.gatheredColor[0] = g.color.r;
            q.instance.gatheredColor[1] = g.color.g;
            q.instance.gatheredColor[2] = g.color.b;
            q.instance.gatheredDirection[0] = g.direction.x;
            q.instance.gatheredDirection[1] = g.direction.y;
            q.instance.gatheredDirection[2] = g.direction.z;
        } else {
            // A list of 210, for example, means two lights: the low four bits hold 2, the next
            // three hold index 5 and the three after that index 1.
            q.instance.lights = lights;
            if (pointLights_.NeedsPerPixel(lights,
                                           PrimitiveBounds::VertexSpacing(r->mesh, s, level)))
                q.program = kPixelLit;
        }
        // Transparent objects share one list across programs and meshes, because blending needs a
        // single depth order for all of them.
        if (alpha < 1.0f) {
            transparent_.push_back(q);
        } else {
            Bucket(q.program, q.slot).push_back(q);
        }
    }
    // Nearest first, so that the depth test can reject hidden pixels of later instances before
    // they are shaded.
    for (auto& bucket : opaque_) {
        std::sort(bucket.begin(), bucket.end(),
                  [](const Queued& a, const Queued& b) { return a.depth < b.depth; });
    }
    // Farthest first, since each transparent object blends over what is already drawn behind it.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Queued& a, const Queued& b) { return a.depth > b.depth; });
}

// Packs the instances in the order Render counts through them: by program, then by drawOrder_,
// then the transparent ones. A change to one order needs the same change in the other, or meshes
// would draw with other objects' instances.
void SceneRenderer::Upload() {
    upload_.clear();
    for (int program = 0; program < kPrograms; ++program) {
        for (int slot : drawOrder_) {
            for (const Queued& q : Bucket(program, slot)) upload_.push_back(q.instance);
        }
    }
    for (const Queued& q : transparent_) upload_.push_back(q.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    size_t bytes = upload_.size() * sizeof(Instance);
    // Growing to twice the need keeps a slowly filling scene from resizing each frame: 100 KiB of
    // instances reserve 200 KiB. The capacity does not shrink again.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes * 2, size_t{64 * 1024});
    // Orphaning lets the driver hand out fresh storage instead of waiting on the last frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
}

// Draws `count` instances of one mesh, starting at instance `first` of the shared buffer. OpenGL
// 3.3 has no draw call with a base instance, so the attribute pointers are moved to the first
// instance instead, anew for each call.
void SceneRenderer::DrawRange(int slot, size_t first, size_t count) {
    if (count == 0) return;
    const GpuMesh& m = meshes_[static_cast<size_t>(slot)];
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
    // The integer variant passes the bits through unchanged; the plain one would convert the list
    // to a float and the shader could not unpack it.
    glVertexAttribIPointer(kLightsAttribute, 1, GL_UNSIGNED_INT, sizeof(Instance),
                           reinterpret_cast<void*>(base + offsetof(Instance, lights)));
    attribute(kGatheredColorAttribute, 3, offsetof(Instance, gatheredColor));
    attribute(kGatheredDirectionAttribute, 3, offsetof(Instance, gatheredDirection));
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    const auto n = static_cast<int64_t>(count);
    stats_.vertices += n * m.vertexCount;
    stats_.triangles += n * (m.indexCount / 3);
}

// The sun has three cases: an active one sets direction and colour, a scene whose directional
// lights give no sun gets black, and a scene without any keeps the default values below.
void SceneRenderer::UsePrograms(const float* viewProjection, Vector3 cameraPosition) {
    SceneProgram::Lighting l{viewProjection,
                             cameraPosition,
                             Vector3{0.35f, -1.0f, 0.45f}.normalized(),
                             {1.0f, 0.96f, 0.9f, 1.0f},
                             RenderSettings::ambientLight,
                             RenderSettings::fogColor,
                             RenderSettings::fogStartDistance,
                             RenderSettings::fogEndDistance,
                             RenderSettings::fog};
    if (const Light* sun = Light::Sun()) {
        l.sunDirection = sun->transform().forward();
        l.sunColor = {sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                      sun->color.b * sun->intensity, 1.0f};
    } else if (HasDirectionalLight()) {
        l.sunColor = Color::black();  // the scene's sun is switched off: only the sky lights it
    }
    // Uniforms belong to a program, so both need the values even if one draws nothing this frame.
    programs_[kPixelLit].Use(l, pointLights_);
    programs_[kVertexLit].Use(l, pointLights_);
}

// Without a camera or with an empty screen the frame is still cleared, but nothing is drawn and
// the counters stay at zero.
void SceneRenderer::Render() {
    stats_ = {};
    if (!ready_) return;
    int width = Screen::width();
    int height = Screen::height();
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::main();
    Color clear = camera ? camera->backgroundColor : RenderSettings::fogColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear respects the depth mask, so with writing switched off the old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || width <= 0 || height <= 0) return;

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    ViewFrustum view = ViewFrustum::Of(*camera, aspect);
    // Past the fog's end everything is fog colour; when that is the background too, what lies
    // there cannot be told from it.
    if (RenderSettings::fog && SameColor(clear, RenderSettings::fogColor)) {
        // The maximum keeps the far limit from falling in front of the near plane when the fog
        // ends very close to the camera.
        view.LimitFar(std::fmax(RenderSettings::fogEndDistance, camera->nearClipPlane));
    }
    float farthest = RenderSettings::fog ? RenderSettings::fogEndDistance : camera->farClipPlane;
    pointLights_.Select(view, PointLightSelection::FocusOf(view, farthest), Time::unscaledTime());
    stats_.pointLights = pointLights_.count();
    stats_.pointLightsInView = pointLights_.inView();
    float viewProjection[16];
    CameraMatrix::ViewProjection(*camera, aspect, viewProjection);
    Collect(view, static_cast<float>(height));
    Upload();
    UsePrograms(viewProjection, view.position());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see the class comment: the z flip mirrors the winding
    glDisable(GL_BLEND);
    // Runs through the whole buffer: buckets of 3, 0 and 5 instances start at 0, 3 and 3 and leave
    // it at 8. After the loop it marks the first transparent instance.
    size_t first = 0;
    for (int program = 0; program < kPrograms; ++program) {
        programs_[static_cast<size_t>(program)].Bind();
        for (int slot : drawOrder_) {
            size_t n = Bucket(program, slot).size();
            DrawRange(slot, first, n);
            first += n;
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent objects are still tested against the opaque depths but write none, so they
    // cannot cut holes into each other.
    glDepthMask(GL_FALSE);
    // Runs of the same mesh still draw in one call; the order between runs stays back to front.
    for (size_t i = 0; i < transparent_.size();) {
        // Only neighbours in the sorted list are joined: slots A, A, B, A with one program take
        // three draws.
        const Queued& run = transparent_[i];
        size_t end = i + 1;
        while (end < transparent_.size() && transparent_[end].slot == run.slot &&
               transparent_[end].program == run.program) {
            ++end;
        }
        programs_[static_cast<size_t>(run.program)].Bind();
        DrawRange(run.slot, first + i, end - i);
        i = end;
    }
    // Depth writing is switched back on and blending off, so that later drawing does not inherit
    // the transparent pass's state.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    stats_.instances = static_cast<int>(upload_.size());
}

}  // namespace orvo
