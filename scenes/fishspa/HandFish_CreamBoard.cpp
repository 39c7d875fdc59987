/*
 * Runs a drag-and-drop recipe: init builds the sprites, draws three ingredients and hooks up the
 * listeners, and the touch handlers do the rest through small state numbers. A touch-down marks an
 * item as held, moves carry it and test it against a small target in the bowl, and the touch end
 * sends home whatever is still held. allInTest links the two stages by making the spoon usable
 * once all three ingredients are in. Wrong ingredients can be dragged too, but have no drop test.
 */
#include "scenes/fishspa/HandFish_CreamBoard.h"

#include <cstdio>
#include <string>

#include "bridge/demoClass.h"
#include "engine/action_manager.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/fishspa/CreamBoardLayout.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"

using namespace engine;
using namespace creamboard;

HandFish_CreamBoard* Cream = nullptr;
int creamSelect = 0;

namespace {

constexpr const char* kScreenName = "Sorvalind : HandFish_CreamBoard";
constexpr const char* kWrongPickEven = "handFish_A AW THAT'S A WRONG PICK.mp3";
constexpr const char* kWrongPickOdd = "handFish_NO IT'S NOT THAT INGREDIENTS .mp3";
constexpr const char* kStirVoice = "handFish_STIR IT WELL WITH THE SPOON .mp3";
constexpr float kKeyBackDelay = 1.0f;
constexpr float kVoiceGuard = 2.0f;
constexpr int kPickedZ = 100;
constexpr int kIngredientZ = 2;
constexpr float kLift = 50;  // a carried item rides this far above the finger

void play(const char* file) { AudioEngine::getInstance()->playEffect(file); }

}  // namespace

// The board comes back autoreleased, so the caller must add it to a parent or retain it to keep
// it.
HandFish_CreamBoard* HandFish_CreamBoard::create() {
  auto* board = new HandFish_CreamBoard();
  if (board->init()) {
    board->autorelease();
    return board;
  }
  delete board;
  return nullptr;
}

Scene* HandFish_CreamBoard::scene() {
  // The lambda is written inside a member function because the constructor is protected.
  return sceneWithNewLayer([] { return new HandFish_CreamBoard(); });
}

bool HandFish_CreamBoard::init() {
  if (!Layer::init()) return false;
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_HideMoreButton();
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  setTouchON();
  buildLayout();
  // Needs the cards from buildLayout, which it makes visible.
  drawRecipe();

  keyListener = addBackKeyListener(
      this, [this] { onKeyReleased(KeyCode::kBack, nullptr); }, kKeyBackDelay);

  touchListener = EventListenerTouchOneByOne::create();
  // Touches also travel on to listeners below the board, even though onTouchesBegan claims them.
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  getEventDispatcher()->setEnabled(true);
  return true;
}

// Siblings of equal depth are drawn in the order they are added, so the order of these lines is
// part of the picture. The numbered arrays are filled from 1 and slot 0 stays null.
void HandFish_CreamBoard::buildLayout() {
  const float s = DesignScale();
  background = createSprite(this, kBackgroundPicture, design(384, 512), 0);
  particles = ParticleSetup::create();
  addChild(particles, kParticleZ);
  board = placed(this, kBoardPicture, design(384, 512), s, 1);
  board->setTag(1);
  plus[0] = placed(this, kPlusPicture, design(334, 828), 0.8f * s, 1);
  plus[1] = placed(this, kPlusPicture, design(436, 828), 0.8f * s, 1);
  cancelButton = placed(this, kCancelPicture, design(660, 850), s, 1);
  for (int n = 1; n <= kIngredients; ++n)
    ingredient[n] = placed(this, numbered(kIngredientPicture, n), design(kIngredientSpots[n - 1]), s,
                           kIngredientZ);
  for (int n = 1; n <= kIngredients; ++n) {
    // Card 5 uses picture 15 and place (5 - 1) / 3 = 1. Three cards share each place, so all start
    // hidden and drawRecipe shows one per place.
    card[n] = placed(this, numbered(kIngredientPicture, 10 + n), design(kCardSpots[(n - 1) / 3]),
                     0.6f * s, kIngredientZ);
    card[n]->setVisible(false);
  }
  jarShadow = placed(this, kJarShadowPicture, design(213, 272), s, 1);
  jarCream = placed(this, kJarCreamPicture, design(214, 260), s, 1);
  jarCream->setOpacity(0);
  jar = placed(this, kJarPicture, design(214, 263), s, 1);
  jarCap = placed(this, kJarCapPicture, design(kCapHome), s, 1);
  spoonShadow = placed(this, kSpoonShadowPicture, design(kSpoonHome), 0, 1);
  spoon = placed(this, kSpoonPicture, design(kSpoonHome), s, 1);
  // Tag 1 means the stirring voice has not had its turn; the first pick-up changes it to 2.
  spoon->setTag(1);
  spoonCream = Sprite::create(kSpoonCreamPicture);
  // Measured in the spoon's own space, because the cream is its child and travels with it.
  spoonCream->setPosition(design(29, 33));
  spoonCream->setScale(0);
  spoon->addChild(spoonCream, 1);
  bowlBack = placed(this, kBowlBackPicture, design(383, 293), s, 1);
  bowlCream = placed(this, kBowlCreamPicture, design(394, 288), s, kBowlCreamZ);
  bowlFront = placed(this, kBowlFrontPicture, design(384, 296), s, kBowlFrontZ);
  pointingHand = placed(this, kPointingHandPicture, design(398, 390), 0.5f * s, 1);
  pointingHand->setRotation(-140);
  pointingHand->setVisible(false);
  pointingHand->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.1f, 0.55f * s), ScaleTo::create(0.1f, 0.5f * s))));
  for (int n = 1; n <= kIngredients; ++n) {
    std::string texture = numbered(kTexturePicture, n);
    // Both copies start at scale 0 and lie between the bowl's cream and its front.
    textureA[n] = placed(this, texture, design(397, 412), 0, kBowlCreamZ + 1);
    textureB[n] = placed(this, texture, design(391, 454), 0, kBowlCreamZ + 1);
  }
}

