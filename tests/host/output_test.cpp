/*
 * Checks the text the host prints: stamped event lines, log details, whole-line output and the
 * node tree. The tree tests build small scenes and compare the complete listing. Both end by
 * draining the release pool, which lets go of the autoreleased nodes.
 */
#include "host/output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace host {
namespace {

TEST(Output, StampsGameTimeToThreeDecimals) {
  EXPECT_EQ(stampedLine(0, "scene", "HostDemo"), "[t=0.000] scene HostDemo");
  EXPECT_EQ(stampedLine(0.5000001, "music", "play \"a.mp3\" loop=1"),
            "[t=0.500] music play \"a.mp3\" loop=1");
  // 1/60 is 0.01666..., so the third decimal is rounded, not cut off.
  EXPECT_EQ(stampedLine(1.0 / 60, "effect", "stop id=3"), "[t=0.017] effect stop id=3");
  // Negative zero must print without its sign.
  EXPECT_EQ(stampedLine(-0.0, "error", "x"), "[t=0.000] error x");
  // Empty details leave no blank at the end of the line.
  EXPECT_EQ(stampedLine(12.3456, "music", ""), "[t=12.346] music");
}

TEST(Output, LogLinesKeepOneLineAndMarkTheLevel) {
  using engine::LogLevel;
  EXPECT_EQ(logDetails(LogLevel::kDebug, "tap at (1.0,2.0)"), "tap at (1.0,2.0)");
  EXPECT_EQ(logDetails(LogLevel::kInfo, "loaded\n"), "loaded");
  EXPECT_EQ(logDetails(LogLevel::kWarning, "missing a.png"), "W: missing a.png");
  // The inner line break becomes one blank, and the trailing "\r\n" is dropped.
  EXPECT_EQ(logDetails(LogLevel::kError, "bad file\nline 2\r\n"), "E: bad file line 2");
}

TEST(Output, PrinterWritesWholeLines) {
  std::ostringstream out;
  Printer printer(out);
  printer.line("a = int:1");
  printer.line("b = string:x y");
  EXPECT_EQ(out.str(), "a = int:1\nb = string:x y\n");
}

// Declared in an unnamed namespace inside host, so the listing must cut the qualified type name
// down to "ProbeLayer".
class ProbeLayer : public engine::Layer {
 public:
  static ProbeLayer* create() { return engine::createAutoreleased<ProbeLayer>(); }
};

// A small tree with every field that differs from its default somewhere; returns its listing.
std::string listSampleTree() {
  engine::RefPtr<engine::Node> root = engine::Node::create();
  ProbeLayer* layer = ProbeLayer::create();
  root->addChild(layer, -2);
  engine::Node* hand = engine::Node::create();
  hand->setTag(7);
  hand->setName("hand");
  // 10.26 is listed as 10.3, and -0.01 rounds to 0.0 without a minus sign.
  hand->setPosition(10.26f, -0.01f);
  hand->setScale(0.5f, 2);
  hand->setVisible(false);
  hand->setOpacity(128);
  layer->addChild(hand, 3);
  engine::Node* plain = engine::Node::create();
  plain->setScale(1, 0.8f);
  layer->addChild(plain);
  EXPECT_EQ(className(*layer), "ProbeLayer");
  return nodeTree(*root);
}

TEST(Output, TreeShowsEachNodeIndentedByDepth) {
  // The director's services live for the process; make them before counting.
  engine::Director::getInstance();
  const std::size_t liveBefore = engine::Ref::liveCount();
  // The hand with z=3 precedes the plain node with z=0, so siblings are not sorted by ascending z.
  EXPECT_EQ(listSampleTree(),
            "Node pos=(0.0,0.0) z=0\n"
            "  ProbeLayer pos=(0.0,0.0) z=-2\n"
            "    Node tag=7 name=hand pos=(10.3,0.0) z=3 scale=(0.5,2) hidden opacity=128\n"
            "    Node pos=(0.0,0.0) z=0 scale=(1,0.8)\n");
  // The pool still holds the autoreleased nodes, so it must be emptied before they are counted.
  engine::releasepool::drain();
  EXPECT_EQ(engine::Ref::liveCount(), liveBefore);
}

// A rotated node shows its angle; a sprite the file its texture came from (the placeholder
// of a missing picture keeps the name), quoted when it holds a blank.
TEST(Output, TreeShowsRotationAndTheSpritesPicture) {
  engine::Node* root = engine::Node::create();
  root->setRotation(-12.5f);
  engine::Sprite* nail = engine::Sprite::create("Hand/nail one.png");
  ASSERT_NE(nail, nullptr);
  nail->setRotation(30);
  root->addChild(nail);
  root->addChild(engine::Sprite::create("Hand/hand.png"));
  EXPECT_EQ(nodeTree(*root),
            "Node pos=(0.0,0.0) z=0 rotation=-12.5\n"
            "  Sprite pos=(0.0,0.0) z=0 rotation=30 picture=\"Hand/nail one.png\"\n"
            "  Sprite pos=(0.0,0.0) z=0 picture=Hand/hand.png\n");
  engine::releasepool::drain();
  // The cache is one shared instance; dropping it keeps these pictures from carrying over into
  // later tests.
  engine::TextureCache::destroyInstance();
}

}  // namespace
}  // namespace host
