// The sanitiser spray and the germ popup: the spray on its spot opens the popup, where the
// crawling germs are tapped away.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/injury/InjuryShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace injury;

namespace {

constexpr const char* kDirt = "Hand_inj_Injured-9.png";
constexpr const char* kGermBoard = "Hand_inj_germs_Board.png";
constexpr const char* kGermBoardBack = "Hand_inj_germs_Board_Back.png";
constexpr const char* kGermHand = "Hand_inj_germs_Hand.png";
constexpr const char* kLive = "Hand_inj_Germs_live_%d.png";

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
    germs[k] = createSprite(germHand, numbered(kLive, k), kGermStarts[k], 2);
    germs[k]->setScale(1);
    germs[k]->setTag(500 + k);
  }
}

void Hand_Injured::germssound() {}
void Hand_Injured::pickSpray() {}
void Hand_Injured::moveSpray() {}
void Hand_Injured::sprayHit() {}
void Hand_Injured::touchGermPopup(Touch*) {}
void Hand_Injured::killGerm(int) {}
void Hand_Injured::releaseSpray() {}
