// What the held panel tool does to the nails and the dry-skin spots on each move.
#include <algorithm>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/manicure/ManiCureShared.h"

using namespace engine;

namespace {

constexpr const char* kCottonBud = "ManiCure_cotton_bud.mp3";
constexpr const char* kFiler = "ManiCure_nail_filer.mp3";
constexpr const char* kCreamApply = "ManiCure_cream_apply.mp3";
constexpr const char* kCutterSound = "ManiCure_Nail_Cutter.mp3";
constexpr const char* kCutterClosed = "ManiCure_naiCutter_Used_2.png";
constexpr const char* kCutterOpen = "ManiCure_naiCutter_Used_1.png";

// Reach is tested strictly on the distance between node positions, so a nail exactly 85 away is
// not worked.
constexpr float kRemoverReach = 85;
constexpr float kEraserReach = 70;
// From 255 a fading picture is at 10 after 35 moves, still above kDoneBelow, and at 3 after the
// 36th, which finishes the nail.
constexpr int kOpacityStep = 7;
// A filed nail's clean picture comes back more slowly under the remover.
constexpr int kFiledStep = 5;
// At or below this the last step finishes the nail.
constexpr int kDoneBelow = 9;
// A spot growing from scale 0 is at 0.77 after 11 moves and passes kCreamDone on the 12th, at
// 0.84, when it jumps to 1.
constexpr double kCreamStep = 0.07;
constexpr double kCreamDone = 0.8;
// Serves the distance log in strokeCream alone; contact there is decided by boxes.
constexpr Vec2 kThirdSpot{290, 486};
constexpr Vec2 kTipAway{2000, 2000};
constexpr int kBurstZ = 1000;
constexpr int kClippedBurstZ = 100;

// Used out of the usual order a step would leave 0..255; it stops at the end instead of
// wrapping (a wrap would turn a shiny nail from 255 to 4).
void stepOpacity(Node* node, int delta) {
  node->setOpacity(static_cast<uint8_t>(std::clamp(node->getOpacity() + delta, 0, 255)));
}

// Takes any array length, since the cream has one hint per spot and the other tools one per nail.
// The scale is left alone because strokeCutter reads it.
template <std::size_t N>
void stopHints(const std::array<Sprite*, N>& hints) {
  for (Sprite* hint : hints) {
    hint->setVisible(false);
    hint->stopAllActions();
  }
}

}  // namespace

void ManiCure::fun_NailPaintRemover(int tool) {
  switch (tool) {
    case kRemover: strokeRemover(); break;
    case kCream: strokeCream(); break;
    case kEraser: strokeEraser(); break;
    case kCutter: strokeCutter(); break;
    default: break;
  }
}

// Every nail in reach takes one step per call, so a single move can work several. While the polish
// fades, the picture beneath fades in: the yellow nail, or the clean one if strokeEraser has
// already filed it. Polish at opacity 0 marks a nail as done and keeps it from being counted
// twice.
void ManiCure::strokeRemover() {
  for (int i = 0; i < kNails; ++i) {
    Sprite* pink = pinkNails[i];
    float distance = removerTool->getPosition().distance(pink->getPosition());
    log("distance=%f", removerTool->getPosition().distance(pinkNails[0]->getPosition()));
    if (!(distance < kRemoverReach) || pink->getOpacity() == 0) continue;
    stopHints(removerHints);
    // Has to come before the burst sound and the praise: when it plays, it first stops all effects
    // and would cut them off.
    manicure::guardSound(pink, 1.15f, kCottonBud);
    stepOpacity(pink, -kOpacityStep);
    if (nailFiled[i])
      stepOpacity(beforeCutNails[i], kFiledStep);
    else
      stepOpacity(yellowNails[i], kOpacityStep);
    if (pink->getOpacity() > kDoneBelow) continue;
    pink->setOpacity(0);
    (nailFiled[i] ? beforeCutNails[i] : yellowNails[i])->setOpacity(255);
    manicure::burstOn(yellowNails[i], kBurstZ);
    ++nailsCleaned;
    manicure::playOnce(manicure::kBurstSound);
    removerHints[i]->setScale(0);
    fun_AppricialSound();
    if (nailsCleaned == kNails) finishTool(kRemover);
  }
}

