// The cream board's drops into the bowl, the stirring and the timeline to the ready marker.
#include "engine/actions_instant.h"
#include "engine/action_manager.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/sprite.h"
#include "scenes/fishspa/CreamBoardLayout.h"
#include "scenes/fishspa/HandFish_CreamBoard.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace creamboard;

namespace {

// The timings below hang together: stirring, spoon, cap and jar run as separate actions from one
// start, so changing one delay means checking the others against it.
constexpr const char* kDropSound = "OBJECT DROP.mp3";
constexpr const char* kStirSound = "STIR.mp3";
constexpr const char* kCapOpenSound = "BOTTLE OPEN.mp3";
constexpr const char* kCapCloseSound = "BOTTLE CLOSE.mp3";
constexpr Color3B kRed{255, 51, 51};
constexpr Color3B kMint{51, 255, 153};
constexpr float kBurstDelay = 1.5f;
// The last visible step, the cap's return, ends at 7.0 + 0.5 + 4.0 + 0.5 = 12 s, so the marker
// comes two seconds after it.
constexpr float kReadyTime = 14.0f;
constexpr float kSpoonBehindJarTime = 5.3f;
constexpr int kSpoonOverJarZ = 100;

}  // namespace

// k is the 1-based step in the recipe, while recipe[k - 1] is the ingredient's own number, which
// indexes card, ingredient and both textures. With recipe[1] == 3, a call with k = 2 marks state 1
// and drops ingredient 3.
void HandFish_CreamBoard::dropIngredient(int k) {
  const int r = recipe[k - 1];
  const float s = DesignScale();
  ingredientState[k - 1] = 2;
  particles->ResetParticle(false, bowlCream->getPosition(), kBurstDelay);
  card[r]->setOpacity(150);
  Sprite* item = ingredient[r];
  // One below the bowl's front, so the front edge covers the item as it falls in.
  item->setLocalZOrder(bowlFront->getLocalZOrder() - 1);
  item->stopAllActions();
  AudioEngine::getInstance()->playEffect(kDropSound);
  // The zero-time scale hides the item once it has landed; the two textures then stand in for it.
  item->runAction(Sequence::create(MoveTo::create(0.1f, bowlCream->getPosition() + Vec2(0, 10)),
                                   ScaleTo::create(0, 0)));
  const unsigned behindCream = bowlCream->getLocalZOrder() - 1;
  // Each texture appears at full size only after its delay, slides for a second and then goes
  // behind the cream, at 1.1 s for this one and 1.3 s for the next.
  textureA[r]->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0, s),
                                          MoveTo::create(1.0f, design(370, 320)),
                                          TlkZorderLocal::create(behindCream)));
  textureB[r]->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0, s),
                                          MoveTo::create(1.0f, design(415, 315)),
                                          TlkZorderLocal::create(behindCream)));
}

