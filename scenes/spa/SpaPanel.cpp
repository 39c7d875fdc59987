// The tool panel: board, pages, arrows and toggle; picking a tool, carrying it and putting it
// away.
#include "app/Globals.h"
#include "engine/action_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/touch.h"
#include "scenes/spa/SpaDetail.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kPanelPicture = "Spa_Panel.png";
constexpr const char* kIconPicture = "Spa_PanelTool%d.png";
constexpr const char* kShadowPicture = "Spa_PanelToolShadow%d.png";
constexpr const char* kHandToolPicture = "Spa_Use_Tool%d.png";
constexpr const char* kHintPicture = "Spa_Tool%d_Hint.png";
constexpr const char* kNextArrowPicture = "Panel_nxt.png";
constexpr const char* kPreviousArrowPicture = "Panel_pre.png";
constexpr const char* kPanelShowPicture = "Setting_Panelshow.png";
constexpr const char* kPanelHidePicture = "Setting_Panelhide.png";

constexpr const char* kPanelEntrySound = "Panel Entry.mp3";
constexpr const char* kPanelExitSound = "panel exit.mp3";
constexpr const char* kPageSound = "OBJECT IN.mp3";
constexpr const char* kShowerLoop = "Shower.mp3";
constexpr const char* kSprayLoop = "spray.mp3";

constexpr float kPanelDrop = 300;  // raw, below the screen until the entry
constexpr float kPanelSlide = 0.3f;
constexpr float kPanelLock = 0.35f;
constexpr float kPageLock = 0.5f;
constexpr float kPageSlide = 0.45f;
constexpr float kPutAwayLock = 0.25f;
constexpr float kToolVoiceBusy = 2.0f;
constexpr uint8_t kDisabledArrow = 150;

// Icon places in the page layer, before the page offset: x in design units, y as
// design y − 3 × I5_Width.
struct IconSlot {
  int page;
  float x, y;
};
// Indexed by tool number, with entry 0 blank. A slot on page 2 with x 212 is placed at 2w + 212 ×
// fx() in the layer; once the layer stands at −2w, the icon shows at 212 × fx() on screen.
constexpr IconSlot kIconSlots[SpaView2::kTools + 1] = {
    {}, {0, 369, 230}, {1, 193, 238}, {1, 582, 238}, {1, 372, 263}, {2, 212, 224}, {2, 412, 264},
};

struct ToolVoice {
  const char* line;
  const char* other;  // played instead when the random bit is clear; null: always `line`
};
constexpr ToolVoice kToolVoices[SpaView2::kTools + 1] = {
    {nullptr, nullptr},
    {"Remove the Thorns.mp3", nullptr},
    {"Apply some soap.mp3", nullptr},
    {"Wipe it nicely.mp3", nullptr},
    {"Wash it.mp3", nullptr},
    {"Clean the nails.mp3", "Wipe it nicely.mp3"},
    {"Spray on nails.mp3", "Spray it.mp3"},
};

// Where each tool rests on its way back to the panel after a touch-up.
constexpr Vec2 kPutAwayHomes[SpaView2::kTools + 1] = {
    {}, {373, 114}, {147, 106}, {557, 95}, {597, -99}, {286, 105}, {750, 137},
};

float windowWidth() { return Director::getInstance()->getWinSize().width; }

void place(Sprite* sprite, Vec2 p) { sprite->setPosition(p); }

}  // namespace

