/*
 * Builds the manicure layer and wires its input. init creates the hand, the tools and their hints
 * up front, many of them hidden, faded, scaled to 0 or parked offscreen, and the touch handlers
 * later reveal and move them. Pictures on the hand hang on handLayer, so scaling that layer zooms
 * them together, while the bowl, the dryer and the held tools stay outside it. The key and touch
 * listeners are kept as members so that small methods can switch them on and off.
 */
#include "scenes/manicure/ManiCure.h"

#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "bridge/demoClass.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/event_listener.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "scenes/manicure/ManiCureShared.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/GoogleAnalytics.h"
#include "toolkit/SceneKit.h"
#include "toolkit/SceneLayer.h"

using namespace engine;
using manicure::design;

namespace {

constexpr const char* kScreenName = "Quenlobarth : ManiCure";
constexpr const char* kMusic = "main music.mp3";
constexpr const char* kOpeningVoice =
    "Oh no, her hands are bit dry, she needs a manicure treatment.mp3";

constexpr const char* kBackground = "handPalqenBg.png";
constexpr const char* kHand = "ManiCure_hand.png";
constexpr const char* kDrySkin = "ManiCure_hand_screch.png";
constexpr const char* kExtraHand = "extra_ManiCure_hand.png";
constexpr const char* kFinalNail = "ManiCure_final_nail_%d.png";
constexpr const char* kBeforeCutNail = "ManiCure_beforeCut_nail_%d.png";
constexpr const char* kYellowNail = "ManiCure_yellow_nail_%d.png";
constexpr const char* kPinkNail = "ManiCure_pink_nail_%d.png";
constexpr const char* kNailTip = "ManiCureNailCut.png";
constexpr const char* kDryerHitArea = "ManiCure_dryer_Dummy2.png";
constexpr const char* kDryerPicture = "ManiCure_dryer.png";
constexpr const char* kDryerParticles = "Z_hairDryerParticles.plist";
constexpr const char* kPointingHand = "Common_Indication_Hand.png";
constexpr const char* kArrow = "Common_ArrowIndication.png";
constexpr const char* kBowlRest = "ManiCure_bowl_thumb.png";
constexpr const char* kBowlUsed = "ManiCure_bowl_used.png";
constexpr const char* kRemoverTool = "ManiCure_remover_use.png";
constexpr const char* kCreamTool = "ManiCure_cream_use.png";
constexpr const char* kEraserTool = "ManiCure_eraser_use.png";
constexpr const char* kCutterOpen = "ManiCure_naiCutter_Used_1.png";
constexpr const char* kTouchingPoint = "ManiCure_Dummy.png";
constexpr const char* kCreamSpot = "ManiCure_Cream_Apply.png";
constexpr const char* kMenu = "Setting_menu.png";
constexpr const char* kPrevious = "Setting_pev.png";
constexpr const char* kNext = "Setting_next.png";

constexpr float kOpeningVoiceDelay = 0.5f;
constexpr float kKeyBackDelay = 1.0f;
constexpr int kTallHeight = 132;
constexpr float kLayerSqueeze = 0.8f;
// Works against the layer's squeeze: 0.8 * 2.2 leaves the background at 1.76 times its own height
// on the tall screen.
constexpr float kBackgroundStretch = 2.2f;
constexpr float kExtraHandWidth = 1.02f;
// Every picture on the hand shares one z, so the order of adding decides what is on top.
constexpr int kHandZ = 52;

// Design units, indexed by nail in the same order as the nail tables below: index 2 is the picture
// at (394, 912), and its tip is at (391, 973).
constexpr Vec2 kFinalNailPoints[ManiCure::kNails] = {
    {150, 705}, {271, 858}, {394, 912}, {524, 829}, {652, 601}};
constexpr Vec2 kNailPoints[ManiCure::kNails] = {
    {147, 705}, {269, 858}, {391, 912}, {524, 829}, {652, 601}};
constexpr Vec2 kNailTipPoints[ManiCure::kNails] = {
    {142, 750}, {270, 915}, {391, 973}, {525, 883}, {670, 653}};
constexpr Vec2 kCreamSpotPoints[ManiCure::kSpots] = {{515, 366}, {446, 448}, {290, 486}};
constexpr Vec2 kCreamHintPoints[ManiCure::kSpots] = {{531, 442}, {453, 526}, {303, 547}};
constexpr Vec2 kCutterHintPoints[ManiCure::kNails] = {
    {155, 796}, {280, 966}, {396, 1016}, {521, 936}, {657, 696}};

// Cuts the name at 63 characters. The nail pictures count from 1, so callers pass index + 1.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// N is deduced from both arrays, so a hint list and a point table of different lengths do not
// compile.
template <std::size_t N>
void buildHints(Node* parent, std::array<Sprite*, N>& hints, const Vec2 (&points)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    hints[i] = createSprite(parent, kArrow, design(points[i]), kHandZ);
    hints[i]->setVisible(false);
  }
}

}  // namespace

