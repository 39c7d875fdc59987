#pragma once
// The fish spa on a launched game (so its way back to the selection works), and small helpers
// for fingers and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/fishspa/HandFish_CreamBoard.h"
#include "scenes/fishspa/hand_fish.h"

namespace fishspatest {

class FishSpaTest : public appsupport::AppTest {
 protected:
  FishSpaTest() {
    installHand();
    launch();
  }

  // The scene entered without a transition; traces start afresh.
  hand_fish* enterFishSpa() {
    world.clearTraces();
    enter(hand_fish::scene());
    return runningLayer<hand_fish>();
  }

  // The point of `node`'s box centre in the window, wherever the node stands.
  engine::Vec2 glCentre(engine::Node* node) const {
    engine::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
  }
  engine::Vec2 gl(engine::Node* space, engine::Vec2 p) const { return space->convertToWorldSpace(p); }

  void down(engine::Vec2 glPoint) {
    world.touchDown(0, glPoint);
    world.frames(1);
  }
  void move(engine::Vec2 glPoint) {
    world.touchMove(0, glPoint);
    world.frames(1);
  }
  void up(engine::Vec2 glPoint) {
    world.touchUp(0, glPoint);
    world.frames(1);
  }
  // Down on `from`, one move to `to`, up there.
  void drag(engine::Vec2 from, engine::Vec2 to) {
    down(from);
    move(to);
    up(to);
  }

  // The scene with its opening lines over and the voice guard free.
  hand_fish* enterQuietFishSpa() {
    hand_fish* scene = enterFishSpa();
    world.advance(5.1);
    return scene;
  }
  // A point of the fish spa's layer space in the window.
  engine::Vec2 onLayer(hand_fish* scene, engine::Vec2 p) const { return scene->convertToWorldSpace(p); }

  // Effects started from index `from` of the history on.
  std::vector<std::string> effectsSince(std::size_t from) const {
    std::vector<std::string> files = effectFiles();
    return {files.begin() + static_cast<long>(std::min(from, files.size())), files.end()};
  }
  engine::EffectInfo::State effectState(unsigned id) const { return audio()->getEffect(id)->state; }
  std::size_t effectMark() const { return audio()->allEffects().size(); }
  bool playing(const std::string& file) const {
    for (const auto& e : audio()->playingEffects())
      if (e.file == file) return true;
    return false;
  }
  long countSince(std::size_t from, const std::string& file) const {
    long n = 0;
    for (const auto& f : effectsSince(from)) n += f == file;
    return n;
  }
};

}  // namespace fishspatest
