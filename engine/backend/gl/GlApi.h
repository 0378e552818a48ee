#pragma once
// The OpenGL entry points of the desktop renderer, straight from the system's
// libGL (glvnd exports every core function, so no loader is needed). Only
// calls that OpenGL ES 3.0 also has are used, so the browser build can take
// these files with its own header.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
