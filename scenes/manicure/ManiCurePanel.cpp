// The tool panel: built after the first drying, it lends the four nail tools to the finger and
// takes them back.
#include <array>

#include "app/Globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/sprite.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/manicure/ManiCureShared.h"
#include "toolkit/Builders.h"
#include "toolkit/CustomActions.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using manicure::design;

namespace {

constexpr const char* kPanel = "ManiCure_panel.png";
constexpr const char* kRemoverBottle = "ManiCure_color_remover.png";
constexpr const char* kTick = "yes.png";
constexpr float kSlideTime = 0.8f;
constexpr float kZoom = 1.1f;
constexpr float kZoomTime = 0.2f;
// This and kFinishTime each set both a tool's move and the busy mark on the scene, so the two last
// equally long.
constexpr float kReturnTime = 0.5f;
constexpr float kFinishTime = 1.0f;
// The task voice's runner stays busy this long whatever the voice's own length.
constexpr float kTaskVoiceHold = 2.19f;
constexpr float kHintBob = 20;
constexpr int kCarriedZ = 1000;
constexpr int kRestZ = 51;

// Rows follow the Tool enum from kRemover on, so row 3 is kCutter (13). The x values are design
// units and are scaled by width where used.
struct PanelTool {
  const char* thumb;
  float thumbX;
  float homeX;
  Vec2 carry;  // raw, from the finger
  Vec2 tip;    // raw, the touching point from the tool
  const char* voice;
  float voiceLength;
  bool zooms;
  Vec2 finish;  // design units, raw terms added
  float tickX;
};
constexpr PanelTool kTools[ManiCure::kPanelTools] = {
    {"ManiCure_remover_thum.png", 95, 80, {30, 50}, {}, "Remove the nail paint.mp3", 1.64f, true,
     {80, 106}, 121},
    {"ManiCure_cream_thumb.png", 275, 275, {50, 40}, {60, 40}, "cream will cure her skin.mp3", 2.53f,
     true, {275, 217}, 250},
    {"ManiCure_eraser_thumb.png", 475, 475, {0, 0}, {}, "Add some shine to it.mp3", 1.51f, true,
     {475, 217}, 485},
    {"ManiCure_nai_cutter_thumb.png", 650, 650, {-40, 50}, {-30, -60},
     "cut the nails into proper shape.mp3", 2.19f, false, {650, 106}, 650},
};
// Where the cutter's arrows rest after a release; not where they started.
constexpr Vec2 kCutterHintRest[ManiCure::kNails] = {
    {155, 795}, {290, 955}, {396, 1015}, {521, 935}, {657, 695}};
// Strokes that complete each tool. carryTool stops stroking at this count, so a finished tool can
// still be carried without counting further.
constexpr int kToolEnds[ManiCure::kPanelTools] = {ManiCure::kNails, ManiCure::kSpots,
                                                  ManiCure::kNails, ManiCure::kNails};

// The 111 is added after scaling. At a scale of 1 a tool rests at 217, and with I5_Height at 132
// its thumbnail lies at 85.
float homeRow() { return 106 * DesignScaleY() + 111; }
float thumbRow() { return 106 * DesignScaleY() + 111 - I5_Height; }

// A view for one call: the pointers lead to the scene's own nodes, but `count` is a copy and does
// not follow later strokes.
struct ToolParts {
  Sprite* tool;
  Sprite* tip;
  Sprite* const* hints;
  std::size_t hintCount;
  int count;
};

// The remover and the eraser tool have no tip, so callers must test it for null. Any index outside
// 0 to 2 gives the cutter.
ToolParts partsOf(ManiCure& s, int index) {
  switch (index) {
    case 0: return {s.removerTool, nullptr, s.removerHints.data(), s.removerHints.size(), s.nailsCleaned};
    case 1: return {s.creamTool, s.creamTip, s.creamHints.data(), s.creamHints.size(), s.creamSpotsDone};
    case 2: return {s.eraserTool, nullptr, s.eraserHints.data(), s.eraserHints.size(), s.nailsFiled};
    default: return {s.cutterTool, s.cutterTip, s.cutterHints.data(), s.cutterHints.size(), s.nailsCut};
  }
}

}  // namespace

void ManiCure::fun_CreatePanel() {
  panelCreated = true;
  // Drops a lock that was set before the panel existed.
  panelLocked = false;
  panelLayer = Layer::create();
  // Starts 377 raw units to the left; the slide below is the running action that panelSliding
  // looks for.
  panelLayer->setPosition(-377, 0);
  addChild(panelLayer, 100);
  panelBack = createSprite(panelLayer, kPanel, design(Vec2(383, 85)), 0);
  removerBottle = createSprite(panelLayer, kRemoverBottle, design(Vec2(82, 85)), 51);
  removerBottle->setAnchorPoint(Vec2(0.5f, 0.6f));
  for (int i = 0; i < kPanelTools; ++i)
    toolThumbs[i] = createSprite(panelLayer, kTools[i].thumb, Vec2(kTools[i].thumbX * DesignScaleX(), thumbRow()), 0);
  for (int i = 0; i < kPanelTools; ++i) {
    ticks[i] = createSprite(panelLayer, kTick,
                            Vec2(kTools[i].tickX * DesignScaleX(), 95 * DesignScaleY() + 111 - I5_Height), 0);
    // Scale 0 hides the tick until putAway sets it to 1.
    ticks[i]->setScale(0);
  }
  panelLayer->runAction(MoveTo::create(kSlideTime, Vec2(0, 0)));
}

void ManiCure::fun_PanelEnable() {
  panelLocked = false;
  if (panelCreated)
    for (Sprite* thumb : toolThumbs) thumb->setOpacity(255);
}

