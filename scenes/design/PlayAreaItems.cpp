// What a strip item does on the shown hand, ring placing, and the praise voice.
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "scenes/design/HandOver.h"
#include "scenes/design/PlayArea.h"
#include "scenes/design/StudioNames.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using studio::named;

namespace {

// Carries out a tap on a strip item for the hand in view: it swaps a texture, moves the strip's
// glow, records the choice and, when something is put on, adds a burst and a praise voice. An
// item's tag is 1000 plus its number, and in the strips that have an item 0, that one takes the
// decoration off. Rings need two steps: the strip only sets selectedRing, and a later touch goes
// through tapRing to placeRing. A change of nail shape may wait for a confirmation first, but both
// routes end in setNailShape.
constexpr const char* kBackgroundFormat = "theme_ipad_bg_%d.png";
constexpr const char* kBackgroundSound = "background change sparkle.mp3";
constexpr const char* kPraiseKey = "Change_Sound_Tag";
constexpr float kPraiseGuard = 1.5f;
constexpr float kBurstDelay = 0.1f;
constexpr int kItemBase = 1000;

// Slots 7 and 14 share a file, so that one comes twice as often.
constexpr const char* kPraise[27] = {
    "AMAZING .mp3",         "AW SO CUTE .mp3",   "AWESOME WORK .mp3",       "AWESOME.mp3",
    "BEAUTIFUL.mp3",        "FANTASTIC .mp3",    "GORGEOUS .mp3",           "SO GOOD .mp3",
    "HMM GREAT CHOICE .mp3", "HMM LOVED IT .mp3", "IT LOOKS BEAUTIFUL .mp3", "IT'S SPARKLING .mp3",
    "LOVELY .mp3",          "PERFECT .mp3",      "SO GOOD .mp3",            "SUPER COOL .mp3",
    "SUPERB .mp3",          "TERRIFIC .mp3",     "THAT'S COOL.mp3",         "THAT'S PERFECT .mp3",
    "THAT'S SO DIFFERENT .mp3", "TOO GOOD .mp3", "VERY FUNKY .mp3",         "VERY STYLISH .mp3",
    "VERY UNIQUE .mp3",     "WOW .mp3",          "WOW AMAZING .mp3",
};

int tagOf(Ref* sender) { return static_cast<Node*>(sender)->getTag(); }

// Only glow k stays shown.
template <std::size_t N>
void moveGlow(const std::array<Sprite*, N>& glows, int k) {
  for (Sprite* g : glows) g->setVisible(false);
  if (k >= 0 && k < int(N)) glows[k]->setVisible(true);
}

// Turns a design-space point into a scene point; each axis has its own factor, so the two may
// stretch differently.
Vec2 scaled(Vec2 p) { return Vec2(p.x * DesignScaleX(), p.y * DesignScaleY()); }

}  // namespace

// Calls that arrive while praiseBusy is set are dropped, so quick taps don't pile up voices.
// Change_Sound_Tag is scheduled 1.5 seconds ahead under a fixed key.
void PlayArea::Appriciation() {
  if (praiseBusy) return;
  praiseBusy = 1;
  scheduleOnce([this](float) { Change_Sound_Tag(); }, kPraiseGuard, kPraiseKey);
  // 27 is the length of kPraise; the two have to change together.
  studio::playOnce(kPraise[random::next32() % 27]);
}

// The background already applied is ignored, so a second tap on it starts no new burst. There is
// no item 0 here: tag 1003 lights glow 2 and loads picture 3, and a tag below 1001 would index
// before the array.
void PlayArea::Background_scroll_action(Ref* sender) {
  if (isInputBusy() || !touchReady) return;
  const int tag = tagOf(sender);
  if (tag == appliedBackground) return;
  appliedBackground = tag;
  moveGlow(backgroundStripGlow, -1);
  selectedStripItem = tag;
  backgroundStripGlow[tag - 1001]->setVisible(true);
  Appriciation();
  studio::playOnce(kBackgroundSound);
  for (ParticleSystem* burst : bigBurst) burst->resetSystem();
  background->setTexture(named(kBackgroundFormat, tag - kItemBase));
}

