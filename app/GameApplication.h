#pragma once
// The one application object: GL context attributes, the launch step, and the app going to
// and returning from the background.
#include "engine/application.h"

class GameApplication : public engine::Application {
 public:
  GameApplication();
  ~GameApplication() override;

  // Launch settings, skeleton-cache flag reset, globals, 60 fps, 768 x 1024 exact fit, splash.
  bool applicationDidFinishLaunching() override;
  // Director paused, effects paused, both volumes 0 (the music is only silenced).
  void applicationDidEnterBackground() override;
  // Director and effects resumed; each volume back to 1.0 only where its switch is on.
  void applicationWillEnterForeground() override;
  // RGBA 8888, depth 24, stencil 8, no multisampling.
  void initGLContextAttrs() override;
};
