#pragma once

#include <string>

namespace tv::window {

// A linked GLSL ES 3.00 program from a vertex and a fragment source.
class GlProgram {
public:
    // An empty program (id 0), with the compiler's log in `error`, when either source does not build.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned int id() const { return id_; }
    int uniform(const char* name) const;

private:
    unsigned int id_ = 0;
};

} // namespace tv::window
