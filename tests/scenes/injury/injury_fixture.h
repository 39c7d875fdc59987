#pragma once
// The injured-hand scene entered after a real launch (pictures at the sizes of the placeholder
// table, which the fresh services load). Points are given in the scene layer's own
// (unsqueezed) space and reach the scene through the view, as a finger would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "engine/random.h"
#include "scenes/injury/Hand_Injured.h"

namespace injurysupport {

class InjuryTest : public appsupport::AppTest {
 protected:
  // `draws` are the random draws the scene takes first (the opening voice's, ...).
  Hand_Injured* enterInjury(std::vector<uint32_t> draws = {}) {
    installHand();
    launch();
    world.clearTraces();
    if (!draws.empty()) engine::random::script(draws);
    enter(Hand_Injured::scene());
    scene = runningLayer<Hand_Injured>();
    return scene;
  }

  engine::Vec2 gl(engine::Vec2 p) const { return scene->convertToWorldSpace(p); }
  // `finger` is the platform's pointer id; a second one reaches the scene only with
  // multi-touch on.
  void down(engine::Vec2 p, int finger = 0) {
    world.touchDown(finger, gl(p));
    world.frames(1);
  }
  void move(engine::Vec2 p, int finger = 0) {
    world.touchMove(finger, gl(p));
    world.frames(1);
  }
  void up(engine::Vec2 p, int finger = 0) {
    world.touchUp(finger, gl(p));
    world.frames(1);
  }
  void tap(engine::Vec2 p) {
    down(p);
    up(p);
  }
  // The centre of a node's box, in the scene layer's space.
  engine::Vec2 centreOf(engine::Node* node) const {
    engine::Rect box = node->getBoundingBox();
    engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    return scene->convertToNodeSpace(world);
  }
  void tapOn(engine::Node* node) { tap(centreOf(node)); }

  long playedSince(std::size_t from, const std::string& file) const {
    auto all = effectFiles();
    long n = 0;
    for (std::size_t i = from; i < all.size(); ++i) n += all[i] == file;
    return n;
  }
  engine::EffectInfo::State effectState(unsigned id) const { return audio()->getEffect(id)->state; }
  std::size_t effectMark() const { return effectFiles().size(); }
  bool sounding(const std::string& file) const {
    for (const auto& e : audio()->playingEffects())
      if (e.file == file) return true;
    return false;
  }

  // Every treatment but the one a test plays, marked finished in the scene's own state, its
  // pad icon dimmed as the treatments leave it.
  void finishAllBut(int treatment) {
    for (int n = 1; n <= 5; ++n)
      if (n != treatment) scene->toolIcons[n]->setOpacity(100);
    if (treatment != 1) scene->xrayDone = true;
    if (treatment != 2) scene->arrowsRemoved = 4;
    if (treatment != 3)
      for (int k = 1; k <= 3; ++k) scene->bandsPlaced[k] = 1;
    if (treatment != 4)
      for (int k = 1; k <= 4; ++k) scene->boils[k]->setVisible(false);
    if (treatment != 5) scene->germsKilled = 5;
  }

  Hand_Injured* scene = nullptr;
};

}  // namespace injurysupport
