// The sanitiser spray and the germ popup: the spray on its spot opens the popup, where the
// crawling germs are tapped away.
#include <vector>

#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "toolkit/CustomActions.h"
#include "toolkit/SceneKit.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

// Lets a spray bottle be carried to a spot on the hand, then opens a popup where five germs crawl
// until they are tapped. moveSpray looks for the spot and calls sprayHit, which starts the germs,
// brings the popup in and hands the touches over to it. touchGermPopup passes a tapped germ to
// killGerm, and the fifth kill clears the dirt and marks the tool as done. A germ's tag tells
// whether it lives, and germsKilled counts the round; closing the popup early revives them all.
constexpr const char* kDirt = "Hand_inj_Injured-9.png";
constexpr const char* kGermBoard = "Hand_inj_germs_Board.png";
constexpr const char* kGermBoardBack = "Hand_inj_germs_Board_Back.png";
constexpr const char* kGermHand = "Hand_inj_germs_Hand.png";
constexpr const char* kLive = "Hand_inj_Germs_live_%d.png";

constexpr const char* kDeadPicture = "Hand_inj_Germs_dead_%d.png";
constexpr const char* kSprayCarried = "Hand_inj_use_Spary-1.png";
constexpr const char* kSprayOnSpot = "Hand_inj_use_Spary-2.png";
constexpr const char* kSprayCloud = "CleaningSpre.plist";
constexpr const char* kSpraySound = "spray.mp3";
constexpr const char* kGermsVoice = "AHA GERMS .mp3";
constexpr const char* kTapGermsVoice = "TAP ON THE GERMS TO GET RID OF THEM .mp3";
constexpr const char* kKillSound = "insect kill.mp3";
constexpr const char* kAllGoneVoice = "AHH THEY ARE ALL GONE NOW .mp3";
constexpr const char* kGermVoiceKey = "germssound";

// Germ tags: alive 500 + k, dead 5000 + 10 k + 1.
constexpr int kAlive = 500;
// Germ 3 is 503 alive and 5031 dead, so the two ranges never meet and a tag also tells which germ
// it belongs to.
constexpr int kDead = 5000;

// The spot's size is not scaled.
constexpr Rect kSpot{{510, 498}, {10, 10}};
constexpr Vec2 kSpotCentre{520, 508};
constexpr Vec2 kGermPopupParked{1212121, 2121212};  // raw

// In the germ hand's space; a zero point ends a shorter loop.
constexpr Vec2 kGermLoops[6][6] = {
    {},
    {{530, 315}, {131, 159}, {234, 432}, {515, 93}, {131, 465}},
    {{352, 461}, {137, 195}, {492, 94}, {250, 288}, {488, 296}, {505, 400}},
    {{130, 94}, {491, 473}, {382, 364}, {130, 449}, {511, 202}, {391, 94}},
    {{394, 92}, {530, 326}, {130, 90}, {380, 458}, {344, 266}, {138, 243}},
    {{383, 270}, {138, 93}, {283, 270}, {222, 555}, {399, 270}, {490, 96}},
};

// A germ starts here only the first time; after that it goes on from wherever it was last stopped.
constexpr Vec2 kGermStarts[6] = {{}, {41, 465}, {515, 400}, {391, 54}, {38, 243}, {481, 36}};

}  // namespace

