#pragma once
// Compiles a vertex and fragment shader pair into a program, and sets up
// textures the way every pass samples them. Sources have no
// #version line: the desktop prefix adds GLSL 3.30 core, and the bodies keep
// to what GLSL ES 3.00 also accepts (explicit attribute locations, in/out,
// one fragment output, no implicit int/float conversions).
#include <string>

#include "engine/backend/gl/GlApi.h"

namespace engine {

// The program, or 0 after logging the compiler's message.
GLuint BuildProgram(const char* name, const std::string& vertexBody, const std::string& fragmentBody);

// Sets the bound 2D texture's filter (GL_LINEAR or GL_NEAREST, both ways) and
// clamps it at its edges.
void SetClampedSampling(GLint filter);

}  // namespace engine
