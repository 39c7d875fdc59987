/*
 * Registers the most recently constructed application for global lookup, and starts it by setting
 * the GL context attributes before the launch callback, whose result becomes the exit code.
 */
#include "engine/application.h"

#include "engine/log.h"
#include "engine/trace.h"

namespace engine {
namespace {
Application* gCurrent = nullptr;
}  // namespace

Application::Application() {
  if (gCurrent) logWarning("Application: a second application replaces the first");
  gCurrent = this;
}

Application::~Application() {
  // An older application that dies after being replaced must not clear its successor's
  // registration.
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::getInstance() { return gCurrent; }

void Application::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

bool Application::openURL(const std::string& url) {
  trace("url", url);
  return true;
}

int Application::run() {
  initGLContextAttrs();
  return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