// Builds the panel below its place and parks the hand tools off screen; Panel_Entery brings the
// panel up later. The page layer holds the pages side by side, one window width apart, so changing
// page is just a sideways move of that layer.
void SpaView2::buildPanel() {
  const float w = windowWidth();
  toolPanel = createSprite(this, kPanelPicture, Vec2(384 * fx(), 140 * fy() - 3 * I5_Width), 6);
  toolPanel->setPositionY(toolPanel->getPositionY() - kPanelDrop);
  if (isIphone5) toolPanel->setScaleX(1.25f * fx());

  pageLayer = Layer::create();
  pageLayer->setPosition(0, 0);
  addChild(pageLayer, 6);
  pageLayer->setPositionY(pageLayer->getPositionY() - kPanelDrop);

  for (int n = 1; n <= kTools; ++n) {
    panelIcons[n] = createSprite(pageLayer, numbered(kIconPicture, n), Vec2(), 0);
    iconShadows[n] = Sprite::create(numbered(kShadowPicture, n));
    // The shadow is a child of its icon, so hiding or moving the icon takes the shadow along.
    panelIcons[n]->addChild(iconShadows[n], -1);
    handTools[n] = createSprite(this, numbered(kHandToolPicture, n), design(OffscreenPosition), 50);
  }
  handTools[kTowel]->setScale(1.2f * fx(), 1.2f * fy());
  handTools[kShower]->setFlippedX(true);
  handTools[kSpray]->setFlippedX(true);
  handTools[kCotton]->setRotation(30);

  for (int n = 1; n <= kTools; ++n) {
    const IconSlot& slot = kIconSlots[n];
    panelIcons[n]->setPosition(slot.page * w + slot.x * fx(), slot.y * fy() - 3 * I5_Width);
    Size size = panelIcons[n]->getContentSize();
    iconShadows[n]->setPosition(size.width / 2, size.height / 2);
  }

  pagePreviousArrow =
      createSprite(this, kPreviousArrowPicture, Vec2(52, 222 * fy() - 3 * I5_Width), 6);
  // Starts dimmed because the first page shown is 1 and this arrow works only from page 2.
  pagePreviousArrow->setOpacity(kDisabledArrow);
  pagePreviousArrow->setPositionY(pagePreviousArrow->getPositionY() - kPanelDrop);
  pageNextArrow =
      createSprite(this, kNextArrowPicture, Vec2(673 * fx() + 45, 222 * fy() - 3 * I5_Width), 6);
  pageNextArrow->setPositionY(pageNextArrow->getPositionY() - kPanelDrop);
}

void SpaView2::Panel_Entery() {
  AudioEngine::getInstance()->playEffect(kPanelEntrySound);
  lockTouches(kPanelLock);
  const Vec2 up(0, kPanelDrop * fy());
  toolPanel->runAction(MoveBy::create(kPanelSlide, up));
  // An absolute move, so the layer ends at exactly y 0, the value touchPanel compares with to tell
  // whether the panel is up. Its x follows panelPage, so the panel comes back on the page it was
  // left on.
  pageLayer->runAction(MoveTo::create(kPanelSlide, Vec2(-windowWidth() * panelPage, 0)));
  pageNextArrow->runAction(MoveBy::create(kPanelSlide, up));
  pagePreviousArrow->runAction(MoveBy::create(kPanelSlide, up));
}

void SpaView2::Panel_Exit() {
  AudioEngine::getInstance()->playEffect(kPanelExitSound);
  lockTouches(kPanelLock);
  const Vec2 down(0, -kPanelDrop * fy());
  for (Node* node : {static_cast<Node*>(toolPanel), static_cast<Node*>(pageLayer),
                     static_cast<Node*>(pageNextArrow), static_cast<Node*>(pagePreviousArrow)})
    node->runAction(MoveBy::create(kPanelSlide, down));
}

// Ends at fx(), fy() whatever scale the node had before. Soap and towel are held at larger scales,
// so pickTool gives them sequences of their own.
void SpaView2::squeeze(Node* node) {
  node->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * fx(), 0.9f * fy()),
                                   ScaleTo::create(0.1f, fx(), fy())));
}

