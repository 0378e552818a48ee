/*
 * Each stage is compiled from a shared prefix plus its body, then the pair is linked into a
 * program that the caller owns and deletes. A failure in either step is logged under the given
 * name, its GL objects are released and 0 comes back. A GL context must be current for all of it.
 */
#include "engine/backend/gl/Shader.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Precision lines are ignored by desktop GLSL and required by GLSL ES.
#ifdef __EMSCRIPTEN__
constexpr const char* DESKTOP_PREFIX = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* DESKTOP_PREFIX = "#version 330 core\nprecision highp float;\n";
#endif

GLuint Compile(const char* name, GLenum stage, const std::string& body) {
    const std::string source = std::string(DESKTOP_PREFIX) + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing null, so 0 or 1 means no message; one zeroed char still makes
    // a valid empty string.
    std::vector<char> message(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    Log(std::string("renderer: shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + message.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint BuildProgram(const char* name, const std::string& vertexBody, const std::string& fragmentBody) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexBody);
    // Both stages compile before either is tested, so one run logs the errors of both.
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> message(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, message.data());
    Log(std::string("renderer: program ") + name + ": " + message.data());
    glDeleteProgram(program);
    return 0;
}

// Neither filter reads mipmaps, so a texture with just level 0 is complete; GL's default minifying
// filter would need the whole chain.
void SetClampedSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
