/*
 * Builds the window-sized root nodes: both types size themselves from the director in the
 * constructor and again in init(), and create() returns an autoreleased node, or null when init()
 * fails.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {
namespace {
// Window-sized, origin at the window's origin, scaled and turned about the window's centre.
void makeWindowSized(Node& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  node.setContentSize(Director::getInstance()->getWinSize());
}
}  // namespace

Scene::Scene() { makeWindowSized(*this); }

Scene* Scene::create() {
  Scene* scene = new Scene();
  if (scene->init()) {
    scene->autorelease();
    return scene;
  }
  // A node whose init() failed was not autoreleased, so it is deleted directly here.
  delete scene;
  return nullptr;
}

bool Scene::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

Layer::Layer() { makeWindowSized(*this); }

Layer* Layer::create() {
  Layer* layer = new Layer();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool Layer::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