void PlayArea::Bracelet_scroll_action(Ref* sender) {
  if (isInputBusy()) return;
  const int k = tagOf(sender) - kItemBase;
  const int h = shownHand();
  Sprite* bracelet = h ? rightBracelet : leftBracelet;
  // This strip's glow array counts item 0 too, so k is at once the glow index, the picture number
  // and the stored choice.
  moveGlow(braceletStripGlow, k);
  if (k == 0) {
    // Taking off a bracelet that isn't worn stays silent.
    if (bracelet->isVisible()) studio::playOnce(studio::kTapSound);
    bracelet->setVisible(false);
    braceletChoice[h] = 0;
    return;
  }
  particleLayer->ResetParticle(false, scaled(h ? Vec2(540, 195) : Vec2(220, 205)), kBurstDelay);
  bracelet->setVisible(true);
  bracelet->setTexture(named(studio::kBraceletFormat, CurrentView, k));
  braceletChoice[h] = k;
  Appriciation();
}

void PlayArea::Tattoo_scroll_action(Ref* sender) {
  if (isInputBusy()) return;
  const int k = tagOf(sender) - kItemBase;
  const int h = shownHand();
  Sprite* tattoo = h ? rightTattoo : leftTattoo;
  moveGlow(tattooStripGlow, k);
  if (k == 0) {
    if (tattoo->isVisible()) studio::playOnce(studio::kTapSound);
    tattoo->setVisible(false);
    tattooChoice[h] = 0;
    return;
  }
  // Its place inside the hand layer, used as it is as a scene position.
  particleLayer->ResetParticle(false, tattoo->getPosition(), kBurstDelay);
  Appriciation();
  tattoo->setVisible(true);
  tattoo->setTexture(named(studio::kTattooFormat, CurrentView, k));
  tattooChoice[h] = k;
}

// A suit covers the whole hand, so wearing one hides the five nails, their glows and any designs,
// and item 0 shows them again.
void PlayArea::Nailsuit_scroll_action(Ref* sender) {
  if (isInputBusy()) return;
  const int tag = tagOf(sender);
  const int k = tag - kItemBase;
  const int h = shownHand();
  Sprite* suit = nailSuit(h);
  moveGlow(nailSuitStripGlow, k);
  if (k >= 1) selectedStripItem = tag;
  if (k == 0) {
    if (suit->isVisible()) studio::playOnce(studio::kTapSound);
    suit->setVisible(false);
    for (int i = 0; i < kFingers; ++i) {
      nail(h, i)->setVisible(true);
      glow(h, i)->setVisible(true);
      // fingerOf counts from 1 and designSprite from 0; the entry is null for a finger without a
      // design.
      if (Sprite* design = designSprite[fingerOf(h, i) - 1]) design->setVisible(true);
    }
    nailSuitChoice[h] = 0;
    // The designs come back into view here, so their files must stay.
    return;
  }
  for (int i = 0; i < kFingers; ++i) {
    nail(h, i)->setVisible(false);
    glow(h, i)->setVisible(false);
    if (Sprite* design = designSprite[fingerOf(h, i) - 1]) design->setVisible(false);
    nailBurst(h, i)->resetSystem();
  }
  suit->setVisible(true);
  suit->setTexture(named(studio::kNailSuitFormat, CurrentView, k));
  studio::playOnce(studio::kParticleSound);
  nailSuitChoice[h] = k;
  Appriciation();
  removeHandDesigns(h);
}