// Toggle, arrows, then the icons. The toggle reacts only once it is shown: hidden, its box
// would bring the panel up before the scheduled entry, which then lifted it a second time.
bool SpaView2::touchPanel(Touch* touch) {
  if (!toolPanel) return false;
  if (panelToggle->isVisible() && panelToggle->getBoundingBox().containsPoint(touchPoint) &&
      !isBusy(pageLayer)) {
    AudioEngine::getInstance()->playEffect(kOtherButtonSound);
    // Read before either slide begins, since Panel_Exit and Panel_Entery move the layer away from
    // 0 or back to it.
    const bool up = pageLayer->getPositionY() == 0;
    panelToggle->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * fx(), 0.9f * fy()),
                                            ScaleTo::create(0.1f, fx(), fy()),
                                            TlkImageChange::create(up ? kPanelShowPicture : kPanelHidePicture, 0)));
    if (up)
      Panel_Exit();
    else
      Panel_Entery();
    return true;
  }
  const float w = windowWidth();
  auto slidePage = [this] {
    AudioEngine::getInstance()->playEffect(kOtherButtonSound);
    AudioEngine::getInstance()->playEffect(kPageSound);
    lockTouches(kPageLock);
  };
  // The arrows keep panelPage between 1 and 2: it starts at 1, this arrow works up to page 1 and
  // the other from page 2.
  if (pageNextArrow->getBoundingBox().containsPoint(touchPoint) && panelPage <= 1) {
    // The arrow dims when this press reaches the last page. The test uses the page before the
    // step: on page 1 it picks the fade, then panelPage becomes 2 and the layer slides to −2w.
    auto* press = Sequence::create(ScaleTo::create(0.1f, 0.9f * fx(), 0.9f * fy()),
                                   ScaleTo::create(0.1f, fx(), fy()),
                                   panelPage == 1 ? FadeTo::create(0, kDisabledArrow) : nullptr);
    pageNextArrow->runAction(press);
    pagePreviousArrow->setOpacity(255);
    slidePage();
    ++panelPage;
    pageLayer->runAction(EaseElasticOut::create(MoveTo::create(kPageSlide, Vec2(-w * panelPage, 0)), 1.0f));
    return true;
  }
  if (pagePreviousArrow->getBoundingBox().containsPoint(touchPoint) && panelPage >= 2) {
    auto* press = Sequence::create(ScaleTo::create(0.1f, 0.9f * fx(), 0.9f * fy()),
                                   ScaleTo::create(0.1f, fx(), fy()),
                                   panelPage == 2 ? FadeTo::create(0, kDisabledArrow) : nullptr);
    pagePreviousArrow->runAction(press);
    pageNextArrow->setOpacity(255);
    toolPanel->setOpacity(255);
    slidePage();
    --panelPage;
    pageLayer->runAction(EaseElasticOut::create(MoveTo::create(kPageSlide, Vec2(-w * panelPage, 0)), 1.0f));
    return true;
  }
  // Icon boxes are in the page layer's own space, and that layer has slid by whole pages, so
  // touchPoint itself would be compared with the wrong places.
  const Vec2 inPage = toLayerSpace(touch, pageLayer);
  for (int n = 1; n <= kTools; ++n) {
    if (panelIcons[n]->getBoundingBox().containsPoint(inPage)) {
      pickTool(n);
      return true;
    }
  }
  return false;
}

