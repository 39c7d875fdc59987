// Soap, shower and towel: foam bubbles uncovered by the soap, water drops that the shower
// wets and the towel wipes, their counters and the three phase finishes.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "scenes/spa/SpaDetail.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/Builders.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kBubblePicture = "Spa_SoapBubbles.png";
constexpr const char* kDropPicture = "phase1_water_drop.png";
constexpr const char* kSoapFoam = "bubblesSoap.plist";
constexpr const char* kShowerWater = "shower1_spa.plist";
constexpr const char* kSoapRub = "soap rub.mp3";
constexpr const char* kTowelRub = "towel RUB.mp3";
constexpr const char* kDropVoice = "Feeling Good.mp3";

// The goals sit below the totals, 52 of 54 bubbles and 62 of 65 drops, so two bubbles or three
// drops may stay missed and the phase still ends. Each finish then marks the leftovers itself.
constexpr int kSoapGoal = 52;
constexpr int kShowerGoal = 62;
constexpr int kTowelGoal = 62;
constexpr int kVoiceDrop = 11;
constexpr float kDropVoiceBusy = 1.5f;
constexpr float kFinishLock = 0.25f;

// Drop tags.
constexpr int kDry = 255;
// The shower turns dry into wet and the towel turns wet into wiped. Each counts just the drops
// that carry its starting tag, so a drop counts once per phase however often the brush crosses it.
constexpr int kWet = 254;
constexpr int kWiped = 253;

// Indexed from 1 in build order (entry 0 is bubble 1).
constexpr Vec2 kBubblePoints[] = {
    {131, 630}, {157, 609}, {150, 582}, {180, 450}, {220, 450}, {260, 450}, {300, 450},
    {180, 567}, {220, 567}, {260, 567}, {300, 567}, {180, 683}, {220, 683}, {260, 683},
    {300, 683}, {180, 800}, {320, 639}, {336, 675}, {320, 711}, {336, 747}, {320, 783},
    {336, 819}, {360, 400}, {454, 400}, {548, 400}, {642, 400}, {360, 500}, {454, 500},
    {548, 500}, {642, 500}, {360, 600}, {454, 600}, {548, 600}, {642, 600}, {360, 700},
    {454, 700}, {548, 700}, {642, 700}, {360, 800}, {219, 420}, {326, 420}, {432, 420},
    {539, 420}, {219, 510}, {326, 510}, {432, 510}, {539, 510}, {219, 599}, {326, 599},
    {432, 599}, {539, 599}, {539, 412}, {282, 369}, {339, 369},
};

// Entries 34 and 36 are the same point, (331, 541). Both drops exist and both count: the shower
// needs two moves there, the towel can take the two in one. Adding or removing a point means
// changing kDrops, which sizes the arrays and bounds the loops.
constexpr Vec2 kDropPoints[] = {
    {128, 638}, {154, 627}, {138, 600}, {170, 360}, {218, 360}, {267, 360}, {315, 360},
    {364, 360}, {412, 360}, {461, 360}, {247, 558}, {509, 360}, {558, 360}, {606, 360},
    {170, 438}, {218, 438}, {267, 438}, {315, 438}, {364, 438}, {412, 438}, {461, 438},
    {509, 438}, {558, 438}, {606, 438}, {170, 516}, {218, 516}, {267, 516}, {315, 516},
    {364, 516}, {412, 516}, {461, 516}, {509, 516}, {558, 516}, {331, 541}, {606, 516},
    {331, 541}, {170, 594}, {218, 594}, {267, 594}, {315, 594}, {364, 594}, {412, 594},
    {461, 594}, {509, 594}, {558, 594}, {606, 594}, {170, 673}, {218, 673}, {267, 673},
    {315, 673}, {364, 673}, {412, 673}, {461, 673}, {509, 673}, {558, 673}, {606, 673},
    {170, 751}, {218, 751}, {267, 751}, {315, 751}, {364, 751}, {412, 751}, {295, 394},
    {398, 351}, {407, 456},
};