void Hand_Injured::buildGerms() {
  const float fx = DesignScaleX();
  const float fy = DesignScaleY();
  const float s = DesignScale();

  dirtPatch = createSprite(gameLayer, kDirt, design(400, 490), 4);
  dirtPatch->setScale(s);

  germPopup = Layer::create();
  germPopup->setPosition(kPopupParked);
  gameLayer->addChild(germPopup, kPopupZ);
  germPopupTouch = false;

  Sprite* backdrop = createSprite(germPopup, kPopupBackdrop, design(384, 450), 0);
  backdrop->setScale(5 * fx, 5 * fy);
  germBoard = createSprite(germPopup, kGermBoard, design(384, 512), 1);
  germBoard->setScale(s);
  Size board = germBoard->getContentSize();
  Vec2 centre(board.width / 2, board.height / 2);
  createSprite(germBoard, kGermBoardBack, centre, -1)->setScale(1);
  germHand = createSprite(germBoard, kGermHand, centre, -1);
  germHand->setScale(1);
  germCloseButton = createSprite(germPopup, kCloseButton, design(680, 815), 10);
  germCloseButton->setScale(s);
  Sprite* barBack = createSprite(germPopup, kBarBack, design(384, 755), 2);
  barBack->setScale(s);
  germProgressBar = addBar(barBack, kBarFill);

  for (int k = 1; k <= 5; ++k) {
    // The germs are children of the hand picture, so their starts, loops and tap tests are all in
    // its space and need no design().
    germs[k] = createSprite(germHand, numbered(kLive, k), kGermStarts[k], 2);
    germs[k]->setScale(1);
    germs[k]->setTag(kAlive + k);
  }
}

void Hand_Injured::germssound() {
  // Cuts whatever still sounds, such as the first voice line, which sprayHit starts 2 s earlier.
  stopAllSounds();
  play(kTapGermsVoice);
}

// The spray does not move on its pick.
void Hand_Injured::pickSpray() {}

void Hand_Injured::moveSpray() {
  Sprite* spray = toolIcons[5];
  setNavigationVisible(false);
  spray->setTexture(kSprayCarried);
  spray->setLocalZOrder(100);
  spray->setPosition(touchPoint.x, touchPoint.y + 55 * DesignScaleY());
  hintCircles[1]->setPosition(design(kSpotCentre.x, kSpotCentre.y));
  const Vec2 spot = design(kSpot.origin.x, kSpot.origin.y);
  // Any overlap of the bottle's frame with the spot counts; the finger itself need not reach it.
  if (spray->getBoundingBox().intersectsRect(Rect(spot.x, spot.y, kSpot.size.width, kSpot.size.height)))
    sprayHit();
}

void Hand_Injured::sprayHit() {
  Sprite* spray = toolIcons[5];
  // A second hit would otherwise add a new endless loop to one still running, and both would pull
  // at the germ.
  for (int k = 1; k <= 5; ++k) germs[k]->stopAllActions();
  germProgressBar->setPercentage(0);
  spray->setLocalZOrder(kPadZ);
  hintCircles[1]->setPosition(design(kCircleParked.x, kCircleParked.y));
  spray->setPosition(design(kSpotCentre.x, kSpotCentre.y));
  spray->setTexture(kSprayOnSpot);
  play(kSpraySound);

  // Each hit adds a cloud; an earlier one stays on the bottle.
  sprayParticle = ParticleSystem::create(kSprayCloud);
  sprayParticle->setScale(1.5f, 1.05f);
  spray->addChild(sprayParticle, -1);
  sprayParticle->setPosition(50, 125);
  sprayParticle->resetSystem();

  // A move of 0.001 s works as a jump that can stand in a sequence after the 1 s wait. The popup
  // comes to rest at design(0, 100), not at the origin, so touches must be converted into its
  // space.
  germPopup->runAction(Sequence::create(DelayTime::create(1.0f), TlkSoundAction::create(kPopupSound, 0.39f, 0),
                                        MoveTo::create(0.001f, design(0, 100))));
  // The bottle goes back to the pad at the same moment as the popup appears.
  spray->runAction(Sequence::create(DelayTime::create(1.0f),
                                    MoveTo::create(0.001f, design(640, 210 - 3 * I5_Width))));
  ISPopupOpen = true;
  activeTool = 0;
  // The game layer is shut off at once, so no other tool can be picked in the second before the
  // popup arrives.
  gameLayerTouch = false;
  germPopupTouch = true;

  for (int k = 1; k <= 5; ++k) {
    std::vector<FiniteTimeAction*> moves;
    for (const Vec2& point : kGermLoops[k]) {
      // Germ 1 has five points, so its sixth slot is zero and its loop takes 5 s; the others take
      // 6 s. A real point can therefore never be (0, 0).
      if (point.x == 0 && point.y == 0) break;
      moves.push_back(MoveTo::create(1.0f, point));
    }
    germs[k]->runAction(RepeatForever::create(Sequence::createWithVector(moves)));
  }

  // Also cuts the spray's own sound started above.
  stopAllSounds();
  play(kGermsVoice);
  // Drops a voice still pending from an earlier hit, so the 2 s count from the latest one.
  unschedule(kGermVoiceKey);
  scheduleOnce([this](float) { germssound(); }, 2.0f, kGermVoiceKey);
}

