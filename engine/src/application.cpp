#include "engine/application.h"

#include "engine/log.h"

namespace engine {
namespace {
Application* gCurrent = nullptr;
}  // namespace

Application::Application() {
  if (gCurrent) logWarning("Application: a second application replaces the first");
  gCurrent = this;
}

Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::getInstance() { return gCurrent; }

void Application::initGLContextAttrs() { GLView::setGLContextAttrs(GLContextAttrs{}); }

int Application::run() {
  initGLContextAttrs();
  return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
