/*
 * Gathers line segments from physics and navigation each frame the overlay is shown, turns each
 * into two coloured vertices and draws them in one call. Initialise has to succeed first; until
 * then ready_ keeps Render from drawing. The vectors and the GL buffer are kept between frames, so
 * their storage is reused.
 */
#include "platform/backends/desktop/DebugOverlayRenderer.h"

#include <cstddef>

#include "platform/backends/desktop/CameraMatrix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace orvo {

namespace {

constexpr const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

// Needs the GL context still current. A handle is 0 if Initialise stopped before creating it.
DebugOverlayRenderer::~DebugOverlayRenderer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

std::string DebugOverlayRenderer::Initialise() {
    std::string error = program_.Build(kVertexShader, kFragmentShader);
    if (!error.empty()) return "debug overlay: " + error;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The vertex array records these layouts together with the buffer bound now, so Render only
    // binds the array to get them back.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    lines_.reserve(4096);
    vertices_.reserve(8192);
    ready_ = true;
    return {};
}

void DebugOverlayRenderer::Render() {
    // The key is read before the early return, so the overlay can be toggled even while there is
    // no camera. The height test keeps the aspect ratio from dividing by zero.
    if (InputSystem::Get().WasToolKeyPressed(kToggleToolKey)) shown_ = !shown_;
    const Camera* camera = Camera::main();
    if (!ready_ || !shown_ || !camera || Screen::height() <= 0) return;
    lines_.clear();
    Physics::CollectDebugLines(lines_);
    NavMesh::CollectDebugLines(lines_);
    if (lines_.empty()) return;
    vertices_.clear();
    for (const DebugLine& l : lines_) {
        Color c = l.color;
        vertices_.push_back({{l.from.x, l.from.y, l.from.z}, {c.r, c.g, c.b, c.a}});
        vertices_.push_back({{l.to.x, l.to.y, l.to.z}, {c.r, c.g, c.b, c.a}});
    }
    float viewProjection[16];
    CameraMatrix::ViewProjection(
        *camera, static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()),
        viewProjection);
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection);
    glBindVertexArray(vao_);
    // The array-buffer binding is not part of the vertex array's state, and the uploads below go
    // to whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    size_t bytes = vertices_.size() * sizeof(Vertex);
    // Grows to twice the need, so a slowly rising line count does not reallocate every frame: 100
    // lines are 200 vertices of 28 bytes, 5600 in all, and the new 11200 bytes last up to 200
    // lines.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    // Leaves blending off and depth testing on for whatever draws next.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace orvo