void Hand_Injured::touchGermPopup(Touch* touch) {
  // Two spaces are in use: the germs are tested in the hand's, the close button in the popup's.
  const Vec2 inHand = toLayerSpace(touch, germHand);
  for (int k = 1; k <= 5; ++k) {
    // A dead germ goes on shrinking for 1 s and can still be hit; its changed tag keeps it from
    // being counted twice.
    if (germs[k]->getBoundingBox().containsPoint(inHand) && germs[k]->getTag() == kAlive + k) {
      killGerm(k);
      break;
    }
  }

  if (!germCloseButton->getBoundingBox().containsPoint(toLayerSpace(touch, germPopup))) return;
  play(kTapButton);
  gameLayerTouch = true;
  germPopupTouch = false;
  germPopup->runAction(MoveTo::create(0.001f, kGermPopupParked));
  ISPopupOpen = false;
  // After five kills the germs stay dead and the count stays at 5; only an unfinished round is
  // reset.
  if (germsKilled >= 5) return;
  germsKilled = 0;
  germProgressBar->setPercentage(0);
  for (int k = 1; k <= 5; ++k) {
    // Tag, picture and scale must all go back, since killGerm changed all three. A shrink still
    // under way is ended by the stop that closes this loop, so the scale of 1 holds.
    germs[k]->setTag(kAlive + k);
    germs[k]->setTexture(numbered(kLive, k));
    germs[k]->setScale(1);
    // They crawl on from where they stopped at the next hit.
    germs[k]->stopAllActions();
  }
}

void Hand_Injured::killGerm(int k) {
  Sprite* germ = germs[k];
  germ->setTag(kDead + 10 * k + 1);
  ++germsKilled;
  play(kKillSound);
  // Ends the crawl first, so the germ shrinks on the spot where it was hit.
  germ->stopAllActions();
  germ->setTexture(numbered(kDeadPicture, k));
  germ->runAction(ScaleTo::create(1.0f, 0));
  // Five kills of 20 fill the bar to exactly 100.
  germProgressBar->setPercentage(germProgressBar->getPercentage() + 20);
  if (germsKilled != 5) return;

  dirtPatch->setVisible(false);
  // Also cuts the kill sound started above, so the fifth germ is followed by the voice alone.
  stopAllSounds();
  play(kAllGoneVoice);
  ISPopupOpen = false;
  toolIcons[5]->setOpacity(100);
  burstLayer->setVisible(true);
  burstLayer->ResetParticle(false, design(kHandBurst.x, kHandBurst.y), 1.5f);
  play(kBurstSound);
  // What counts here is the number of the germ killed last, not the tally: 0 if it was germ 5,
  // otherwise 1.0.
  spinChecklistIcon(checklistIcon, k == 5 ? 0 : 1.0f);
  checklistBurstLayer->setVisible(true);
  checklistBurstLayer->ResetParticle(false, checklistIcon->getPosition(), 1.0f);
  play(kBurstSound);
  germPopup->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.001f, kGermPopupParked)));
}

void Hand_Injured::releaseSpray() {
  Sprite* spray = toolIcons[5];
  spray->setTexture(numbered(kToolIcon, 5));
  // After a hit sprayHit has already cleared the active tool; this covers a bottle let go before
  // it reached the spot.
  activeTool = 0;
  hintCircles[1]->setPosition(design(kCircleParked.x, kCircleParked.y));
  spray->setPosition(design(640, 88));
}
