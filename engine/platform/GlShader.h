// A compiled and linked OpenGL shader program with its uniform locations looked up once.
#pragma once

#include <string>

namespace engine {

class GlShader {
public:
    GlShader() = default;
    // Compiles and links; throws std::runtime_error with the driver's log on failure.
    GlShader(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlShader();
    GlShader(GlShader&& o) noexcept;
    GlShader& operator=(GlShader&& o) noexcept;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    unsigned id() const { return program_; }
    void use() const;
    int uniform(const char* name) const;  // -1 when the program has no such uniform

private:
    unsigned program_ = 0;
};

}  // namespace engine
