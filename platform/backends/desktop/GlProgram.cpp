/*
 * Turns a vertex and a fragment source into one linked program and hands back failures as text. An
 * error in one stage skips the steps after it, and the stage shaders are released on success and
 * failure alike. An OpenGL context has to be current throughout.
 */
#include "platform/backends/desktop/GlProgram.h"

#include <vector>

namespace orvo {

namespace {

std::string Compile(GLenum type, const char* source, GLuint& out) {
    out = glCreateShader(type);
    // GLSL wants the version line first, so the header leads. Null lengths mean both strings end
    // at their terminator.
    const char* parts[] = {kGlslHeader, source};
    glShaderSource(out, 2, parts, nullptr);
    glCompileShader(out);
    GLint ok = 0;
    glGetShaderiv(out, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint length = 0;
    glGetShaderiv(out, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(out, length, nullptr, log.data());
    return std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
           log.data();
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

std::string GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = 0, fs = 0;
    std::string error = Compile(GL_VERTEX_SHADER, vertexSource, vs);
    if (error.empty()) error = Compile(GL_FRAGMENT_SHADER, fragmentSource, fs);
    if (error.empty()) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            error = std::string("link: ") + log;
        }
    }
    // Attached shaders live on until their program goes. After a failed vertex stage fs is still
    // 0.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return error;
}

}  // namespace orvo