// Starts a carry: hides the panel, puts the tool at the finger and starts the sound and particles
// that go with it. onTouchesMoved then steers the tool through followFinger, and the lift ends the
// carry in putAwayTool.
void SpaView2::pickTool(int n) {
  // Opacity is used, not visibility, because touchPanel reads the toggle's visibility as the sign
  // that its first showing has come; hiding it that way would make restorePanel reveal it before
  // its delay is over. It also takes the other three buttons off the opacity 255 that
  // onTouchesBegan asks for.
  for (Sprite* button : {nextButton, previousButton, menuButton, panelToggle}) button->setOpacity(0);
  for (Node* node : {static_cast<Node*>(toolPanel), static_cast<Node*>(pageLayer),
                     static_cast<Node*>(pagePreviousArrow), static_cast<Node*>(pageNextArrow)})
    node->setVisible(false);
  AudioEngine::getInstance()->playEffect(kTapButtonSound);
  // Must come before the followFinger calls below, which do nothing while no tool is selected.
  selectedTool = n;
  panelIcons[n]->setVisible(false);
  Sprite* tool = handTools[n];
  tool->setPosition(touchPoint);
  toolHint->setTexture(TextureCache::getInstance()->addImage(numbered(kHintPicture, n)));
  toolHint->stopAllActions();
  toolHint->runAction(ScaleTo::create(0.5f, fx(), fy()));

  const float x = touchPoint.x, y = touchPoint.y;
  switch (n) {
    case kTweezers:
      squeeze(tool);
      place(tool, Vec2(x - 25 * fx(), y + 140 * fy()));
      tipMarker->setPosition(tool->getPositionX() + 5 * fx(),
                             tool->getPositionY() + tool->getContentSize().height / 4);
      playFirstUseVoice(n);
      break;
    case kSoap:
      tool->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f * ds()), ScaleTo::create(0.1f, 1.3f * ds())));
      playFirstUseVoice(n);
      soapParticle->setPosition(tool->getPosition());
      soapParticle->setVisible(true);
      soapParticle->resetSystem();
      Soap_Tap();
      break;
    case kTowel:
      tool->runAction(Sequence::create(ScaleTo::create(0.1f, 1.4f * ds()), ScaleTo::create(0.1f, 1.5f * ds())));
      playFirstUseVoice(n);
      towelFreshStart();
      Shower_Tap();
      break;
    case kShower:
      squeeze(tool);
      place(tool, Vec2(x - 300 * fx(), y - 580 * fy()));
      playFirstUseVoice(n);
      // Shower and spray share loopSoundId, which works because one tool is held at a time. Any
      // path that puts one of them away has to stop the loop by this id.
      loopSoundId = AudioEngine::getInstance()->playEffect(kShowerLoop, true);
      showerParticle->setVisible(true);
      showerParticle->resetSystem();
      // Brings the water to the shower head at once; otherwise it would start from its last place
      // and stay there until the finger moved.
      followFinger();
      showerFreshStart();
      Shower_Tap();
      break;
    case kCotton:
      squeeze(tool);
      place(tool, Vec2(x + 80 * fx(), y + 100 * fy()));
      playFirstUseVoice(n);
      break;
    case kSpray:
      squeeze(tool);
      place(tool, Vec2(x, y + 100 * fy()));
      playFirstUseVoice(n);
      loopSoundId = AudioEngine::getInstance()->playEffect(kSprayLoop, true);
      sprayParticle->resetSystem();
      followFinger();
      break;
    default: break;
  }
  if (n != kShower) panelIcons[kShower]->setOpacity(255);
  if (n != kTowel) panelIcons[kTowel]->setOpacity(255);
}

// Once per tool and visit, at the first pick that finds no voice playing.
void SpaView2::playFirstUseVoice(int n) {
  Sprite* tool = handTools[n];
  // The hand tool's opacity doubles as the mark: 255 means its line is still due, 254 that it has
  // been played. If another voice is running the mark is left alone, so the line comes at a later
  // pick.
  if (toolVoiceBusy || tool->getOpacity() != 255) return;
  tool->setOpacity(254);
  toolVoiceBusy = true;
  const ToolVoice& voice = kToolVoices[n];
  const char* line = voice.line;
  // For cotton and spray an even random number gives the second line, an odd one the first.
  if (voice.other && (random::next32() & 1) == 0) line = voice.other;
  AudioEngine::getInstance()->playEffect(line);
  scheduleOnce([this](float) { Reset_ToolVocal(); }, kToolVoiceBusy, "Reset_ToolVocal");
}

