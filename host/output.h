#pragma once
// What the host prints. Every event is one line, `[t=SECONDS] KIND DETAILS`, stamped with
// game time to three decimals, and flushed at once so a reader sees it as it happens.
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace engine {
class Node;
}

namespace host {

// `[t=0.500] KIND DETAILS`; without details, `[t=0.500] KIND`.
std::string stampedLine(double seconds, std::string_view kind, std::string_view details);
// Log lines become `log MESSAGE`; warnings and errors `log W: MESSAGE` and `log E: MESSAGE`.
// The tag is dropped. Line breaks inside the message become blanks so it stays one line.
std::string logDetails(engine::LogLevel level, std::string_view message);

// The class name of a node without namespaces ("HostDemo", "Scene").
std::string className(const engine::Node& node);
// One node: class name, then tag, name, position, z, and scale, rotation, visibility and
// opacity when they differ from the defaults, and the picture a sprite or particle system
// shows (its texture's file name).
std::string describeNode(const engine::Node& node);
// The node and everything under it, one line each, two blanks of indent per depth, in the
// order the children are held.
std::string nodeTree(const engine::Node& root);

// Writes whole lines to a stream; safe from several threads.
class Printer {
 public:
  explicit Printer(std::ostream& out) : out_(out) {}
  // As it is.
  void line(std::string_view text);
  // Stamped with the current game time.
  void event(std::string_view kind, std::string_view details);

 private:
  std::mutex mutex_;
  std::ostream& out_;
};

}  // namespace host
