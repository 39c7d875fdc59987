/*
 * Creates one OpenGL ES 2 context through EGL without any surface and makes it current on the
 * thread that asks. ensureContext is the entry point: it creates the context once under a mutex,
 * remembers a failed creation, and keeps a per-thread flag so that repeated calls cost almost
 * nothing. The other functions make GL calls and rely on that context.
 */
#include "gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <mutex>

#include "engine/log.h"

namespace engine::gl {
namespace {

struct Context {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  bool failed = false;
};

Context& theContext() {
  // Never destroyed: textures and programs may outlive every other static.
  static Context* c = new Context();
  return *c;
}

std::mutex gMutex;
// Per thread, because a context is current for a thread and not for the whole process.
thread_local bool tCurrent = false;

// Matches whole words only. When looking for "EGL_KHR_foo" in "EGL_KHR_foo_bar EGL_KHR_foo", the
// first hit is followed by '_' and rejected, and the search goes on to the second. A null list,
// which EGL returns on failure, contains nothing.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
    bool startOk = p == list || p[-1] == ' ';
    bool endOk = p[n] == ' ' || p[n] == '\0';
    if (startOk && endOk) return true;
  }
  return false;
}

EGLDisplay openDisplay() {
  // Client extensions are asked for without a display, since they decide how the display is
  // opened.
  const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (hasExtension(clientExts, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                        nullptr);
      if (d != EGL_NO_DISPLAY) return d;
    }
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Fills `c` only when every step has succeeded, so a context in it is complete.
bool create(Context& c) {
  EGLDisplay display = openDisplay();
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    logError("GL: no EGL display (error 0x%x)", eglGetError());
    return false;
  }
  const char* exts = eglQueryString(display, EGL_EXTENSIONS);
  if (!hasExtension(exts, "EGL_KHR_surfaceless_context")) {
    logError("GL: the EGL display cannot make a context current without a surface");
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    logError("GL: OpenGL ES is not available (error 0x%x)", eglGetError());
    return false;
  }
  // No surface is ever made, so any surface type will do.
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                  EGL_SURFACE_TYPE,    0,
                                  EGL_RED_SIZE,        8,
                                  EGL_GREEN_SIZE,      8,
                                  EGL_BLUE_SIZE,       8,
                                  EGL_ALPHA_SIZE,      8,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
    // With this extension a context can be created without a config, so finding none is not yet a
    // failure.
    if (hasExtension(exts, "EGL_KHR_no_config_context")) {
      config = EGL_NO_CONFIG_KHR;
    } else {
      logError("GL: no EGL config for OpenGL ES 2 (error 0x%x)", eglGetError());
      return false;
    }
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) {
    logError("GL: cannot create an OpenGL ES 2 context (error 0x%x)", eglGetError());
    return false;
  }
  c.display = display;
  c.context = context;
  return true;
}

}  // namespace

bool ensureContext() {
  if (tCurrent) return true;
  std::lock_guard lock(gMutex);
  Context& c = theContext();
  if (c.failed) return false;
  if (c.context == EGL_NO_CONTEXT && !create(c)) {
    // Creation is not attempted a second time; later calls return false without logging again.
    c.failed = true;
    return false;
  }
  // A failure here is not remembered, so the next call tries again. EGL lets a context be current
  // on only one thread at a time.
  if (!eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, c.context)) {
    logError("GL: cannot make the context current on this thread (error 0x%x)", eglGetError());
    return false;
  }
  tCurrent = true;
  return true;
}

int maxTextureSize() {
  // Stays 0 until a context has answered, so the fallback of 64 is never cached.
  static int size = 0;
  if (size == 0 && ensureContext()) {
    GLint value = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
    size = value;
  }
  return size > 0 ? size : 64;
}

bool checkError(const char* where) {
  GLenum e = glGetError();
  if (e == GL_NO_ERROR) return true;
  // GL may hold several error flags. Draining them keeps old errors from being blamed on the next
  // place that checks; only the first is logged.
  while (glGetError() != GL_NO_ERROR) {
  }
  logError("GL error 0x%x in %s", e, where);
  return false;
}

}  // namespace engine::gl
