#include "engine/ref.h"

#include <gtest/gtest.h>

#include "engine/node.h"

namespace engine {
namespace {

TEST(WeakPtr, ReadsTheObjectWhileItLivesAndNullAfter) {
  Node* parent = Node::create();
  parent->retain();
  releasepool::drain();
  WeakPtr<Node> link(parent);
  WeakPtr<Node> copy = link;
  const unsigned count = parent->getReferenceCount();
  EXPECT_EQ(count, 1u);  // not counted
  EXPECT_EQ(link.get(), parent);
  EXPECT_EQ(copy.get(), parent);
  parent->release();
  EXPECT_EQ(link.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);

  // A new object at the same address is not the old one.
  Node* next = Node::create();
  EXPECT_EQ(link.get(), nullptr);
  EXPECT_EQ(WeakPtr<Node>(next).get(), next);
  releasepool::drain();

  WeakPtr<Node> empty;
  EXPECT_EQ(empty.get(), nullptr);
  WeakPtr<Node> dropped(Node::create());
  dropped.reset();
  EXPECT_EQ(dropped.get(), nullptr);
  releasepool::drain();
}

}  // namespace
}  // namespace engine
