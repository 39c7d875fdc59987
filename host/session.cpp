/*
 * Runs a script against the engine: launch sets up the view and the first scene, play reads the
 * script line by line, and execute turns a command into engine calls. launch has to succeed before
 * frames or commands run, since it creates the view and the fingers they use. Frames go through
 * frame(), which does nothing between pause and resume. Script errors are printed and counted, and
 * the script goes on. open may leave a second step in pendingReach_, which a later frame carries
 * out.
 */
#include "host/session.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/game_clock.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"
#include "engine/transition.h"
#include "host/host.h"
#include "host/host_demo.h"
#include "host/java_methods.h"
#include "host/pictures.h"
#include "host/scene_factories.h"

// Weak, as the engine's library-load hook refers to it: absent until the game's shell is
// linked in.
extern "C" void engine_app_init(JNIEnv* env) __attribute__((weak));

namespace host {
namespace {

constexpr const char* kViewName = "game-host";
// Used only when there is no Application instance and launch shows the demo scene.
constexpr engine::Size kDesignSize{768, 1024};
// As the Java side starts an activity: the selection's own fade.
constexpr float kOpenFade = 0.1f;

}  // namespace

// The observer and both sinks capture this, so they are taken off before the members they use are
// destroyed.
Session::~Session() {
  if (stats_) engine::Director::getInstance()->setFramePhaseObserver({});
  engine::removeTraceSink(traceSink_);
  engine::setLogSink(nullptr);
}

void Session::installSinks() {
  traceSink_ = engine::addTraceSink(
      [this](std::string_view kind, std::string_view details) { printer_.event(kind, details); });
  engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view message) {
    printer_.event("log", logDetails(level, message));
  });
}

// Returns false once the reason has been reported. The paths are set before the settings store is
// dropped and before the game's start hook runs, so both work with the folders of this run.
bool Session::launch() {
  auto* director = engine::Director::getInstance();
  if (!options_.writablePath.empty()) {
    engine::FileUtils::getInstance()->setWritablePath(options_.writablePath);
  }
  if (!options_.resourcePaths.empty()) {
    engine::FileUtils::getInstance()->setSearchPaths(options_.resourcePaths);
  }
  // Loaded again from the writable folder now in force.
  engine::SettingsStore::destroyInstance();
  engine::TextureCache::getInstance()->loadPlaceholderSizes(HC_PLACEHOLDER_SIZES);
  if (options_.seed) engine::random::seed(*options_.seed);
  if (!options_.shotsDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.shotsDir, ec);
  }

  // A surface the GL context cannot hold would fail later with less to say.
  limits_ = engine::queryGLLimits();
  // The smallest of the three limits counts: with 16384, 8192 and 8192, a side of 10000 is
  // refused.
  const int most = std::min({limits_.maxTextureSize, limits_.maxViewportWidth,
                             limits_.maxViewportHeight});
  if (options_.width > most || options_.height > most) {
    reportError("--size " + std::to_string(options_.width) + "x" +
                std::to_string(options_.height) + " is beyond the GL limit of " +
                std::to_string(most) + " pixels a side");
    return false;
  }

  // The address of a weak function is null when nothing defines it, so the test must come before
  // the call.
  if (&engine_app_init) engine_app_init(nullptr);

  view_ = engine::GLView::createWithFrameSize(
      kViewName, {static_cast<float>(options_.width), static_cast<float>(options_.height)});
  // Built on the view, which therefore has to exist first.
  fingers_.emplace(*view_);
  director->setOpenGLView(view_.get());
  director->setSceneDrawingEnabled(true);
  if (options_.stats) {
    // Created before the observer is set, because the observer uses stats_ without testing it.
    stats_.emplace();
    director->setFramePhaseObserver([this, director](engine::FramePhase phase) {
      stats_->onPhase(phase, director->getRunningScene(), engine::gameclock::now());
    });
  }

  // With an Application instance the game starts itself, and a nonzero result of run() counts as a
  // failed launch. Without one the host sets the design size and runs its own demo scene.
  if (auto* app = engine::Application::getInstance()) {
    if (app->run() != 0) {
      reportError("the application did not finish launching");
      return false;
    }
    return true;
  }
  view_->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                 engine::ResolutionPolicy::kExactFit);
  director->runWithScene(HostDemo::createScene());
  return true;
}

void Session::showFirstFrame() { frame(Host::kFrameStep); }

