/*
 * Turns times, log messages and nodes into text and writes finished lines to the output.
 * Printer::event stamps its text with the game clock and passes it to Printer::line, the one place
 * that locks and writes. nodeTree walks the nodes depth first, parents before children, and
 * describeNode gives each one line, adding most properties only when they differ from the usual
 * value so that the tree stays short.
 */
#include "host/output.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/game_clock.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace host {
namespace {

std::string format(const char* fmt, double a, double b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// -0.0 would print as "-0.0".
double noNegativeZero(double v) { return v + 0.0; }

// To one decimal, halves away from zero, never "-0.0".
double oneDecimal(double v) { return noNegativeZero(std::round(v * 10) / 10); }

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Drops every qualifier ("engine::", "(anonymous namespace)::"), template arguments included.
std::string stripNamespaces(std::string name) {
  static constexpr std::string_view kAnonymous = "(anonymous namespace)";
  // The spaces and brackets in this qualifier are not name characters, so the loop below could not
  // remove it. As a plain word it can: host::(anonymous namespace)::DemoBox becomes
  // host::anon::DemoBox and then DemoBox.
  for (std::size_t at; (at = name.find(kAnonymous)) != std::string::npos;) {
    name.replace(at, kAnonymous.size(), "anon");
  }
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // At each "::" the name just copied is taken back, stopping at the first character that cannot
    // be part of a name. So ns::Box<ns::Item> becomes Box<Item>.
    if (name.compare(i, 2, "::") == 0) {
      while (!out.empty() && isNameChar(out.back())) out.pop_back();
      ++i;
      continue;
    }
    out += name[i];
  }
  return out;
}

// The file a sprite's or particle system's texture was loaded from; empty for others and for
// textures made in memory.
std::string pictureName(const engine::Node& node) {
  const engine::Texture2D* texture = nullptr;
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) texture = sprite->getTexture();
  if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
    texture = particles->getTexture();
  }
  return texture ? texture->getPath() : std::string();
}

void appendTree(const engine::Node& node, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += describeNode(node);
  out += '\n';
  for (const engine::Node* child : node.getChildren()) appendTree(*child, depth + 1, out);
}

}  // namespace

std::string stampedLine(double seconds, std::string_view kind, std::string_view details) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[t=%.3f] ", noNegativeZero(seconds));
  std::string line = stamp;
  line += kind;
  if (!details.empty()) {
    line += ' ';
    line += details;
  }
  return line;
}

std::string logDetails(engine::LogLevel level, std::string_view message) {
  // Line ends at the back are cut first, or they would turn into trailing spaces below. "a\nb\n"
  // becomes "a b", so one message stays one line.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
    message.remove_suffix(1);
  }
  std::string out;
  if (level == engine::LogLevel::kWarning) out = "W: ";
  if (level == engine::LogLevel::kError) out = "E: ";
  for (char c : message) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

std::string className(const engine::Node& node) {
  // Node has virtual methods, so typeid gives the object's actual class and not Node.
  const char* mangled = typeid(node).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // With a null buffer the demangler allocates the result with malloc and leaves it to the caller
  // to free; the text has been copied by now. On failure the pointer is null, which free ignores.
  std::free(demangled);
  return stripNamespaces(name);
}

std::string describeNode(const engine::Node& node) {
  std::string out = className(node);
  if (node.getTag() != engine::Node::kInvalidTag) out += " tag=" + std::to_string(node.getTag());
  if (!node.getName().empty()) out += " name=" + node.getName();
  const engine::Vec2& pos = node.getPosition();
  // Rounded before printing because printf rounds the exact tie 0.25 to 0.2, while oneDecimal
  // gives 0.3. A position of -0.04 prints as 0.0.
  out += format(" pos=(%.1f,%.1f)", oneDecimal(pos.x), oneDecimal(pos.y));
  out += " z=" + std::to_string(node.getLocalZOrder());
  if (node.getScaleX() != 1.0f || node.getScaleY() != 1.0f) {
    out += format(" scale=(%g,%g)", node.getScaleX(), node.getScaleY());
  }
  // This format has one conversion; the extra 0 only fills the helper's second parameter and is
  // ignored.
  if (node.getRotation() != 0.0f) out += format(" rotation=%g", node.getRotation(), 0);
  const std::string picture = pictureName(node);
  if (!picture.empty()) {
    // Quoted when it contains a space, so the path still reads as one field.
    out += picture.find(' ') == std::string::npos ? " picture=" + picture
                                                 : " picture=\"" + picture + "\"";
  }
  if (!node.isVisible()) out += " hidden";
  if (node.getOpacity() != 255) out += " opacity=" + std::to_string(node.getOpacity());
  return out;
}

std::string nodeTree(const engine::Node& root) {
  std::string out;
  appendTree(root, 0, out);
  return out;
}

void Printer::line(std::string_view text) {
  // Held for the text, the line end and the flush, so lines from different threads do not mix.
  std::lock_guard lock(mutex_);
  out_ << text << '\n';
  out_.flush();
}

void Printer::event(std::string_view kind, std::string_view details) {
  line(stampedLine(engine::gameclock::now(), kind, details));
}

}  // namespace host