void HandFish_CreamBoard::drawRecipe() {
  for (int k = 0; k < 3; ++k) {
    // Picks one ingredient from each group of three, so the recipe has no duplicates. For k = 1 a
    // remainder of 2 gives 2 + 1 + 3 = 6, from the group 4 to 6.
    recipe[k] = static_cast<int>(random::next32() % 3) + 1 + 3 * k;
    card[recipe[k]]->setVisible(true);
  }
}

void HandFish_CreamBoard::storeTouch(Touch* touch) { touchPoint = toLayerSpace(touch, this); }

// Marks the voice as taken for two seconds, after which funSoundOn frees it.
void HandFish_CreamBoard::setVoiceBusy() {
  voiceBusy = 1;
  scheduleOnce([this](float) { funSoundOn(); }, kVoiceGuard, "funSoundOn");
}

// Returns true on every path, since otherwise the moves and the end of this touch would not
// arrive. Recipe ingredients are tried first, then the spoon, then wrong ingredients.
bool HandFish_CreamBoard::onTouchesBegan(Touch* touch, Event*) {
  storeTouch(touch);
  for (int k = 0; k < 3; ++k) {
    Sprite* item = ingredient[recipe[k]];
    if (item->getBoundingBox().containsPoint(touchPoint) && ingredientState[k] == 0) {
      play(kTapButtonSound);
      ingredientState[k] = 1;
      // Remembered at pick-up so that onTouchesEnded can put the item back if it misses the bowl.
      ingredientHome[k] = item->getPosition();
      return true;
    }
  }
  if (spoon->getBoundingBox().containsPoint(touchPoint) && spoonState == 1) {
    play(kTapButtonSound);
    // Holds the spoon's pulse while it is carried; onTouchesEnded resumes it if the spoon was not
    // dropped.
    getActionManager()->pauseTarget(spoon);
    spoonState = 2;
    if (spoon->getTag() == 1) {
      spoon->setTag(2);
      if (!voiceBusy) {
        setVoiceBusy();
        play(kStirVoice);
      }
    }
  }
  // While another finger holds a recipe ingredient, no wrong one can be picked up.
  for (int state : ingredientState)
    if (state == 1) return true;
  for (int n = 1; n <= kIngredients; ++n) {
    // The flag set further down makes this skip the remaining items, so overlapping boxes still
    // give one pick.
    if (!ingredient[n]->getBoundingBox().containsPoint(touchPoint) || wrongItemDragged != 0) continue;
    if (n == recipe[0] || n == recipe[1] || n == recipe[2]) continue;
    play(kTapButtonSound);
    wrongItem = n;
    wrongItemHome = ingredient[n]->getPosition();
    wrongItemDragged = 1;
    // Unlike the other voices, a wrong pick always speaks.
    setVoiceBusy();
    // Cuts off the earlier wrong-pick voice so that two do not overlap.
    AudioEngine::getInstance()->stopEffect(wrongVoiceId);
    wrongVoiceId = AudioEngine::getInstance()->playEffect(random::next32() % 2 == 0 ? kWrongPickEven
                                                                                     : kWrongPickOdd);
  }
  return true;
}

