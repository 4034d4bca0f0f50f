/*
 * Holds the GLSL that shades instanced meshes and feeds it the frame's lighting. The vertex stage
 * places each object from its per-instance attributes and sums its light into one colour plus a
 * fog share; the fragment stage blends in the fog, after adding the point lights in the pixel-lit
 * variant. Build assembles either variant from the same sources and must succeed before Use or
 * Bind. Uniform values belong to a program object, so each variant needs its own Use when the
 * lighting changes, and Bind is enough in between.
 */
#include "platform/backends/desktop/SceneProgram.h"

#include <cmath>

#include "platform/render/PointLightSelection.h"

namespace orvo {

namespace {

// The point lights that reach an object: their count in the low 4 bits of `lights`, then three
// bits per index into the frame's list.
constexpr const char* kPointLights = R"(
uniform vec4 uPointPosition[8];  // xyz, and 1 / range squared
uniform vec3 uPointColor[8];
vec3 pointLights(vec3 world, vec3 n, uint lights) {
    vec3 received = vec3(0.0);
    uint count = lights & 15u;
    for (uint k = 0u; k < count; ++k) {
        uint i = (lights >> (4u + 3u * k)) & 7u;
        vec3 d = uPointPosition[i].xyz - world;
        float distanceSquared = dot(d, d);
        // Full at the light, smoothly down to nothing at its range.
        float fade = max(1.0 - distanceSquared * uPointPosition[i].w, 0.0);
        float facing = max(dot(n, d * inversesqrt(max(distanceSquared, 1e-4))), 0.0);
        received += uPointColor[i] * (facing * fade * fade);
    }
    return received;
}
)";

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 iPosition;
layout(location = 3) in vec4 iRotation;
layout(location = 4) in vec3 iScale;
layout(location = 5) in vec4 iColor;
layout(location = 6) in uint iLights;
layout(location = 7) in vec3 iGatheredColor;
layout(location = 8) in vec3 iGatheredDirection;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;  // start, end, on
// The lit colour and, in w, the fog's share: one value, so the rasteriser sets up one
// interpolant per triangle.
out vec4 vShade;
// One colour and one light list per object: flat values cost the rasteriser nothing per
// triangle.
flat out vec4 vColor;
#ifdef PIXEL_LIT
out vec3 vWorld;
out vec3 vNormal;
flat out uint vLights;
#endif
vec3 rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
void main() {
    vec3 world = iPosition + rotate(iRotation, aPosition * iScale);
    // Normals scale inversely, so that squashed spheres still light correctly.
    vec3 n = normalize(rotate(iRotation, aNormal / iScale));
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    // Sky above, ground bounce below: a soft ambient that still shows the shape.
    vec3 received = uAmbient * mix(0.65, 1.1, n.y * 0.5 + 0.5) + uLightColor * diffuse;
    vec3 toEye = uCameraPosition - world;
    float distance = length(toEye);
    vec3 halfway = normalize(toLight + toEye / max(distance, 1e-4));
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 24.0) * 0.15 : 0.0;
#ifdef PIXEL_LIT
    vWorld = world;
    vNormal = n;
    vLights = iLights;
#else
    received += pointLights(world, n, iLights);
#endif
    // The point lights around a small object, gathered once for all of it.
    received += iGatheredColor * max(dot(n, iGatheredDirection), 0.0);
    vShade.rgb = iColor.rgb * received + uLightColor * specular;
    vShade.a = uFog.z * clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Fog goes on last, so it covers the point lights too: at a share of 1 only the fog colour is
// left. Alpha stays the object's own, so fog does not make transparent objects more solid.
constexpr const char* kFragmentShader = R"(
in vec4 vShade;
flat in vec4 vColor;
uniform vec3 uFogColor;
#ifdef PIXEL_LIT
in vec3 vWorld;
in vec3 vNormal;
flat in uint vLights;
#endif
out vec4 fragColor;
void main() {
    vec3 lit = vShade.rgb;
#ifdef PIXEL_LIT
    lit += vColor.rgb * pointLights(vWorld, normalize(vNormal), vLights);
#endif
    fragColor = vec4(mix(lit, uFogColor, vShade.a), vColor.a);
}
)";

}  // namespace

