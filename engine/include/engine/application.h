#pragma once
// The game's application object answers the platform's life-cycle calls. There is one; its
// constructor makes it the current application.
#include <string>

#include "engine/gl_view.h"

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  // The default asks for the standard attributes (GLView::setGLContextAttrs).
  virtual void initGLContextAttrs();
  // Called once the GL surface exists; false ends the app.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // What the platform does once the surface exists: context attributes, then the launch step.
  // 0 when the launch step succeeded, 1 when it returned false.
  int run();

  // Asks the platform to show a web page. Nothing opens on the desktop: the request is traced
  // as `url ADDRESS`. True when the request was passed on.
  virtual bool openURL(const std::string& url);
};

}  // namespace engine
