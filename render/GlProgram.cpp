/*
 * Compiles a vertex and a fragment shader and links them into one program, logging the driver's
 * message when a step fails. A failure leaves the program at 0, which is what the validity check
 * looks at. Construction and destruction both call OpenGL, so the context must be current for
 * each.
 */
#include "render/GlProgram.h"

#include "engine/core/Log.h"

namespace render {

namespace {

// Gives back 0 on failure, with the failed shader already deleted; otherwise the caller owns the
// shader.
GLuint compile(GLenum kind, const char* source, engine::Log& log) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        log.error("RENDER", std::string("shader does not compile: ") + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource,
                     const std::vector<std::string>& attributes, engine::Log& log) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, log);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    // Both shaders are compiled before this test, so errors in both reach the log at once.
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        for (std::size_t i = 0; i < attributes.size(); ++i)
            glBindAttribLocation(program_, static_cast<GLuint>(i), attributes[i].c_str());
        // Attribute locations take effect only at linking, so they have to be bound before this
        // call.
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char message[1024] = {};
            glGetProgramInfoLog(program_, sizeof message, nullptr, message);
            log.error("RENDER", std::string("shader program does not link: ") + message);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // The program keeps what it needs; the shaders go once it is linked.
    glDeleteShader(vertex);
    // Deleting 0 does nothing, so this also holds after a failed compile.
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

}  // namespace render