// The constructor is protected; the lambda may call it only because it is written inside a member.
Scene* ManiCure::createScene() {
  return sceneWithNewLayer([] { return new ManiCure(); });
}

bool ManiCure::init() {
  if (!Layer::init()) return false;
  getEventDispatcher()->setEnabled(true);
  GoogleAnalytics::sendScreen(kScreenName);
  demoClass::QebPromotion_ShowHomeScreenPopup(false);
  demoClass::QebPromotion_HideMoreButton();
  AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
  // Must stay ahead of the opening voice, which starts 0.5 s later and so is not cut by this.
  manicure::stopAllEffects();
  scheduleOnce([this](float) { fun_StartingVocal(); }, kOpeningVoiceDelay, "fun_StartingVocal");

  handLayer = Layer::create();
  addChild(handLayer, 50);
  // Has to be set before buildNavigation, which adds it to the menu button's height; the tool
  // panel reads it later too.
  if (isIphone5) I5_Height = kTallHeight;

  // The order is the drawing order on the hand: nails, then cream spots, then arrows, then the
  // extra hand, all at kHandZ. The hint loop starts last, when the bowl pictures exist.
  buildHand();
  buildOpeningTools();
  buildNailTools();
  buildNavigation();
  startBowlHintLoop();

  // Runs after the build steps because it changes nodes they made. The extra hand leaves its
  // parking place for y -84, below the bottom edge of the design area.
  if (isIphone5) {
    setScaleY(kLayerSqueeze);
    background->setScaleY(kBackgroundStretch);
    extraHand->setPosition(design(Vec2(389, -84)));
  }

  keyListener = addBackKeyListener(
      this, [this] { onKeyReleased(KeyCode::kBack, nullptr); }, kKeyBackDelay);

  // The result of onTouchBegan decides whether the moves and the end of that touch are delivered
  // at all.
  touchListener = EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  getEventDispatcher()->setEnabled(true);
  return true;
}

void ManiCure::buildHand() {
  background = createSprite(handLayer, kBackground, design(Vec2(384, 512)), 0);
  handSprite = createSprite(handLayer, kHand, design(Vec2(394, 487)), kHandZ);
}

void ManiCure::buildOpeningTools() {
  // pickDryer tests this picture's box instead of the dryer's, so the place to touch stays put
  // when the dryer moves.
  dryerHitArea = createSprite(this, kDryerHitArea, design(Vec2(117, 785)), 0);
  dryer = createSprite(this, kDryerPicture, design(Vec2(75, 703)), 50);
  // dragDryer sets the position straight to the finger, so this anchor is the point of the picture
  // that sits under it.
  dryer->setAnchorPoint(Vec2(0.85f, 0.7f));
  // Dimmed until fun_Dryer_Indication_Hand raises it to 255.
  dryer->setOpacity(100);
  dryerParticles = ParticleSystem::create(kDryerParticles);
  dryerParticles->setPosition(design(Vec2(210, 835)));
  addChild(dryerParticles, 0);
  dryerParticles->setVisible(false);
  dryerHint = createSprite(this, kPointingHand, design(Vec2(91, 678)), 1001);
  dryerHint->setScale(0.8f);
  dryerHint->setOpacity(0);

  drySkin = createSprite(handLayer, kDrySkin, design(Vec2(390, 438)), kHandZ);
  // Each set is made as a list of five first, then placed: final, before-cut, yellow, pink,
  // so the pink paint is drawn on top.
  struct NailSet {
    std::vector<Sprite*>* list;
    const char* pattern;
    const Vec2* points;
  };
  const NailSet sets[] = {{&finalNails, kFinalNail, kFinalNailPoints},
                          {&beforeCutNails, kBeforeCutNail, kNailPoints},
                          {&yellowNails, kYellowNail, kNailPoints},
                          {&pinkNails, kPinkNail, kNailPoints}};
  for (const NailSet& set : sets) {
    for (int i = 0; i < kNails; ++i)
      set.list->push_back(createSprite(handLayer, numbered(set.pattern, i + 1), design(set.points[i]), kHandZ));
  }
  // Only the pink nails show at first. Opacity is also read back as progress, so these starting
  // values (before-cut 0, yellow 1 of 255) are state and not just looks.
  for (Sprite* nail : finalNails) nail->setVisible(false);
  for (Sprite* nail : beforeCutNails) nail->setOpacity(0);
  for (Sprite* nail : yellowNails) nail->setOpacity(1);

  for (int i = 0; i < kNails; ++i) {
    nailTips[i] = createSprite(handLayer, kNailTip, design(kNailTipPoints[i]), kHandZ);
    nailTips[i]->setVisible(false);
  }

  bowl = createSprite(this, kBowlRest, design(Vec2(680, 867)), 50);
  bowlTarget = createSprite(this, kBowlUsed, design(Vec2(382, 479)), 50);
  bowlTarget->setVisible(false);
  bowlArrow = createSprite(this, kArrow, design(Vec2(390, 450)), 1001);
  bowlArrow->setScale(0);
  bowlHint = createSprite(this, kPointingHand, design(Vec2(605, 782)), 1001);
  bowlHint->setScale(1);
  bowlHint->setFlippedX(true);
}

