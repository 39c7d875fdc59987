// Nail cleaning: cotton and spray tick invisible markers on the five nails while they erase
// their nail-dirt layers; a nail is clean for a tool once enough markers and its key marker
// are ticked.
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

constexpr const char* kNailPicture = "Spa_Nail_%d.png";
constexpr const char* kMarkerPicture = "fire.png";
constexpr const char* kCottonRub = "cotton rub.mp3";
constexpr float kCottonRubGuard = 0.5f;

// Marker marks.
constexpr int kUntouched = 255;
// Markers are never drawn, so their opacity is free to hold their state: 255 untouched, 254
// ticked, 253 for a key marker whose nail has been counted clean. The values must stay distinct,
// because the tests on them are exact matches.
constexpr int kTicked = 254;
constexpr int kClean = 253;

// Indexed from 1 (entry 0 is point 1).
constexpr Vec2 kNailCheckPoints[] = {
    {74, 731}, {96, 735}, {67, 710}, {80, 661}, {104, 661}, {128, 661}, {80, 680}, {104, 680},
    {128, 680}, {80, 700}, {104, 700}, {128, 700}, {141, 805}, {167, 805}, {177, 874}, {141, 825},
    {167, 825}, {193, 825}, {141, 845}, {167, 845}, {193, 845}, {141, 865}, {167, 865},
    {193, 865}, {274, 876}, {297, 876}, {320, 876}, {274, 897}, {297, 897}, {327, 906},
    {274, 918}, {297, 918}, {320, 918}, {274, 939}, {297, 939}, {320, 939}, {274, 960},
    {297, 960}, {436, 890}, {462, 890}, {488, 890}, {436, 907}, {462, 907}, {488, 907},
    {474, 947}, {462, 923}, {488, 923}, {436, 940}, {462, 940}, {488, 940}, {673, 558},
    {690, 558}, {708, 558}, {725, 558}, {673, 574}, {690, 574}, {708, 574}, {725, 574},
    {673, 590}, {733, 593}, {708, 590}, {725, 590},
};

// first to last is an inclusive run of marker numbers counted from 1, and key must lie inside it.
// The burst points are in design units, one for each tool.
struct NailSpan {
  int first, last, key, threshold;
  Vec2 cottonBurst, sprayBurst;
};
// Entry 0 is blank so that a nail number indexes its own row. The threshold has to be passed, not
// met: nail 1 owns 12 markers with threshold 10, so 11 must be ticked; nail 3 owns 14 with
// threshold 12, so 13.
constexpr NailSpan kNailSpans[SpaView2::kNails + 1] = {
    {},
    {1, 12, 1, 10, {104, 693}, {104, 693}},
    {13, 24, 15, 10, {172, 863}, {172, 913}},
    {25, 38, 30, 12, {312, 930}, {312, 980}},
    {39, 50, 45, 10, {470, 918}, {470, 968}},
    {51, 62, 60, 10, {711, 590}, {761, 649}},
};

}  // namespace

void SpaView2::buildNails() {
  for (int i = 1; i <= kNails; ++i) {
    nailSprites[i] = Sprite::create(numbered(kNailPicture, i));
    // The nail pictures share the point where the hand picture is put, so moving one means moving
    // the other.
    nailSprites[i]->setPosition(design(371, 648));
    nailSprites[i]->setScale(ds());
    addChild(nailSprites[i], 5);
  }
}

void SpaView2::buildNailMarkers() {
  for (int i = 1; i <= kNailPoints; ++i) nailCheckPoints[i] = design(kNailCheckPoints[i - 1]);
  for (int i = 1; i <= kNailPoints; ++i) {
    for (int set : {kSpraySet, kCottonSet}) {
      Sprite* marker = createSprite(this, kMarkerPicture, nailCheckPoints[i], 100);
      marker->setVisible(false);  // only its place and its marks matter
      nailMarkers[set][i] = marker;
    }
  }
}

// At most one marker is ticked a move; a finished tool erases and ticks nothing.
void SpaView2::nailMove(int set) {
  const int phase = set == kCottonSet ? kCottonPhase : kSprayPhase;
  if (phaseDone[phase]) return;
  stroke(set == kCottonSet ? kCotton : kSpray);
  auto& markers = nailMarkers[set];
  for (int i = 1; i <= kNailPoints; ++i) {
    if (set == kCottonSet && i <= kNails &&
        eraseBrush->getBoundingBox().intersectsRect(nailSprites[i]->getBoundingBox()))
      rubSound(kCottonRub, kCottonRubGuard);
    // The brush must cover the marker's position, and a marker already ticked is passed over, so a
    // brush held over several takes them in number order, one a move.
    if (hitBrush->getBoundingBox().containsPoint(markers[i]->getPosition()) &&
        markers[i]->getOpacity() == kUntouched) {
      markers[i]->setOpacity(kTicked);
      break;
    }
  }
  Particle_Done();
}

// Recounts the held tool's markers from scratch on each call; no running total is kept.
void SpaView2::Particle_Done() {
  int set;
  if (selectedTool == kSpray)
    set = kSpraySet;
  else if (selectedTool == kCotton)
    set = kCottonSet;
  else
    return;
  auto& markers = nailMarkers[set];
  int clean = 0;
  for (int nail = 1; nail <= kNails; ++nail) {
    const NailSpan& span = kNailSpans[nail];
    int ticked = 0;
    for (int i = span.first; i <= span.last; ++i)
      if (markers[i]->getOpacity() == kTicked) ++ticked;
    Sprite* key = markers[span.key];
    if (ticked > span.threshold && key->getOpacity() == kTicked) {
      // Going from 254 to 253 makes the condition above fail from now on, so a nail gives its
      // burst and praise once per tool.
      key->setOpacity(kClean);
      const Vec2 burst = set == kCottonSet ? span.cottonBurst : span.sprayBurst;
      if (burstLayer) burstLayer->ResetParticle(false, design(burst), 0.2f);
      scheduleOnce([this](float) { Appricaition(); }, 0.5f, "Appricaition");
    }
    if (key->getOpacity() == kClean) ++clean;
  }
  if (clean < kNails) return;

  const bool cotton = set == kCottonSet;
  // The flag goes up first because Phase_Complete reads it.
  phaseDone[cotton ? kCottonPhase : kSprayPhase] = true;
  Phase_Complete();
  clearLayer(cotton ? nailBlackDirtTexture : nailYellowDirtTexture);
  // restorePanel resets selectedTool, so the number is kept for closeTool.
  const int tool = selectedTool;
  restorePanel();
  if (!cotton) {
    // With selectedTool already cleared, the finger's lift takes putAwayTool's no-tool branch,
    // which would leave the spray loop running, so it has to stop here.
    AudioEngine::getInstance()->stopEffect(loopSoundId);
    sprayParticle->stopSystem();
  }
  closeTool(tool, cotton ? Vec2(286, 105) : Vec2(553, 142));
}