std::string SceneProgram::Build(bool pixelLit) {
    pixelLit_ = pixelLit;
    // Both stages need the define, because the extra outputs of one must match the inputs of the
    // other. It can lead here since GlProgram puts the version line in front.
    const std::string header = pixelLit ? "#define PIXEL_LIT 1\n" : "";
    // The point lights are worked out in the stage that lights the object.
    std::string vertex = header + (pixelLit ? "" : kPointLights) + kVertexShader;
    // GLSL needs a function declared before its use, so the point light code comes ahead of the
    // stage's main source.
    std::string fragment = header + (pixelLit ? kPointLights : "") + kFragmentShader;
    std::string error = program_.Build(vertex.c_str(), fragment.c_str());
    if (!error.empty()) return error;
    // A uniform the linker dropped as unused gives -1, and setting that location is silently
    // ignored.
    viewProjection_ = program_.Uniform("uViewProjection");
    cameraPosition_ = program_.Uniform("uCameraPosition");
    sunDirection_ = program_.Uniform("uLightDirection");
    sunColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");
    fogColor_ = program_.Uniform("uFogColor");
    fog_ = program_.Uniform("uFog");
    pointPosition_ = program_.Uniform("uPointPosition");
    pointColor_ = program_.Uniform("uPointColor");
    return {};
}

void SceneProgram::Use(const Lighting& l, const PointLightSelection& pointLights) const {
    glUseProgram(program_.id());
    // GL_FALSE means the 16 floats are already in column-major order.
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, l.viewProjection);
    glUniform3f(cameraPosition_, l.cameraPosition.x, l.cameraPosition.y, l.cameraPosition.z);
    glUniform3f(sunDirection_, l.sunDirection.x, l.sunDirection.y, l.sunDirection.z);
    glUniform3f(sunColor_, l.sunColor.r, l.sunColor.g, l.sunColor.b);
    glUniform3f(ambient_, l.ambient.r, l.ambient.g, l.ambient.b);
    glUniform3f(fogColor_, l.fogColor.r, l.fogColor.g, l.fogColor.b);
    // The third value multiplies the fog share, so 0 switches fog off without another shader.
    glUniform3f(fog_, l.fogStart, l.fogEnd, l.fog ? 1.0f : 0.0f);
    constexpr int kMax = PointLightSelection::kMaxLights;
    // Array positions are the indices packed in each object's light list, so the selection's order
    // must be kept. A list of lights 5 and 3 is 2 + (5 << 4) + (3 << 7) = 466. Three bits per
    // index reach no further than entry 7.
    float positions[kMax * 4] = {};
    float colors[kMax * 3] = {};
    for (int i = 0; i < pointLights.count(); ++i) {
        const PointLightSelection::Selected& p = pointLights[i];
        float* at = positions + i * 4;
        at[0] = p.position.x;
        at[1] = p.position.y;
        at[2] = p.position.z;
        // A reach below a hundredth of a unit would divide by almost nothing.
        float range = std::fmax(p.range, 0.01f);
        // Precomputed so the shader needs no square root to fade: a range of 5 gives 0.04, and at
        // distance 3 the fade is 1 - 9 * 0.04 = 0.64, squared to about 0.41.
        at[3] = 1.0f / (range * range);
        float* c = colors + i * 3;
        c[0] = p.color.r;
        c[1] = p.color.g;
        c[2] = p.color.b;
    }
    // The full arrays go up each time, with zeros in the unused entries, so no light of an earlier
    // frame lingers.
    glUniform4fv(pointPosition_, kMax, positions);
    glUniform3fv(pointColor_, kMax, colors);
}

}  // namespace orvo
