#pragma once

#include <string>

#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/GlProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace orvo {

class PointLightSelection;

// One of the scene's two shader programs, with its uniform locations looked up once.
//
// Sunlight, the sky's ambient light, the specular highlight and fog are worked out per vertex:
// on the flat faces of the primitives they are exact, and a software rasteriser's cost per
// triangle and per pixel grows with every value carried from the vertices to the pixels. The
// point-lit program adds the position and normal per pixel for the point lights, which need
// them (a torch's pool of light on a wall lies between the wall's corners); only objects that a
// point light reaches are drawn with it.
class SceneProgram {
  public:
    // The frame's lighting, shared by both programs.
    struct Lighting {
        const float* viewProjection;
        Vector3 cameraPosition;
        Vector3 sunDirection;
        Color sunColor;
        Color ambient;
        Color fogColor;
        float fogStart;
        float fogEnd;
        bool fog;
    };

    // Empty on success, else the compiler's or linker's message.
    std::string Build(bool pointLit);
    // Makes the program current and gives it the frame's values.
    void Use(const Lighting& lighting, const PointLightSelection& pointLights) const;
    // Makes the program current without changing its values.
    void Bind() const { glUseProgram(program_.id()); }
    bool pointLit() const { return pointLit_; }

  private:
    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint cameraPosition_ = -1;
    GLint sunDirection_ = -1;
    GLint sunColor_ = -1;
    GLint ambient_ = -1;
    GLint fogColor_ = -1;
    GLint fog_ = -1;
    GLint pointPosition_ = -1;
    GLint pointColor_ = -1;
    bool pointLit_ = false;
};

}  // namespace orvo