void PlayArea::Nail_scroll_action(Ref* sender) {
  if (isInputBusy()) return;
  const int tag = tagOf(sender);
  // Nothing on the hand changes yet. The raw tag waits in pendingNailShape, and
  // popup_menuaction_Renderlost takes off the 1000 and applies the shape if the answer is yes.
  if (isApplyRenderTexture) {
    isMultiLanguagePopupOpen = true;
    studio::playOnce(studio::kTapSound);
    pendingNailShape = tag;
    popup_messageRenderLost();
    return;
  }
  const int h = shownHand();
  removeHandDesigns(h);
  moveGlow(nailShapeStripGlow, -1);
  nailSuitChoice[h] = 0;
  selectedStripItem = tag;
  nailShapeStripGlow[tag - 1001]->setVisible(true);
  studio::playOnce(studio::kParticleSound);
  for (int i = 0; i < kFingers; ++i) nailBurst(h, i)->resetSystem();
  // setNailShape brings the nails back but leaves the suit alone, so each caller has to hide it.
  nailSuit(h)->setVisible(false);
  setNailShape(h, tag - kItemBase);
  Appriciation();
}

void PlayArea::setNailShape(int hand, int shape) {
  for (int i = 0; i < kFingers; ++i) {
    nail(hand, i)->setVisible(true);
    glow(hand, i)->setVisible(true);
    nail(hand, i)->setTexture(named(studio::kNailFormat, shape));
    glow(hand, i)->setTexture(named(studio::kGlowFormat, shape));
  }
  nailShapeChoice[hand] = shape;
  (hand ? RightNail : LeftNail) = shape;
  // Not kept per hand: it holds the last shape set on either one.
  fingureNailShapeValue = shape;
}

// Puts nothing on a finger. It sets what the next touch on a ring spot will do: i above 0 places
// ring i, and 0 takes a ring off.
void PlayArea::Ring_scroll_action(Ref* sender) {
  if (isInputBusy()) return;
  const int tag = tagOf(sender);
  const int i = tag - kItemBase;
  moveGlow(ringStripGlow, i);
  if (i >= 1) selectedStripItem = tag;
  if (i == 0) {
    if (selectedRing != 0) studio::playOnce(studio::kTapSound);
    selectedRing = 0;
  } else {
    studio::playOnce(studio::kTapSound);
    selectedRing = i;
  }
  if (!ringSpotsShown) {
    ringSpotsShown = 1;
    // The hints of both hands lie in one array, so the right hand starts at 5 and lights entries 5
    // to 9.
    const int first = shownHand() * kFingers;
    for (int f = first; f < first + kFingers; ++f) ringHint[f]->setVisible(true);
  }
}

// Returns true if the touch hit a spot. The spots are invisible and serve as hit areas; where
// boxes overlap, the lower finger index wins.
bool PlayArea::tapRing(int hand) {
  const auto& spots = hand ? rightRingSpot : leftRingSpot;
  for (int i = 0; i < kFingers; ++i) {
    // The spot's box is in the hand layer's space, but init placed the spots so that, read as
    // studio-layer points, they cover the rings on screen.
    if (spots[i]->getBoundingBox().containsPoint(touchPoint)) {
      placeRing(hand, i);
      return true;
    }
  }
  return false;
}

void PlayArea::placeRing(int hand, int i) {
  Sprite* ring = hand ? rightRing[i] : leftRing[i];
  // The choice arrays keep finger i at entry i + 1, so finger 2 is stored at entry 3.
  int& choice = hand ? rightRingChoice[i + 1] : leftRingChoice[i + 1];
  if (selectedRing == 0) {
    ring->setVisible(false);
    choice = 0;
    return;
  }
  ringHint[hand * kFingers + i]->setVisible(false);
  const Sprite* spot = hand ? rightRingSpot[i] : leftRingSpot[i];
  // The spot holds studio-layer coordinates, while the ring's own position belongs to the hand
  // layer, so the burst is placed by the spot.
  particleLayer->ResetParticle(false, spot->getPosition(), kBurstDelay);
  ring->setTexture(named(studio::kRingFormat, CurrentView, selectedRing));
  ring->setVisible(true);
  choice = selectedRing;
  Appriciation();
}