void Session::play(std::istream& script) {
  std::string text;
  // The number also rises for blank, comment and faulty lines, so messages match the lines of the
  // script.
  for (int lineNumber = 1; std::getline(script, text); ++lineNumber) {
    ParsedLine parsed = parseLine(text);
    if (!parsed.error.empty()) {
      reportError(lineNumber, parsed.error);
      continue;
    }
    if (!parsed.command) continue;
    // Lines after quit are not parsed, so mistakes in them are neither printed nor counted.
    if (parsed.command->kind == CommandKind::kQuit) break;
    execute(lineNumber, *parsed.command);
  }
}

void Session::reportError(const std::string& message) {
  ++errors_;
  printer_.event("error", message);
}

void Session::reportError(int lineNumber, const std::string& message) {
  reportError(std::to_string(lineNumber) + ": " + message);
}

void Session::printStats() {
  if (!stats_) return;
  // Detached first, so that no later frame phase reaches stats_ through the observer.
  engine::Director::getInstance()->setFramePhaseObserver({});
  if (stats_->empty()) return;
  for (const std::string& line : stats_->lines()) printer_.line(line);
}

void Session::execute(int lineNumber, const Command& c) {
  switch (c.kind) {
    case CommandKind::kWait: advance(c.seconds); break;
    case CommandKind::kFrames:
      for (int i = 0; i < c.frames; ++i) frame(Host::kFrameStep);
      break;
    case CommandKind::kTap:
    case CommandKind::kDrag:
    case CommandKind::kPath:
    case CommandKind::kHold:
    case CommandKind::kLift:
    case CommandKind::kDown:
    case CommandKind::kMove:
    case CommandKind::kUp: touchCommand(lineNumber, c); break;
    case CommandKind::kBack:
      // Press and release are each followed by a frame, so the game runs once with the key down
      // before the release is sent.
      view_->handleKeyEvent(engine::KeyCode::kBack, true);
      frame(Host::kFrameStep);
      view_->handleKeyEvent(engine::KeyCode::kBack, false);
      frame(Host::kFrameStep);
      break;
    case CommandKind::kPause: enterBackground(lineNumber); break;
    case CommandKind::kResume: enterForeground(lineNumber); break;
    case CommandKind::kJava: callJava(lineNumber, c); break;
    case CommandKind::kSet: set(lineNumber, c); break;
    case CommandKind::kSettings:
      for (const auto& e : engine::SettingsStore::getInstance()->entries()) {
        printer_.line(e.key + " = " + e.type + ":" + e.value);
      }
      break;
    case CommandKind::kTree: tree(lineNumber); break;
    case CommandKind::kStats: stats(lineNumber); break;
    case CommandKind::kShot: shot(lineNumber, c.name); break;
    case CommandKind::kOpen: open(lineNumber, c.name); break;
    case CommandKind::kPicture: {
      std::string problem = writePicture(c, limits_.maxTextureSize);
      if (!problem.empty()) reportError(lineNumber, problem);
      break;
    }
    case CommandKind::kQuit: break;
  }
}

void Session::frame(float dt) {
  // In the background no frame runs: "wait 5" returns at once, and a pending reach stays pending
  // until after resume.
  if (background_) return;
  // The order matters: the fingers are flushed ahead of the main loop, and the pending reach is
  // tried after it, when the loop may just have made the opened scene the running one.
  fingers_->flush();
  engine::Director::getInstance()->mainLoop(dt);
  reachWhenRunning();
}

void Session::advance(double seconds) {
  constexpr double kFrame = 1.0 / 60;
  constexpr double kSlack = 1e-6;
  // The slack absorbs rounding: a quotient of 5.9999999 counts as 6 frames, not as 5 and a sliver.
  auto whole = static_cast<long long>(std::floor(seconds / kFrame + kSlack));
  for (long long i = 0; i < whole; ++i) frame(Host::kFrameStep);
  double rest = seconds - static_cast<double>(whole) * kFrame;
  // The remainder gets one short frame: 0.02 s is one whole frame and about 0.0033 s more. When
  // the slack rounded up, the rest is slightly negative and adds nothing.
  if (rest > kSlack) frame(static_cast<float>(rest));
}

void Session::enterBackground(int lineNumber) {
  // A second pause is an error, so the application is not told twice in a row that it went to the
  // background.
  if (background_) return reportError(lineNumber, "pause: already in the background");
  if (auto* app = engine::Application::getInstance()) {
    app->applicationDidEnterBackground();
  } else {
    engine::Director::getInstance()->pause();
  }
  background_ = true;
}