// Where the held tool stands relative to the finger, and what it carries along. The cotton
// stands 30 units left of its pick place and the tip marker 70, as the tool was tuned.
void SpaView2::followFinger() {
  if (selectedTool == kNoTool) return;
  Sprite* tool = handTools[selectedTool];
  const float x = touchPoint.x, y = touchPoint.y;
  const Size size = tool->getContentSize();
  switch (selectedTool) {
    case kTweezers:
      place(tool, Vec2(x - 25 * fx(), y + 140 * fy()));
      tipMarker->setPosition(tool->getPositionX() - 65 * fx(), tool->getPositionY() + size.height / 4);
      break;
    case kSoap:
      place(tool, touchPoint);
      soapParticle->setPosition(tool->getPosition());
      break;
    case kTowel: place(tool, Vec2(x, y - 15)); break;
    case kShower:
      place(tool, Vec2(x - 300 * fx(), y - 580 * fy()));
      showerParticle->setPosition(tool->getPositionX() + size.width / 2.5f + 25,
                                  tool->getPositionY() + size.height / 2.3f + 30);
      break;
    case kCotton: place(tool, Vec2(x + 50 * fx(), y + 100 * fy())); break;
    case kSpray:
      place(tool, Vec2(x, y + 100 * fy()));
      sprayParticle->setPosition(tool->getPositionX() + 6 * fx(),
                                 tool->getPositionY() + size.height / 2.2f - 3 * fy());
      break;
    default: break;
  }
}

// Runs on a finger's lift, whatever was held. With no tool it just restores the panel, which also
// covers a tool that a finished phase has already closed. Otherwise it stops what pickTool started
// for that tool and leaves the rest to closeTool.
void SpaView2::putAwayTool() {
  AudioEngine::getInstance()->stopEffect(rubSoundId);
  if (handBrush) handBrush->setPosition(design(OffscreenPosition));
  const int n = selectedTool;
  if (n == kNoTool) {
    restorePanel();
    return;
  }
  switch (n) {
    case kTweezers:
      if (holdingThorn) releaseThorn();
      break;
    case kSoap:
      soapParticle->setVisible(false);
      soapParticle->stopSystem();
      break;
    case kShower:
      AudioEngine::getInstance()->stopEffect(loopSoundId);
      showerParticle->setVisible(false);
      showerParticle->stopSystem();
      break;
    case kSpray:
      AudioEngine::getInstance()->stopEffect(loopSoundId);
      sprayParticle->stopSystem();
      break;
    default: break;
  }
  closeTool(n, kPutAwayHomes[n]);
}

// Finished phases call this directly, with the finger still down, so it must not rely on a lift.
// The tool flies home and then jumps off screen; the icon waits the same 0.2 s, so that it returns
// as the tool goes.
void SpaView2::closeTool(int n, Vec2 home) {
  lockTouches(kPutAwayLock);
  handTools[n]->runAction(
      Sequence::create(MoveTo::create(0.2f, design(home)), Place::create(design(OffscreenPosition))));
  panelIcons[n]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create()));
  restorePanel();
}

// Undoes the hiding done by pickTool and clears selectedTool, which lets onTouchesBegan offer the
// panel again. A second run leaves the same state, as when Particle_Done calls it both directly
// and through closeTool. A caller that still needs the tool number must copy it first.
void SpaView2::restorePanel() {
  for (Node* node : {static_cast<Node*>(toolPanel), static_cast<Node*>(pageLayer),
                     static_cast<Node*>(pagePreviousArrow), static_cast<Node*>(pageNextArrow)})
    node->setVisible(true);
  for (Sprite* button : {nextButton, previousButton, menuButton, panelToggle}) button->setOpacity(255);
  // Ends the hint's growth if it is still running, or two scalings would work against each other.
  toolHint->stopAllActions();
  toolHint->runAction(ScaleTo::create(0.5f, 0));
  selectedTool = kNoTool;
}