void HandFish_CreamBoard::onTouchesMoved(Touch* touch, Event*) {
  storeTouch(touch);
  // Runs before the dragging below, so a third ingredient dropped in one move unlocks the spoon on
  // a later one.
  allInTest(false);
  const Vec2 carried = touchPoint + Vec2(0, kLift);
  bool moved = false;
  // Carries the first held ingredient alone. The spoon follows the finger just when no ingredient
  // does.
  for (int k = 0; k < 3 && !moved; ++k) {
    if (ingredientState[k] != 1) continue;
    moved = true;
    Sprite* item = ingredient[recipe[k]];
    AudioEngine::getInstance()->stopEffect(wrongVoiceId);
    pointingHand->setVisible(true);
    item->setLocalZOrder(kPickedZ);
    item->setPosition(carried);
    lastDragged = k + 1;
    if (item->getBoundingBox().intersectsRect(bowlTarget(k + 1))) dropIngredient(k + 1);
  }
  if (!moved && spoonState == 2) {
    pointingHand->setVisible(true);
    spoon->setLocalZOrder(kPickedZ);
    spoon->setPosition(carried);
    if (spoon->getBoundingBox().intersectsRect(bowlTarget(1))) startStirring();
  }
  if (wrongItemDragged == 1) {
    ingredient[wrongItem]->setPosition(carried);
    ingredient[wrongItem]->setLocalZOrder(kPickedZ);
    lastDragged = 4;
  }
}

void HandFish_CreamBoard::onTouchesEnded(Touch* touch, Event*) {
  storeTouch(touch);
  pointingHand->setVisible(false);
  // Whatever this touch picked and did not drop goes home, also when it never moved (then
  // `lastDragged` still names an earlier drag).
  if (wrongItemDragged == 1) {
    wrongItemDragged = 0;
    ingredient[wrongItem]->setLocalZOrder(kIngredientZ);
    ingredient[wrongItem]->setPosition(wrongItemHome);
  }
  for (int k = 0; k < 3; ++k) {
    // Ingredients in the bowl have state 2 and stay there; state 0 was never picked up.
    if (ingredientState[k] != 1) continue;
    ingredientState[k] = 0;
    ingredient[recipe[k]]->setPosition(ingredientHome[k]);
  }
  if (lastDragged == 0 || lastDragged == 4) allInTest(true);
  // A spoon that reached the bowl has left state 2 and is not pulled back. The pulse paused at
  // pick-up goes on from here.
  if (spoonState == 2) {
    spoonState = 1;
    getActionManager()->resumeTarget(spoon);
    spoon->setPosition(design(kSpoonHome));
  }
}

// Does nothing until all three states are 2. It is called from both moves and touch ends, so it
// must be harmless to repeat.
void HandFish_CreamBoard::allInTest(bool hidePointingHand) {
  if (ingredientState[0] != 2 || ingredientState[1] != 2 || ingredientState[2] != 2) return;
  // The third stays in, so this passes only once.
  ingredientState[0] = 0;
  ingredientState[1] = 0;
  spoonState = 1;
  if (hidePointingHand) pointingHand->setScale(0);
  const float s = DesignScale();
  // Started on its own: an endless pulse inside a sequence would never run.
  spoon->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.1f, 0.95f * s), ScaleTo::create(0.1f, s))));
}

// A patch of 5 x 5 design units that an item's box merely has to touch. For ingredient 3 it starts
// at (400, 410), 30 units higher than for the others; the spoon uses the patch of ingredient 1.
Rect HandFish_CreamBoard::bowlTarget(int k) const {
  Vec2 corner = design(400, k == 3 ? 410 : 380);
  return Rect(corner.x, corner.y, 5 * DesignScaleX(), 5 * DesignScaleY());
}

void HandFish_CreamBoard::onKeyReleased(KeyCode key, Event*) {
  // The back key silences the effects here and does not close the board.
  if (key == KeyCode::kBack) AudioEngine::getInstance()->stopAllEffects();
}

void HandFish_CreamBoard::funSoundOn() { voiceBusy = 0; }

void HandFish_CreamBoard::setTouchON() { touchSwitch_ = true; }

// Needs init to have run, since that is where keyListener is set.
void HandFish_CreamBoard::EnableKeyBack() { keyListener->setEnabled(true); }

void HandFish_CreamBoard::EnableTouch() { getEventDispatcher()->setEnabled(true); }

// Switches the dispatcher itself, so other listeners registered with it go quiet too, until
// EnableTouch or a new board's init turns it on again.
void HandFish_CreamBoard::DisableTouch() { getEventDispatcher()->setEnabled(false); }

void HandFish_CreamBoard::DisableKeyBack() { keyListener->setEnabled(false); }