void ManiCure::buildNailTools() {
  toolLayer = Layer::create();
  // Above handLayer (50) and the panel (100), so a tool is drawn over both whatever its own z
  // inside this layer.
  addChild(toolLayer, 1000);
  removerTool = createSprite(toolLayer, kRemoverTool, design(Vec2(80, 217)), 51);
  removerTool->setAnchorPoint(Vec2(0.5f, 0.6f));
  creamTool = createSprite(toolLayer, kCreamTool, design(Vec2(275, 217)), 51);
  eraserTool = createSprite(toolLayer, kEraserTool, design(Vec2(475, 217)), 51);
  // The eraser tool is carried with no offset, so its bottom centre lies exactly at the finger.
  eraserTool->setAnchorPoint(Vec2(0.5f, 0));
  cutterTool = createSprite(toolLayer, kCutterOpen, design(Vec2(650, 217)), 51);
  for (Sprite* tool : {removerTool, creamTool, eraserTool, cutterTool}) tool->setVisible(false);

  // The tips are never shown; only their positions count. They are not children of their tools, so
  // carryTool has to move them along.
  creamTip = createSprite(this, kTouchingPoint, design(Vec2(334, 244)), -52);
  creamTip->setVisible(false);
  cutterTip = createSprite(this, kTouchingPoint, design(Vec2(613, 129)), -52);
  cutterTip->setVisible(false);

  for (int j = 0; j < kSpots; ++j) {
    creamBlobs[j] = createSprite(handLayer, kCreamSpot, design(kCreamSpotPoints[j]), kHandZ);
    // The scale of a spot records its progress, and 0 means nothing applied yet.
    creamBlobs[j]->setScale(0, 0);
  }
  buildHints(handLayer, removerHints, manicure::kRemoverHintPoints);
  buildHints(handLayer, creamHints, kCreamHintPoints);
  buildHints(handLayer, eraserHints, manicure::kEraserHintPoints);
  buildHints(handLayer, cutterHints, kCutterHintPoints);
}

void ManiCure::buildNavigation() {
  // An empty sprite that draws nothing; it exists to run the voice actions, apart from the actions
  // of visible nodes.
  voiceRunner = Sprite::create();
  addChild(voiceRunner, 0);
  // The last terms are raw: with I5_Height at 132 the button sits 107 above its scaled point.
  menuButton = createSprite(this, kMenu, design(Vec2(70, 965)) + Vec2(0, -25.0f + I5_Height), 100);
  Vec2 parked = design(OffscreenPosition);
  // Show_Setting changes visibility only, so it does not bring these two back from the parking
  // place.
  previousButton = createSprite(this, kPrevious, parked, 100);
  nextButton = createSprite(this, kNext, parked, 100);
  extraHand = createSprite(handLayer, kExtraHand, parked, 1);
  extraHand->setLocalZOrder(kHandZ);
  extraHand->setScaleX(kExtraHandWidth);
}

// Stops the voice started last, so that two voices do not overlap, and keeps the new id for the
// next such stop.
void ManiCure::fun_StartingVocal() {
  AudioEngine::getInstance()->stopEffect(lastVoiceId);
  lastVoiceId = manicure::playOnce(kOpeningVoice);
}

// Needs init to have run: keyListener is null before it.
void ManiCure::EnableKeyBack() { keyListener->setEnabled(true); }

// The back key does nothing here. init passes a null event, so an override must not read it.
void ManiCure::onKeyReleased(KeyCode, Event*) {}

// Acts on the whole dispatcher, keys included; EnableTouch and DisableTouch act on this layer's
// touch listener alone.
void ManiCure::fun_TouchEnable() { getEventDispatcher()->setEnabled(true); }

void ManiCure::Show_Setting() {
  for (Sprite* button : {menuButton, previousButton, nextButton}) button->setVisible(true);
}

// Called when the dryer or a panel tool is picked up; completeDrying and finishTool show the
// buttons again.
void ManiCure::Hide_Setting() {
  for (Sprite* button : {menuButton, previousButton, nextButton}) button->setVisible(false);
}

void ManiCure::EnableTouch() { touchListener->setEnabled(true); }

void ManiCure::DisableTouch() { touchListener->setEnabled(false); }

void ManiCure::DisableKeyBack() { keyListener->setEnabled(false); }
