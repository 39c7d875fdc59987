#include "host/host.h"

#include "host/bridge_methods.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/game_clock.h"
#include "engine/gl_view.h"
#include "engine/jni_helper.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"
#include "engine/transition.h"
#include "host/fingers.h"
#include "host/frame_stats.h"
#include "host/host_demo.h"
#include "host/java_methods.h"
#include "host/output.h"
#include "host/pictures.h"
#include "host/scene_factories.h"
#include "host/script.h"

// Weak, as the engine's library-load hook refers to it: absent until the game's shell is
// linked in.
extern "C" void engine_app_init(JNIEnv* env) __attribute__((weak));

namespace host {
namespace {

constexpr const char* kViewName = "game-host";
constexpr engine::Size kDesignSize{768, 1024};
// As the Java side starts an activity: the selection's own fade.
constexpr float kOpenFade = 0.1f;
constexpr int kSingleFinger = 0;

// One run of a script against the running game.
class Session {
 public:
  Session(const Options& options, std::ostream& out) : options_(options), printer_(out) {}

  ~Session() {
    engine::removeTraceSink(traceSink_);
    engine::setLogSink(nullptr);
  }

  void installSinks() {
    traceSink_ = engine::addTraceSink(
        [this](std::string_view kind, std::string_view details) { printer_.event(kind, details); });
    engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view message) {
      printer_.event("log", logDetails(level, message));
    });
  }