// A nail whose yellow picture is at opacity 0 is passed over, whether it is already filed or not
// yet uncovered. Setting nailFiled tells strokeRemover which picture to bring back.
void ManiCure::strokeEraser() {
  for (int i = 0; i < kNails; ++i) {
    Sprite* clean = beforeCutNails[i];
    Sprite* yellow = yellowNails[i];
    float distance = eraserTool->getPosition().distance(clean->getPosition());
    log("%f ", eraserTool->getPosition().distance(beforeCutNails[0]->getPosition()));
    if (!(distance < kEraserReach) || yellow->getOpacity() == 0) continue;
    stopHints(eraserHints);
    manicure::guardSound(clean, 0.9f, kFiler);
    stepOpacity(yellow, -kOpacityStep);
    stepOpacity(clean, kOpacityStep);
    if (yellow->getOpacity() > kDoneBelow) continue;
    nailFiled[i] = true;
    yellow->setOpacity(0);
    clean->setOpacity(255);
    ++nailsFiled;
    fun_AppricialSound();
    // strokeCutter hides the clean nail, and a burst attached to a hidden node is not drawn, so a
    // clipped nail gets it on its final picture.
    manicure::burstOn(nailClipped[i] ? finalNails[i] : clean, kBurstZ);
    manicure::playOnce(manicure::kBurstSound);
    eraserHints[i]->setScale(0);
    if (nailsFiled == kNails) finishTool(kEraser);
  }
}

void ManiCure::strokeCream() {
  for (int j = 0; j < kSpots; ++j) {
    Sprite* spot = creamBlobs[j];
    log("distance=%f", creamTip->getPosition().distance(kThirdSpot));
    // At scale 0 a spot's box is the point where it stands; edges count.
    if (!creamTip->getBoundingBox().intersectsRect(spot->getBoundingBox()) || spot->getScaleX() == 1.0f)
      continue;
    stopHints(creamHints);
    manicure::guardSound(spot, 0.52f, kCreamApply);
    double scale = static_cast<double>(spot->getScaleX()) + kCreamStep;
    spot->setScale(static_cast<float>(scale));
    if (scale < kCreamDone) continue;
    spot->setScale(1);
    manicure::burstOn(spot, kBurstZ);
    ++creamSpotsDone;
    manicure::playOnce(manicure::kBurstSound);
    creamHints[j]->setScale(0);
    fun_AppricialSound();
    if (creamSpotsDone == kSpots) {
      // The wait runs on spot 0, and so does its shrinking in soakIn; runFinaleTest looks at that
      // spot to decide whether to hold the finale back.
      creamBlobs[0]->runAction(
          Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { soakIn(); })));
      finishTool(kCream);
    }
  }
}

void ManiCure::soakIn() {
  drySkin->runAction(FadeTo::create(1.0f, 0));
  for (Sprite* spot : creamBlobs) spot->runAction(ScaleTo::create(1.0f, 0));
}

// One contact clips a nail outright, without gradual steps. A hint at scale 1 stands for a nail
// still to be clipped; clipping sets it to 0.
void ManiCure::strokeCutter() {
  for (int j = 0; j < kNails; ++j) {
    Sprite* tip = nailTips[j];
    if (!cutterTip->getBoundingBox().intersectsRect(tip->getBoundingBox()) ||
        cutterHints[j]->getScaleX() != 1.0f)
      continue;
    cutterTool->runAction(Sequence::create(
        CallFunc::create([this] { cutterTool->setTexture(kCutterClosed); }), DelayTime::create(0.1f),
        CallFunc::create([this] { cutterTool->setTexture(kCutterOpen); })));
    // Comes before the tip starts to fly: guardSound stays silent on a node with running actions,
    // so a moving tip would get no clipping sound.
    manicure::guardSound(tip, 0.35f, kCutterSound);
    stopHints(cutterHints);
    // The clipped tip flies off the screen.
    tip->runAction(MoveTo::create(1.0f, kTipAway));
    tip->setVisible(true);
    finalNails[j]->setVisible(true);
    beforeCutNails[j]->setVisible(false);
    manicure::burstOn(finalNails[j], kClippedBurstZ);
    ++nailsCut;
    manicure::playOnce(manicure::kBurstSound);
    nailClipped[j] = true;
    cutterHints[j]->setScale(0);
    fun_AppricialSound();
  }
  if (nailsCut == kNails) finishTool(kCutter);
}