void HandFish_CreamBoard::startStirring() {
  // Two of the three possible first ingredients give red.
  const bool red = recipe[0] != 2;
  // The same two values are read by hand_fish::CreamViewComplete to tint the bottle, so the
  // numbers must agree there.
  creamSelect = red ? 1 : 2;
  const Color3B colour = red ? kRed : kMint;
  spoonCream->setColor(colour);
  bowlCream->setColor(colour);
  bowlCream->setOpacity(100);
  bowlCream->runAction(FadeTo::create(3.0f, 255));
  if (red) AudioEngine::getInstance()->playEffect(kStirSound);
  jarCream->setColor(colour);

  const int behindCream = bowlCream->getLocalZOrder() - 1;
  const Vec2 intoCream = bowlCream->getPosition() - Vec2(0, 5);
  // Covers the textures of the whole ingredient range, not just those in the recipe, and sets the
  // z-order at once rather than waiting for a drop's own delayed change.
  for (int n = 1; n <= kIngredients; ++n) {
    for (Sprite* texture : {textureA[n], textureB[n]}) {
      texture->setLocalZOrder(behindCream);
      texture->runAction(
          Spawn::create(ScaleTo::create(1.0f, 0), MoveTo::create(1.0f, intoCream)));
    }
  }
  pointingHand->setScale(0);
  spoonState = 3;
  spoon->setRotation(-15);
  for (int r : recipe)
    ingredient[r]->runAction(
        Spawn::create(ScaleTo::create(1.0f, 0), MoveTo::create(1.0f, intoCream)));

  spoon->setLocalZOrder(behindCream);
  // Must come before the runAction calls below, or it would remove them as well.
  spoon->stopAllActions();
  // A paused pulse would leave the spoon's new actions paused too.
  getActionManager()->resumeTarget(spoon);
  spoon->runAction(MoveTo::create(0.1f, bowlCream->getPosition() + Vec2(50, 70)));
  // Runs beside the short move above. One round adds up to (1, 0), so the spoon drifts a single
  // unit to the right per round, and five rounds of 0.8 s end at 4 s, before the lift at 5 s.
  spoon->runAction(Repeat::create(
      Sequence::create(MoveBy::create(0.3f, Vec2(1, -20)), MoveBy::create(0.2f, Vec2(5, 5)),
                       MoveBy::create(0.3f, Vec2(-5, 15))),
      5));
  // The touch point is read now, when stirring starts, not at 5 s when the move begins. The spoon
  // rests at the jar from 8 s to 11 s and is then placed home.
  spoon->runAction(Sequence::create(
      DelayTime::create(5.0f), MoveTo::create(1.0f, Vec2(touchPoint.x, touchPoint.y + 40)),
      RotateTo::create(1.0f, 0), MoveTo::create(1.0f, design(289, 390)), DelayTime::create(3.0f),
      Place::create(design(kSpoonHome))));

  spoonCream->runAction(Sequence::create(
      DelayTime::create(5.0f), ScaleTo::create(0, 1), FadeTo::create(0, 100),
      FadeTo::create(1.0f, 255), DelayTime::create(4.0f),
      MoveBy::create(0.5f, Vec2(getPositionX(), getPositionY() - 90)), DelayTime::create(0.5f),
      FadeTo::create(0.1f, 0)));
  // The cap is off from 7.5 s to 11.5 s, and the jar's cream below fades in from 10.5 s to 11 s,
  // inside that window.
  jarCap->runAction(Sequence::create(
      DelayTime::create(7.0f), MoveTo::create(0.5f, design(270, 150)),
      CallFunc::create([this] { capOPen(); }), DelayTime::create(4.0f),
      MoveTo::create(0.5f, design(kCapHome)), CallFunc::create([this] { capclose(); })));
  jarCream->runAction(Sequence::create(DelayTime::create(10.5f), FadeTo::create(0.5f, 255)));

  scheduleOnce([this](float) { ViewComplete(); }, kReadyTime, "ViewComplete");
  scheduleOnce([this](float) { spoonZorder(); }, kSpoonBehindJarTime, "spoonZorder");
}

// Runs at 5.3 s, just after the spoon has begun to leave the bowl. The spoon goes to 100 and the
// jar parts to 101, so it rises over the bowl yet dips behind the jar.
void HandFish_CreamBoard::spoonZorder() {
  spoon->setLocalZOrder(kSpoonOverJarZ);
  for (Sprite* part : {jarCream, jar, jarCap}) part->setLocalZOrder(spoon->getLocalZOrder() + 1);
}

// The tag is the board's only signal here that the cream is done: hand_fish::CreamViewComplete
// polls for it.
void HandFish_CreamBoard::ViewComplete() { jarCream->setTag(kReadyMarker); }

void HandFish_CreamBoard::capOPen() { AudioEngine::getInstance()->playEffect(kCapOpenSound); }

void HandFish_CreamBoard::capclose() { AudioEngine::getInstance()->playEffect(kCapCloseSound); }