  // False when the game refused to start.
  bool launch() {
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
    const int most = std::min({limits_.maxTextureSize, limits_.maxViewportWidth,
                               limits_.maxViewportHeight});
    if (options_.width > most || options_.height > most) {
      reportError("--size " + std::to_string(options_.width) + "x" +
                  std::to_string(options_.height) + " is beyond the GL limit of " +
                  std::to_string(most) + " pixels a side");
      return false;
    }

    if (&engine_app_init) engine_app_init(nullptr);

    view_ = engine::GLView::createWithFrameSize(
        kViewName, {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    fingers_.emplace(*view_);
    director->setOpenGLView(view_.get());
    director->setSceneDrawingEnabled(true);
    if (options_.stats) {
      stats_.emplace();
      director->setFramePhaseObserver([this, director](engine::FramePhase phase) {
        stats_->onPhase(phase, director->getRunningScene(), engine::gameclock::now());
      });
    }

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

  // As on the device, the first frame puts the first scene on screen before any input can
  // come.
  void showFirstFrame() { frame(Host::kFrameStep); }

  void play(std::istream& script) {
    std::string text;
    for (int lineNumber = 1; std::getline(script, text); ++lineNumber) {
      ParsedLine parsed = parseLine(text);
      if (!parsed.error.empty()) {
        reportError(lineNumber, parsed.error);
        continue;
      }
      if (!parsed.command) continue;
      if (parsed.command->kind == CommandKind::kQuit) break;
      execute(lineNumber, *parsed.command);
    }
  }

  void reportError(const std::string& message) {
    ++errors_;
    printer_.event("error", message);
  }
  void reportError(int lineNumber, const std::string& message) {
    reportError(std::to_string(lineNumber) + ": " + message);
  }
  int errors() const { return errors_; }

  void printStats() {
    if (!stats_) return;
    engine::Director::getInstance()->setFramePhaseObserver({});
    for (const std::string& line : stats_->lines()) printer_.line(line);
  }

 private:
  void execute(int lineNumber, const Command& c) {
    switch (c.kind) {
      case CommandKind::kWait: advance(c.seconds); break;
      case CommandKind::kFrames:
        for (int i = 0; i < c.frames; ++i) frame(Host::kFrameStep);
        break;
      case CommandKind::kTap:
        if (!singleFingerFree(lineNumber, "tap")) break;
        fingers_->down(kSingleFinger, c.from);
        frame(Host::kFrameStep);
        fingers_->up(kSingleFinger, c.from);
        frame(Host::kFrameStep);
        break;
      case CommandKind::kDrag:
        if (!singleFingerFree(lineNumber, "drag")) break;
        fingers_->down(kSingleFinger, c.from);
        frame(Host::kFrameStep);
        segment(c.from, c.to, c.seconds);
        fingers_->up(kSingleFinger, c.to);
        frame(Host::kFrameStep);
        break;
      case CommandKind::kPath:
      case CommandKind::kHold: path(lineNumber, c); break;
      case CommandKind::kLift: lift(lineNumber); break;
      case CommandKind::kDown:
        if (fingers_->isDown(c.finger)) {
          return reportError(lineNumber, "down: finger " + std::to_string(c.finger) + " is already down");
        }
        fingers_->down(c.finger, c.from);
        break;
      case CommandKind::kMove:
      case CommandKind::kUp: {
        const bool up = c.kind == CommandKind::kUp;
        if (!fingers_->isDown(c.finger)) {
          return reportError(lineNumber, std::string(up ? "up" : "move") + ": finger " +
                                             std::to_string(c.finger) + " is not down");
        }
        up ? fingers_->up(c.finger, c.from) : fingers_->move(c.finger, c.from);
        break;
      }
      case CommandKind::kBack:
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

  bool singleFingerFree(int lineNumber, const char* command) {
    if (!fingers_->isDown(kSingleFinger)) return true;
    reportError(lineNumber, std::string(command) + ": finger 0 is down (lift it first)");
    return false;
  }

  // One move a frame for `seconds` (at least one move), the last one on `to`.
  void segment(engine::Vec2 from, engine::Vec2 to, double seconds) {
    const long long moves = std::max(1LL, std::llround(seconds * 60));
    for (long long i = 1; i <= moves; ++i) {
      float f = static_cast<float>(i) / static_cast<float>(moves);
      fingers_->move(kSingleFinger, i == moves ? to : from + (to - from) * f);
      frame(Host::kFrameStep);
    }
  }

  // A held finger goes on from where it is; otherwise the first point is where it goes down
  // (and a frame runs). `path` lifts it at the end, `hold` keeps it down.
  void path(int lineNumber, const Command& c) {
    std::optional<engine::Vec2> at = fingers_->position(kSingleFinger);
    std::size_t next = 0;
    if (!at) {
      if (c.kind == CommandKind::kPath && c.points.size() < 2) {
        return reportError(lineNumber, "path: give at least two points when no finger is held");
      }
      at = c.points.front();
      fingers_->down(kSingleFinger, *at);
      frame(Host::kFrameStep);
      next = 1;
    }
    for (; next < c.points.size(); ++next) {
      segment(*at, c.points[next], c.seconds);
      at = c.points[next];
    }
    if (c.kind == CommandKind::kPath) {
      fingers_->up(kSingleFinger, *at);
      frame(Host::kFrameStep);
    }
  }

  void lift(int lineNumber) {
    std::optional<engine::Vec2> at = fingers_->position(kSingleFinger);
    if (!at) return reportError(lineNumber, "lift: no finger is held");
    fingers_->up(kSingleFinger, *at);
    frame(Host::kFrameStep);
  }

  // In the background the GL thread sleeps: no frame runs and no game time passes.
  void frame(float dt) {
    if (background_) return;
    fingers_->flush();
    engine::Director::getInstance()->mainLoop(dt);
  }

  // Whole frames, then one shorter frame for what is left.
  void advance(double seconds) {
    constexpr double kFrame = 1.0 / 60;
    constexpr double kSlack = 1e-6;
    auto whole = static_cast<long long>(std::floor(seconds / kFrame + kSlack));
    for (long long i = 0; i < whole; ++i) frame(Host::kFrameStep);
    double rest = seconds - static_cast<double>(whole) * kFrame;
    if (rest > kSlack) frame(static_cast<float>(rest));
  }

  void enterBackground(int lineNumber) {
    if (background_) return reportError(lineNumber, "pause: already in the background");
    if (auto* app = engine::Application::getInstance()) {
      app->applicationDidEnterBackground();
    } else {
      engine::Director::getInstance()->pause();
    }
    background_ = true;
  }

  void enterForeground(int lineNumber) {
    if (!background_) return reportError(lineNumber, "resume: not in the background");
    background_ = false;
    if (auto* app = engine::Application::getInstance()) {
      app->applicationWillEnterForeground();
    } else {
      engine::Director::getInstance()->resume();
    }
  }

  void callJava(int lineNumber, const Command& c) {
    std::string problem = checkJavaArguments(c.name, c.args);
    if (!problem.empty()) return reportError(lineNumber, problem);
    const JavaMethod* method = findJavaMethod(c.name);
    if (!method) return reportError(lineNumber, "unknown java method " + c.name);
    // A copy: the method may register others while it runs.
    JavaMethod body = *method;
    body(c.args);
  }

  void set(int lineNumber, const Command& c) {
    auto* store = engine::SettingsStore::getInstance();
    switch (c.value.getType()) {
      case engine::Value::Type::kBool: store->setBoolForKey(c.name, c.value.asBool()); break;
      case engine::Value::Type::kInt: store->setIntegerForKey(c.name, c.value.asInt()); break;
      case engine::Value::Type::kFloat: store->setFloatForKey(c.name, c.value.asFloat()); break;
      case engine::Value::Type::kDouble: store->setDoubleForKey(c.name, c.value.asDouble()); break;
      default: store->setStringForKey(c.name, c.value.asString()); break;
    }
    if (!store->flush()) reportError(lineNumber, "set: the settings could not be saved");
  }

  void tree(int lineNumber) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return reportError(lineNumber, "tree: no scene is running");
    std::string text = nodeTree(*scene);
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      printer_.line(std::string_view(text).substr(start, end - start));
    }
  }

  void shot(int lineNumber, const std::string& file) {
    std::filesystem::path path(file);
    if (path.is_relative() && !options_.shotsDir.empty()) path = options_.shotsDir / path;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    if (!renderer || !renderer->saveWindowToFile(path.string())) {
      reportError(lineNumber, "shot: could not write " + path.string());
    }
  }

  void open(int lineNumber, const std::string& className) {
    SceneFactory factory = findSceneFactory(className);
    if (!factory) {
      std::string known;
      for (const std::string& name : sceneFactoryNames()) known += (known.empty() ? "" : ", ") + name;
      return reportError(lineNumber, "open: no scene class \"" + className + "\" (known: " +
                                         (known.empty() ? "none" : known) + ")");
    }
    engine::Scene* scene = factory();
    if (!scene) return reportError(lineNumber, "open: " + className + " gave no scene");
    engine::Director::getInstance()->replaceScene(engine::TransitionRoundFade::create(kOpenFade, scene));
  }

  const Options& options_;
  Printer printer_;
  int traceSink_ = 0;
  int errors_ = 0;
  bool background_ = false;
  engine::RefPtr<engine::GLView> view_;
  std::optional<Fingers> fingers_;
  std::optional<FrameStats> stats_;
  engine::GLLimits limits_;
};

}  // namespace

Host::Host(Options options) : options_(std::move(options)) {
  registerBridgeMethods();
  registerGameScenes();
}

int Host::run(std::istream& script, std::ostream& out) {
  engine::Director::reset();
  engine::gameclock::reset();
  int errors = 0;
  {
    Session session(options_, out);
    session.installSinks();
    if (session.launch()) {
      session.showFirstFrame();
      session.play(script);
      session.printStats();
    }
    errors = session.errors();
  }
  // Once the sinks are gone: what the scenes do as they end is not part of the run.
  engine::Director::reset();
  return errors ? 1 : 0;
}

}  // namespace host
