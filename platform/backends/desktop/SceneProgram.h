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
// triangle and per pixel grows with every value carried from the vertices to the pixels. Point
// lights come in three ways: gathered once per object into one light for objects small beside
// their reach (a crowd), per vertex for meshes whose vertices lie close (a floor's grid), and in
// the pixel-lit program per pixel, carrying position and normal there, for meshes with large
// faces (a wall, where a torch's pool of light lies between the corners).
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
    std::string Build(bool pixelLit);
    // Makes the program current and gives it the frame's values.
    void Use(const Lighting& lighting, const PointLightSelection& pointLights) const;
    // Makes the program current without changing its values.
    void Bind() const { glUseProgram(program_.id()); }
    bool pixelLit() const { return pixelLit_; }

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
    bool pixelLit_ = false;
};

}  // namespace orvo
