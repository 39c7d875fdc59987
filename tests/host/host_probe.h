/*
 * Gives the host tests a small game to drive and a way to read back what happened. ProbeApp
 * launches a scene with a ProbeLayer, which turns touches and keys into trace lines; the host
 * stamps those lines with game time and writes them to its output. play() runs a script through a
 * Host and keeps that output in a Transcript, whose two filters separate stamped lines from plain
 * ones. The fixtures register the Java methods that scripts call and, where a test needs it, keep
 * a ProbeApp alive for the length of the test.
 */
#pragma once
// A small game of the host tests' own: a layer that traces every touch and key reaching it,
// an application that shows it, and a run of a script that keeps what the host printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/trace.h"
#include "host/host.h"
#include "host/java_methods.h"

namespace host {

// One decimal hides float noise from scaling between surface and design size, so tests can compare
// whole lines. Text beyond the buffer is cut, not overrun.
inline std::string point(engine::Vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f,%.1f)", p.x, p.y);
  return buf;
}

// The game's stand-in: a layer that traces every touch and key that reaches it.
class ProbeLayer : public engine::Layer {
 public:
  static ProbeLayer* create() { return engine::createAutoreleased<ProbeLayer>(); }
  bool init() override {
    if (!Layer::init()) return false;
    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    // Builds one handler for each phase. The inner lambda keeps only the pointer to the phase
    // name, which is fine for string literals because they live as long as the program.
    auto report = [](const char* phase) {
      return [phase](const std::vector<engine::Touch*>& list, engine::Event*) {
        for (engine::Touch* t : list) {
          engine::trace("touch", std::string(phase) + " " + std::to_string(t->getID()) + " " +
                                     point(t->getLocation()));
        }
      };
    };
    touches->onTouchesBegan = report("began");
    // Kept in a variable because the handler below calls it first: a move event gives one "touch
    // moved" line for each finger and then a single "moves" line.
    auto moved = report("moved");
    // Also one line an event: every finger it holds, each with where it was before.
    touches->onTouchesMoved = [moved](const std::vector<engine::Touch*>& list, engine::Event* e) {
      moved(list, e);
      std::string details;
      for (engine::Touch* t : list) {
        details += (details.empty() ? "" : " ") + std::to_string(t->getID()) + " " +
                   point(t->getPreviousLocation()) + "->" + point(t->getLocation());
      }
      engine::trace("moves", details);
    };
    touches->onTouchesEnded = report("ended");
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode k, engine::Event*) {
      engine::trace("key", "pressed " + std::to_string(static_cast<int>(k)));
    };
    keys->onKeyReleased = [](engine::KeyCode k, engine::Event*) {
      engine::trace("key", "released " + std::to_string(static_cast<int>(k)));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // A node whose properties all differ from the defaults, so the "tree" command has something to
    // print for each of them. HostTest's tree test relies on these exact values, for example 10.26
    // shown as 10.3.
    engine::Node* hand = engine::Node::create();
    hand->setTag(7);
    hand->setName("hand");
    hand->setPosition(10.26f, 20);
    hand->setScale(0.5f, 2);
    hand->setVisible(false);
    hand->setOpacity(128);
    addChild(hand, 3);
    return true;
  }
};

class ProbeApp : public engine::Application {
 public:
  // A test clears this before play() to see how the host handles a game that refuses to start.
  // gtest builds a new fixture for each test, so it begins as true again.
  bool launches = true;
  bool applicationDidFinishLaunching() override {
    if (!launches) return false;
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // Scripts and expected lines use this 768 x 1024 space, whatever the size of the surface.
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
    // Needed by the scripts that put down a second finger.
    view->setMultipleTouchEnabled(true);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(ProbeLayer::create());
    director->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { engine::trace("app", "background"); }
  void applicationWillEnterForeground() override { engine::trace("app", "foreground"); }
};

struct Transcript {
  // Stays -1 until a run has set it, so an unused transcript does not look like a success.
  int status = -1;
  std::string output;
  // The output lines of the given kinds, in order.
  std::vector<std::string> linesOf(std::initializer_list<std::string_view> kinds) const {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      // The first space ends the time stamp; the kind is the word after it.
      std::size_t space = line.find(' ');
      if (!line.starts_with("[t=") || space == std::string::npos) continue;
      std::string_view rest = std::string_view(line).substr(space + 1);
      for (std::string_view kind : kinds) {
        // The kind must be a whole word: "mark" finds "mark" and "mark start" but would not find
        // "marker".
        if (rest.starts_with(kind) && (rest.size() == kind.size() || rest[kind.size()] == ' ')) {
          found.push_back(line);
        }
      }
    }
    return found;
  }
  // Lines without a time stamp (tree and settings output).
  std::vector<std::string> plainLines() const {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      // A message that broke over two output lines would leave its second half here without a
      // stamp.
      if (!line.starts_with("[t=")) found.push_back(line);
    }
    return found;
  }
};

inline Transcript play(const std::string& script, Options options = {}) {
  std::istringstream in(script);
  std::ostringstream out;
  Transcript run;
  // The Host is a temporary, destroyed at the end of this statement, so the output is read only
  // after its shutdown has finished too.
  run.status = Host(std::move(options)).run(in, out);
  run.output = out.str();
  return run;
}

// Java methods that trace, so their time and arguments show in the output.
class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    registerJavaMethod("mark", [](const std::vector<std::string>& args) {
      std::string details;
      // The bar shows where one argument ends and the next begins: a quoted "after errors" stays
      // one piece, while two words would give "after|errors".
      for (const auto& a : args) details += (details.empty() ? "" : "|") + a;
      engine::trace("mark", details);
    });
    registerJavaMethod("warn", [](const std::vector<std::string>& args) {
      engine::logWarning("careful with %s", args.at(0).c_str());
      // The line break is deliberate: it lets a test see that the host prints a message on one
      // line.
      engine::log("plain\nsecond line");
    });
  }
  void TearDown() override {
    // The registry outlives the fixture, so a method left behind would be visible to the tests
    // that follow.
    unregisterJavaMethod("mark");
    unregisterJavaMethod("warn");
  }
};

class HostWithAppTest : public HostTest {
 protected:
  // As a member it exists from before SetUp until after TearDown, so the host finds an application
  // during the run. Plain HostTest has none, which is what makes the host play its demo.
  ProbeApp app_;
};

}  // namespace host
