#pragma once
// The process's one GL ES 2 context. This is the only place that talks to EGL; an Android
// build replaces gl_context.cpp and keeps this interface. Everything draws into framebuffer
// objects, so the context needs no window surface.
#include <GLES2/gl2.h>

namespace engine::gl {

// Creates the context on first use and makes it current on the calling thread (the GL
// thread). False, with an error logged once, when no context can be had.
bool ensureContext();

// The largest texture side the context takes; GL ES 2's guaranteed minimum, 64, when no
// context can be had.
int maxTextureSize();

// Checks glGetError and logs what it finds under `where`; true when there was no error.
bool checkError(const char* where);

}  // namespace engine::gl