// The limits follow the groups in kBubblePoints, so reordering that table changes sizes too:
// bubble 16 at (180, 800) gets 0.5, bubble 17 at (320, 639) gets 0.8, bubble 40 at (219, 420) gets
// 1.3.
float bubbleScale(int i) {
  if (i <= 16) return 0.5f;
  if (i <= 22) return 0.8f;
  if (i <= 39) return 0.5f;
  return 1.3f;
}

// An overlap of the two boxes is enough here, while holds wants the node's position inside the
// box. Drop pictures react to the first test and the counters to the second, so a drop can change
// its look before it counts.
bool meets(Node* a, Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }
bool holds(Node* box, Node* node) { return box->getBoundingBox().containsPoint(node->getPosition()); }

}  // namespace

void SpaView2::buildWashParticles() {
  soapParticle = addParticle(this, kSoapFoam, 45, false);
  showerParticle = addParticle(this, kShowerWater, 45, true);
}

void SpaView2::buildBubbles() {
  for (int i = 1; i <= kBubbles; ++i) {
    Sprite* bubble = Sprite::create(kBubblePicture);
    const float s = bubbleScale(i);
    bubble->setScale(s * fx(), s * fy());
    addChild(bubble, 2);
    bubble->setVisible(false);
    bubbles[i] = bubble;
  }
  for (int i = 1; i <= kBubbles; ++i) bubbles[i]->setPosition(design(kBubblePoints[i - 1]));
}

// Every drop drips for ever, hidden or not; odd drops jump back, even ones glide back.
void SpaView2::buildDrops() {
  for (int i = 1; i <= kDrops; ++i) dropPoints[i] = design(kDropPoints[i - 1]);
  for (int i = 1; i <= kDrops; ++i) {
    const Vec2 at = dropPoints[i];
    Sprite* drop = createSprite(this, kDropPicture, at, 5);
    drop->setVisible(false);
    drop->setTag(kDry);
    // The waits differ so the drips drift apart: drop 11 rests 0.55 s and jumps, drop 10 rests 1 s
    // and glides for 1 s. The way back lies between the fades, so it is not seen. Because the
    // fades keep changing the opacity, a drop's progress is kept in its tag, not in its opacity as
    // with the bubbles.
    const float wait = (i % 2 == 1) ? i * 0.05f : i * 0.1f;
    const float back = (i % 2 == 1) ? 0.00001f : i * 0.1f;
    drop->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(1.0f, Vec2(at.x, at.y - 10 * fy())), FadeOut::create(0.3f),
        DelayTime::create(wait), MoveTo::create(back, at), FadeIn::create(0.3f))));
    drops[i] = drop;
  }
}

void SpaView2::soapMove() {
  if (handSprite && meets(handBrush, handSprite)) rubSound(kSoapRub, 0.8f);
  stroke(kSoap);
  for (int i = 1; i <= kDrops; ++i)
    if (drops[i]->isVisible() && meets(drops[i], handBrush)) drops[i]->setVisible(false);
  for (int i = 1; i <= kBubbles; ++i) {
    // Opacity 255 means not yet soaped, and 254 marks a counted bubble with no visible difference.
    // Visibility plays no part, so hidden bubbles count too. The return ends the move after one
    // bubble, so a phase takes at least 52 moves.
    if (holds(handBrush, bubbles[i]) && !phaseDone[kSoapPhase] && bubbles[i]->getOpacity() == 255) {
      bubbles[i]->setOpacity(254);
      ++soapCount;
      soap_done();
      return;
    }
  }
}

void SpaView2::soap_done() {
  if (soapCount < kSoapGoal) return;
  restorePanel();
  soapCount = 0;
  if (burstLayer) burstLayer->ResetParticle(false, design(469, 261), 0.2f);
  for (int i = 1; i <= kBubbles; ++i) bubbles[i]->setOpacity(254);
  soapParticle->setVisible(false);
  soapParticle->stopSystem();
  clearLayer(soapLayerTexture);
  phaseDone[kSoapPhase] = true;
  Phase_Complete();
  selectedTool = kNoTool;
  AudioEngine::getInstance()->stopEffect(loopSoundId);
  closeTool(kSoap, Vec2(147, 106));
  scheduleOnce([this](float) { Appricaition(); }, 0.4f, "Appricaition");
}