void ManiCure::fun_PanelDisable() {
  panelLocked = true;
  if (panelCreated)
    for (Sprite* thumb : toolThumbs) thumb->setOpacity(100);
}

// A locked panel does not count as sliding, so while it is locked other touches are not refused
// because of it.
bool ManiCure::panelSliding() const { return panelCreated && !panelLocked && isBusy(panelLayer); }

// True means only that the touch was not refused; whether a tool was picked shows in selectedTool.
bool ManiCure::pickPanelTool() {
  if (!panelCreated || panelLocked) return true;
  if (panelSliding()) return false;
  for (int i = 0; i < kPanelTools; ++i) {
    ToolParts parts = partsOf(*this, i);
    // A tool still on its way home cannot be picked: its pending putAway would hide it in the
    // finger.
    if (!toolThumbs[i]->getBoundingBox().containsPoint(touchPoint) || isBusy(parts.tool)) continue;
    dryerHint->stopAllActions();
    dryerHint->setScale(0);
    Hide_Setting();
    toolThumbs[i]->setVisible(false);
    selectedTool = kRemover + i;
    parts.tool->setVisible(true);
    parts.tool->setLocalZOrder(kCarriedZ);
    if (kTools[i].zooms) handLayer->runAction(ScaleTo::create(kZoomTime, kZoom));
    if (i == 0) removerBottle->setVisible(false);
    manicure::stopAllEffects();
    manicure::playOnce(manicure::kTapSound);
    bool anyDone = false;
    for (std::size_t h = 0; h < parts.hintCount; ++h) {
      Sprite* hint = parts.hints[h];
      // The cutter's arrows start one bob lower: from a rest at 795 to 775, then between 775 and
      // 755. releaseTool sets fixed points, so the shift does not add up over repeated picks.
      if (i == 3) hint->setPosition(hint->getPosition() + Vec2(0, -kHintBob));
      hint->setVisible(true);
      hint->runAction(RepeatForever::create(Sequence::create(
          MoveBy::create(0.5f, Vec2(0, -kHintBob)), MoveBy::create(0.5f, Vec2(0, kHintBob)))));
      // A hint scaled to 0 marks a nail or spot already done. One such hint is enough to keep the
      // task voice silent on a later pick.
      anyDone = anyDone || hint->getScaleX() == 0;
    }
    // The task voice starts at once and is cut at its length.
    if (!anyDone)
      voiceRunner->runAction(Spawn::create(
          DelayTime::create(kTaskVoiceHold),
          TlkSoundAction::create(kTools[i].voice, kTools[i].voiceLength, 0)));
  }
  return true;
}

void ManiCure::carryTool() {
  int i = manicure::toolIndex(selectedTool);
  ToolParts parts = partsOf(*this, i);
  parts.tool->setLocalZOrder(kCarriedZ);
  toolThumbs[i]->setVisible(false);
  parts.tool->setPosition(touchPoint + kTools[i].carry);
  // Comes after the tool's move because it starts from the new position. With the finger at (300,
  // 400) the cream tool goes to (350, 440) and its tip to (410, 480).
  if (parts.tip) parts.tip->setPosition(parts.tool->getPosition() + kTools[i].tip);
  if (parts.count < kToolEnds[i]) fun_NailPaintRemover(selectedTool);
}

// Takes back an unfinished tool. The index is worked out before selectedTool is cleared, and the
// callback captures it by value because it runs 0.5 s later.
void ManiCure::releaseTool() {
  int i = manicure::toolIndex(selectedTool);
  ToolParts parts = partsOf(*this, i);
  manicure::stopAllEffects();
  selectedTool = kNothing;
  parts.tool->setLocalZOrder(kRestZ);
  parts.tool->runAction(Sequence::create(
      MoveTo::create(kReturnTime, Vec2(kTools[i].homeX * DesignScaleX(), homeRow())),
      CallFunc::create([this, i] { putAway(i, false); })));
  for (std::size_t h = 0; h < parts.hintCount; ++h) {
    Sprite* hint = parts.hints[h];
    hint->setVisible(false);
    // Stopped before the arrows are placed, or the endless bob would carry them off their points
    // again.
    hint->stopAllActions();
    if (i == 0) hint->setPosition(design(manicure::kRemoverHintPoints[h]));
    if (i == 2) hint->setPosition(design(manicure::kEraserHintPoints[h]));
    if (i == 3) hint->setPosition(design(kCutterHintRest[h]));
  }
  markBusy(this, kReturnTime, false);
}

// Unlike releaseTool it leaves the hints alone, and it raises toolsDone, so it must run once per
// completed tool.
void ManiCure::finishTool(int tool) {
  int i = manicure::toolIndex(tool);
  ToolParts parts = partsOf(*this, i);
  markBusy(this, kFinishTime, false);
  Vec2 finish = kTools[i].finish;
  parts.tool->runAction(Sequence::create(MoveTo::create(kFinishTime, design(finish)),
                                         CallFunc::create([this, i] { putAway(i, true); })));
  selectedTool = kNothing;
  Show_Setting();
  ++toolsDone;
}

// Shared end of both ways back, run when the move is over, so the thumbnail returns only as the
// tool vanishes. The zoom is undone just for tools that caused one, which leaves out the cutter.
// An unfinished return never clears an earlier tick.
void ManiCure::putAway(int index, bool finished) {
  partsOf(*this, index).tool->setVisible(false);
  toolThumbs[index]->setVisible(true);
  if (kTools[index].zooms) handLayer->runAction(ScaleTo::create(kZoomTime, 1));
  if (index == 0) removerBottle->setVisible(true);
  if (finished) ticks[index]->setScale(1);
}
