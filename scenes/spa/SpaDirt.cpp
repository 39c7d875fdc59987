// The dirt layers: full-window render textures painted once and erased by brush stamps along
// the finger's path, and the two copies that move the soap's picture in and out.
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "scenes/spa/SpaDetail.h"
#include "scenes/spa/SpaView2.h"
#include "toolkit/Builders.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kHandDirtPicture = "Spa_HandDirt.png";
constexpr const char* kExtraDirtPicture = "extra_hand_dirt_spa.png";
constexpr const char* kBlackDirtPicture = "Spa_BlackDirt%d.png";
constexpr const char* kYellowDirtPicture = "Spa_YellowDirt%d.png";
constexpr const char* kBrushPicture = "Pencil_Brush.png";
// Out of 255, so about 69 percent: the skin and nail show through the nail dirt.
constexpr uint8_t kNailDirtOpacity = 175;

// The layers are of the design size in pixels whatever the window.
constexpr float kLayerWidth = 768;
constexpr float kLayerHeight = 1024;

// Erases: each channel of the layer times one minus the brush's.
constexpr BlendFunc kEraseBlend{gl::kZero, gl::kOneMinusSrcColor};

Renderer* renderer() { return Director::getInstance()->getRenderer(); }

// Gives null if the texture can't be made; the code that uses these layers tests for that before
// drawing.
RenderTexture* addLayer(Node* parent, int z) {
  RenderTexture* layer = RenderTexture::create(kLayerWidth, kLayerHeight);
  if (!layer) return nullptr;
  layer->setPosition(design(384, 512));
  parent->addChild(layer, z);
  return layer;
}

// Stretched, not added anywhere.
RefPtr<Sprite> heldPicture(const std::string& file, Vec2 position) {
  // The sprite gets no parent, so this reference is what keeps it alive for later visit() calls.
  RefPtr<Sprite> sprite(Sprite::create(file));
  sprite->setPosition(position);
  sprite->setScale(fx(), fy());
  return sprite;
}

}  // namespace

// Prepares the pictures that buildDirtLayers() paints, so it has to run first.
void SpaView2::buildDirtPictures() {
  handDirtSprite = heldPicture(kHandDirtPicture, design(371, 648));
  extraDirtSprite = heldPicture(kExtraDirtPicture, design(394, 188));
  // Replaces the plain window scale that heldPicture() has just set.
  extraDirtSprite->setScale(1.01f * fx(), 1.2f * fy());
  // Nails count from 1, matching the numbers in the file names; entry 0 of both arrays is left
  // alone.
  for (int i = 1; i <= kNails; ++i) {
    blackDirtSprites[i] =
        heldPicture(numbered(kBlackDirtPicture, i), i == 5 ? design(378, 667) : design(371, 648));
    blackDirtSprites[i]->setOpacity(kNailDirtOpacity);
    yellowDirtSprites[i] = heldPicture(numbered(kYellowDirtPicture, i), design(371, 648));
    yellowDirtSprites[i]->setOpacity(kNailDirtOpacity);
  }
}

// Paints each kind of dirt into a layer of its own, so that a tool can erase one without touching
// the others. The soap layer stays unpainted until Soap_Tap() fills it.
void SpaView2::buildDirtLayers() {
  nailYellowDirtTexture = addLayer(this, 10);
  nailBlackDirtTexture = addLayer(this, 10);
  handDirtTexture = addLayer(this, 4);
  soapLayerTexture = addLayer(this, 4);
  if (nailBlackDirtTexture) {
    nailBlackDirtTexture->begin();
    for (int i = 1; i <= kNails; ++i) blackDirtSprites[i]->visit();
    nailBlackDirtTexture->end();
  }
  if (nailYellowDirtTexture) {
    nailYellowDirtTexture->begin();
    for (int i = 1; i <= kNails; ++i) yellowDirtSprites[i]->visit();
    nailYellowDirtTexture->end();
  }
  if (handDirtTexture) {
    handDirtTexture->begin();
    handDirtSprite->visit();
    extraDirtSprite->visit();
    handDirtTexture->end();
  }
  // One call carries out the drawing queued for all the layers above.
  renderer()->render();
}

// eraseBrush works on the nails and the larger handBrush on the hand. hitBrush keeps its normal
// blending because stroke() merely moves it and does not draw it.
void SpaView2::buildBrushes() {
  const Vec2 parked = design(OffscreenPosition);
  hitBrush = createSprite(this, kBrushPicture, parked, -100);
  eraseBrush = createSprite(this, kBrushPicture, parked, -100);
  eraseBrush->setBlendFunc(kEraseBlend);
  handBrush = createSprite(this, kBrushPicture, parked, -100);
  handBrush->setScale(2.5f * fx(), 3 * fy());
  handBrush->setBlendFunc(kEraseBlend);
}

