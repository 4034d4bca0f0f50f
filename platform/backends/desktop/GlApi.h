#pragma once

#ifdef __EMSCRIPTEN__
// In a browser: WebGL 2, which is OpenGL ES 3.0.
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points, straight from Mesa's libGL (the GL_GLEXT_PROTOTYPES route), so
// no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace orvo {

// Every shader is written once in the common part of GLSL 3.30 and GLSL ES 3.00; this first line
// (and, for ES, the precisions it requires) makes it one or the other.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
inline constexpr const char* kImGuiGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
inline constexpr const char* kImGuiGlslVersion = "#version 330";
#endif

}  // namespace orvo