void Session::enterForeground(int lineNumber) {
  if (!background_) return reportError(lineNumber, "resume: not in the background");
  background_ = false;
  if (auto* app = engine::Application::getInstance()) {
    app->applicationWillEnterForeground();
  } else {
    engine::Director::getInstance()->resume();
  }
}

void Session::callJava(int lineNumber, const Command& c) {
  // An empty string means there is nothing to object to; otherwise the text is the error and the
  // method is not run.
  std::string problem = checkJavaArguments(c.name, c.args);
  if (!problem.empty()) return reportError(lineNumber, problem);
  const JavaMethod* method = findJavaMethod(c.name);
  if (!method) return reportError(lineNumber, "unknown java method " + c.name);
  // A copy: the method may register others while it runs.
  JavaMethod body = *method;
  body(c.args);
}

void Session::set(int lineNumber, const Command& c) {
  auto* store = engine::SettingsStore::getInstance();
  switch (c.value.getType()) {
    case engine::Value::Type::kBool: store->setBoolForKey(c.name, c.value.asBool()); break;
    case engine::Value::Type::kInt: store->setIntegerForKey(c.name, c.value.asInt()); break;
    case engine::Value::Type::kFloat: store->setFloatForKey(c.name, c.value.asFloat()); break;
    case engine::Value::Type::kDouble: store->setDoubleForKey(c.name, c.value.asDouble()); break;
    // parseLine makes only bool, int, float, double and string values, so a string is what is left
    // here.
    default: store->setStringForKey(c.name, c.value.asString()); break;
  }
  // Saved at once, command by command. A failed save is reported, but the value set above is not
  // taken back.
  if (!store->flush()) reportError(lineNumber, "set: the settings could not be saved");
}

void Session::tree(int lineNumber) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The lines below are printed without a time stamp, unlike this error, which goes out as an
  // event.
  if (!scene) return reportError(lineNumber, "tree: no scene is running");
  std::string text = nodeTree(*scene);
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    printer_.line(std::string_view(text).substr(start, end - start));
  }
}

void Session::shot(int lineNumber, const std::string& file) {
  std::filesystem::path path(file);
  // With a shots folder "out", "a/b.png" goes to out/a/b.png. An absolute path is used as it is,
  // and without the option a relative one starts from the working directory.
  if (path.is_relative() && !options_.shotsDir.empty()) path = options_.shotsDir / path;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
  // No frame is run for the shot. A folder that could not be made above shows up here as a failed
  // write.
  if (!renderer || !renderer->saveWindowToFile(path.string())) {
    reportError(lineNumber, "shot: could not write " + path.string());
  }
}

void Session::open(int lineNumber, const std::string& className) {
  // A step still waiting for an earlier open is dropped with it.
  pendingReach_.reset();
  SceneReach reach = findSceneReach(className);
  // For a class reached from another, the other's factory is used: if B is reached from A, "open
  // B" first shows A. This goes one step only; if A is itself reached from a third class, it has
  // no factory and the open fails.
  SceneFactory factory = findSceneFactory(reach.from.empty() ? className : reach.from);
  if (!factory) {
    std::string known;
    for (const std::string& name : sceneFactoryNames()) known += (known.empty() ? "" : ", ") + name;
    return reportError(lineNumber, "open: no scene class \"" + className + "\" (known: " +
                                       (known.empty() ? "none" : known) + ")");
  }
  engine::Scene* scene = factory();
  if (!scene) return reportError(lineNumber, "open: " + className + " gave no scene");
  engine::Director::getInstance()->replaceScene(engine::TransitionRoundFade::create(kOpenFade, scene));
  // The reference keeps the scene alive while it is awaited, so its address cannot pass to a new
  // scene and be taken for this one.
  if (reach.reach) pendingReach_ = PendingReach{engine::RefPtr<engine::Scene>(scene), reach.reach};
}

void Session::reachWhenRunning() {
  if (!pendingReach_) return;
  // Tried after each frame until the running scene is the opened scene itself.
  if (engine::Director::getInstance()->getRunningScene() != pendingReach_->scene.get()) return;
  // Moved out and cleared before the call, so the step runs once even if it leads to another frame
  // or sets a new pending step.
  std::function<void()> reach = std::move(pendingReach_->reach);
  pendingReach_.reset();
  reach();
}

void Session::stats(int lineNumber) {
  if (!stats_) return reportError(lineNumber, "stats: the host runs without --stats");
  for (const std::string& line : stats_->lines()) printer_.line(line);
  // Starts afresh, so the next report covers only what came after this one; printStats does not
  // reset.
  stats_->reset();
}

}  // namespace host