void SpaView2::showerFreshStart() {
  // Opacity 255 on the icon means the phase has not begun. The step to 254 is the mark that it
  // has, so a later call keeps the count and the tags.
  if (!phaseDone[kShowerPhase] && panelIcons[kShower]->getOpacity() == 255) {
    showerCount = 0;
    panelIcons[kShower]->setOpacity(254);
    for (int i = 1; i <= kDrops; ++i) drops[i]->setTag(kDry);
  }
}

// One dry drop counts a move; the drops after it wait for the next move.
void SpaView2::showerMove() {
  stroke(kShower);
  for (int i = 1; i <= kDrops; ++i) {
    Sprite* drop = drops[i];
    // Showing a drop is apart from counting it: the soap may hide a drop already tagged wet, and
    // the shower brings its picture back without a second count.
    if (!drop->isVisible() && meets(drop, handBrush)) {
      drop->setVisible(true);
      if (i == kVoiceDrop && !toolVoiceBusy) {
        toolVoiceBusy = true;
        AudioEngine::getInstance()->playEffect(kDropVoice);
        scheduleOnce([this](float) { Reset_ToolVocal(); }, kDropVoiceBusy, "Reset_ToolVocal");
      }
    }
    if (holds(handBrush, drop) && drop->getTag() == kDry && !phaseDone[kShowerPhase]) {
      drop->setTag(kWet);
      if (++showerCount >= kShowerGoal) showerFinish();
      return;
    }
  }
}

void SpaView2::showerFinish() {
  restorePanel();
  showerCount = 0;
  if (burstLayer) burstLayer->ResetParticle(false, handSprite->getPosition(), 0.2f);
  for (int i = 1; i <= kDrops; ++i) drops[i]->setTag(kWet);
  showerParticle->setVisible(false);
  showerParticle->stopSystem();
  clearLayer(handDirtTexture);
  phaseDone[kShowerPhase] = true;
  Phase_Complete();
  selectedTool = kNoTool;
  AudioEngine::getInstance()->stopEffect(loopSoundId);
  closeTool(kShower, Vec2(378, 84));
}

// All drops start wet here whatever the shower did, so the goal of 62 can be reached even when the
// towel comes first.
void SpaView2::towelFreshStart() {
  if (!phaseDone[kTowelPhase] && panelIcons[kTowel]->getOpacity() == 255) {
    panelIcons[kTowel]->setOpacity(254);
    towelCount = 0;
    for (int i = 1; i <= kDrops; ++i) drops[i]->setTag(kWet);
  }
}

// Every wet drop under the towel counts in the same move.
void SpaView2::towelMove() {
  if (handSprite && meets(handBrush, handSprite)) rubSound(kTowelRub, 0.75f);
  stroke(kTowel);
  for (int i = 1; i <= kDrops; ++i) {
    Sprite* drop = drops[i];
    if (drop->isVisible() && meets(drop, handBrush)) drop->setVisible(false);
    if (holds(handBrush, drop) && drop->getTag() == kWet && !phaseDone[kTowelPhase]) {
      drop->setTag(kWiped);
      // The loop runs on after the finish. By then every tag is kWiped and the phase flag is set,
      // so later drops add nothing and the equality fires once.
      if (++towelCount == kTowelGoal) towelFinish();
    }
  }
}

// The towel's finish stops the soap foam, not the shower water, as the scene always did.
void SpaView2::towelFinish() {
  restorePanel();
  towelCount = 0;
  if (burstLayer) burstLayer->ResetParticle(false, handSprite->getPosition(), 0.2f);
  for (int i = 1; i <= kDrops; ++i) {
    drops[i]->setVisible(false);
    drops[i]->setTag(kWiped);
  }
  soapParticle->setVisible(false);
  soapParticle->stopSystem();
  clearLayer(handDirtTexture);
  phaseDone[kTowelPhase] = true;
  Phase_Complete();
  selectedTool = kNoTool;
  AudioEngine::getInstance()->stopEffect(loopSoundId);
  closeTool(kTowel, Vec2(378, 84));
  scheduleOnce([this](float) { Appricaition(); }, 0.4f, "Appricaition");
}
