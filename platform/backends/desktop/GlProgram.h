#pragma once

#include <string>

#include "platform/backends/desktop/GlApi.h"

namespace orvo {

// A linked vertex + fragment shader program; compile errors are returned, not thrown.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Empty on success, else the compiler's or linker's message.
    std::string Build(const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace orvo