// Stamps from lastStrokePoint to strokePoint one unit apart; moves of 1 or less add up.
void SpaView2::stroke(int tool) {
  RenderTexture* layer = nullptr;
  Sprite* brush = handBrush;
  // The tool decides which layer loses dirt: soap the soap layer, towel and shower the hand dirt,
  // cotton the black and spray the yellow nail dirt. Other tools leave before anything is drawn.
  switch (tool) {
    case kSoap: layer = soapLayerTexture; break;
    case kTowel:
    case kShower: layer = handDirtTexture; break;
    case kCotton: layer = nailBlackDirtTexture; brush = eraseBrush; break;
    case kSpray: layer = nailYellowDirtTexture; brush = eraseBrush; break;
    default: return;
  }
  // Read after the switch, so the index is one of the five tools handled there.
  const float h = handTools[tool]->getContentSize().height;
  const Vec2 from = lastStrokePoint;
  const Vec2 to = strokePoint;
  const float d = from.distance(to);
  if (layer) layer->begin();
  if (d > 1) {
    // A move of 3.6 gives 3 stamps, at t = 0, 0.28 and 0.56. The end point gets none now, but the
    // next stroke starts from it.
    const int n = static_cast<int>(d);
    for (int i = 0; i < n; ++i) {
      const float t = i / d;
      const Vec2 p = from + (to - from) * t;
      Vec2 at = p;
      switch (tool) {
        // Ignores the path: all the stamps of a towel move land 55 above touchPoint and differ in
        // rotation alone.
        case kTowel: at = touchPoint + Vec2(0, 55); break;
        case kShower: at = p + Vec2(125 * fx(), 80 * fy() + 100); break;
        case kCotton:
          // The stamp is raised by the tool's height and hitBrush by less, so the point for hit
          // tests lies a little below the erased spot.
          at = p + Vec2(40 * fx(), h);
          hitBrush->setPosition(p + Vec2(40 * fx(), h / 1.3f));
          break;
        case kSpray:
          at = Vec2(from.x + t * (to.x - from.x) * fx(), p.y + h / 1.08f + 50);
          hitBrush->setPosition(at);
          break;
        default: break;
      }
      brush->setPosition(at);
      // A random turn for each stamp keeps the brush's outline from repeating along the stroke.
      brush->setRotation(static_cast<float>(random::next32() % 360));
      if (layer) brush->visit();
    }
    lastStrokePoint = to;
  }
  if (layer) {
    layer->end();
    renderer()->render();
  }
}

// Requests made while rubSfxBusy is set are dropped, so steady rubbing doesn't start the clip on
// every move. reset_sfx() is called after guard seconds.
void SpaView2::rubSound(const char* file, float guard) {
  if (rubSfxBusy) return;
  rubSfxBusy = true;
  rubSoundId = AudioEngine::getInstance()->playEffect(file);
  scheduleOnce([this](float) { reset_sfx(); }, guard, "reset_sfx");
}

void SpaView2::clearLayer(RenderTexture* layer) {
  if (!layer) return;
  layer->clear(0, 0, 0, 0);
  renderer()->render();
}

// Copies the hand with its present dirt into the soap layer, shows the bubbles and hides the real
// dirt layer. Soap strokes then wipe this copy away. Further calls do nothing until Shower_Tap()
// has run.
void SpaView2::Soap_Tap() {
  if (soapLayerActive) return;
  soapLayerActive = true;
  if (soapLayerTexture) {
    soapLayerTexture->setVisible(true);
    soapLayerTexture->beginWithClear(0, 0, 0, 0);
    // The hand is drawn first so that the dirt lies on top of it in the copy.
    handSprite->visit();
    if (handDirtTexture) handDirtTexture->visit();
    soapLayerTexture->end();
    renderer()->render();
  }
  for (int i = 1; i <= kBubbles; ++i) {
    bubbles[i]->setVisible(true);
    // Once the soap phase is done the bubbles keep the opacity they have.
    if (!phaseDone[kSoapPhase]) bubbles[i]->setOpacity(255);
  }
  // Hidden after the copy is rendered, because visiting an invisible node draws nothing.
  if (handDirtTexture) handDirtTexture->setVisible(false);
}

// The way back from Soap_Tap(): bubbles and the rest of the soap copy are merged into the hand
// dirt layer, so that shower and towel strokes erase them together.
void SpaView2::Shower_Tap() {
  if (!soapLayerActive) return;
  soapLayerActive = false;
  if (handDirtTexture) {
    handDirtTexture->setVisible(true);
    // The old dirt can be cleared, since what remains of it is part of the soap copy drawn below.
    handDirtTexture->beginWithClear(0, 0, 0, 0);
    for (int i = 1; i <= kBubbles; ++i) bubbles[i]->visit();
    if (soapLayerTexture) soapLayerTexture->visit();
    handDirtTexture->end();
    renderer()->render();
  }
  // The bubbles now exist as pixels in the dirt layer; left visible, the sprites would still show
  // where the shower had erased them.
  for (int i = 1; i <= kBubbles; ++i) bubbles[i]->setVisible(false);
  if (soapLayerTexture) soapLayerTexture->setVisible(false);
}
