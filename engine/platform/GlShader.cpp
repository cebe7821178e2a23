/*
 * Builds one linked OpenGL program from a vertex and a fragment source and owns its handle. The
 * constructor compiles both stages, links them and drops the stage objects; a failing step deletes
 * what exists before it throws. Moving leaves 0 behind, so two objects never delete the same
 * program.
 */
#include "engine/platform/GlShader.h"

#include <GL/glew.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
GLuint compile(const char* name, GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader ") + name + ": " + log);
    }
    return s;
}
}  // namespace

GlShader::GlShader(const char* name, const char* vs, const char* fs) {
    const GLuint v = compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = 0;
    // The vertex stage is a bare handle, so without this catch a throw from the second compile
    // would leak it.
    try {
        f = compile(name, GL_FRAGMENT_SHADER, fs);
    } catch (...) {
        glDeleteShader(v);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // The destructor does not run when the constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(program_);
        program_ = 0;
        throw std::runtime_error(std::string("shader ") + name + ": " + log);
    }
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

GlShader::GlShader(GlShader&& o) noexcept : program_(std::exchange(o.program_, 0)) {}
GlShader& GlShader::operator=(GlShader&& o) noexcept {
    if (this != &o) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(o.program_, 0);
    }
    return *this;
}

void GlShader::use() const { glUseProgram(program_); }
int GlShader::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
