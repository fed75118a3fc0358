#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace render {

// A linked shader program of GLSL ES 1.00 sources, its attributes bound to the locations 0, 1,
// ... in the order given (no vertex array objects in OpenGL ES 2).
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource,
              const std::vector<std::string>& attributes, engine::Log& log);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace render
