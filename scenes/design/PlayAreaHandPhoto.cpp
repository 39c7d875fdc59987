// Both hands photographed into the magazine cover for the Java part's full-screen camera.
// Nothing calls it.
#include "bridge/JavaClasses.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/jni_helper.h"
#include "engine/menu_item.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "scenes/design/PlayArea.h"
#include "toolkit/DesignSpace.h"
#include "toolkit/QebGestureSprite.h"

using namespace engine;

namespace {

// Renders each hand layer to a texture, places the two results on the cover layer, then renders
// that layer into one saved picture. Set_HandPhoto drives the steps: it hides hints and buttons,
// takes the hands, then the cover, and passes the cover's file name to Java. The order matters,
// because the cover is drawn with the hand textures made just before. Changes to visibility and
// scale made for a picture are undone once it is drawn, except for the hints.
constexpr const char* kLeftFile = "Left_Hand_Image_Save.png";
constexpr const char* kRightFile = "Right_Hand_Image_Save.png";
constexpr const char* kCoverFile = "Full_Camera_Image_Save.png";
constexpr float kHandPhotoScale = 0.45f;

RenderTexture* drawAlone(Node* node) {
  const Size win = Director::getInstance()->getWinSize();
  RenderTexture* target = RenderTexture::create(win.width, win.height);
  if (!target) return nullptr;
  target->begin();
  node->visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, true);
  target->end();
  Director::getInstance()->getRenderer()->render();
  return target;
}

// The hand layer's picture, shown (upright) in `photo` and saved under `file`.
void photographHand(Layer* hand, Sprite* photo, const char* file, Vec2 at, bool alsoRgb) {
  // A hidden layer draws nothing and one hand is usually hidden, so the layer is shown for the
  // render and then put back.
  const bool shown = hand->isVisible();
  hand->setVisible(true);
  RenderTexture* target = drawAlone(hand);
  hand->setVisible(shown);
  // The layer's visibility is already restored here, so a failed target changes nothing and the
  // photo sprite keeps its old texture.
  if (!target) return;
  const std::string path = FileUtils::getInstance()->getWritablePath() + file;
  if (alsoRgb) {
    if (Image* image = target->newImage(true)) image->saveToFile(path, true);
  }
  target->saveToFile(file, true);
  photo->setTexture(target->getSprite()->getTexture());
  // Render textures hold their rows bottom up, so the sprite is flipped to stand upright.
  photo->setFlippedY(true);
  photo->setScale(kHandPhotoScale);
  photo->setPosition(at.x * DesignScaleX(), at.y * DesignScaleY());
}

}  // namespace

void PlayArea::Set_HandPhoto() {
  TextureCache::getInstance()->removeAllTextures();
  leftHintHand->setVisible(false);
  rightHintHand->setVisible(false);
  for (Sprite* circle : ringHint) circle->setVisible(false);
  Scene* running = Director::getInstance()->getRunningScene();
  // The scene's vertical scale is set to 1 for all three pictures and restored after the last;
  // without a running scene there is nothing to change.
  const float sceneScaleY = running ? running->getScaleY() : 1.0f;
  if (running) running->setScaleY(1.0f);

  photographHand(leftHandLayer, photoLeftHand, kLeftFile, {609, 260}, false);
  photographHand(rightHandLayer, photoRightHand, kRightFile, {159, 260}, true);

  // The layer normally rests at scale 0 and would render empty, so it is opened only for this
  // picture.
  cameraLayer->setScale(1);
  Node* covered[] = {photoShade, photoSprite, photoSaveItem, photoCloseItem};
  for (Node* node : covered) node->setVisible(false);
  RenderTexture* cover = drawAlone(cameraLayer);
  if (running) running->setScaleY(sceneScaleY);
  cameraLayer->setScale(0);
  for (Node* node : covered) node->setVisible(true);
  if (cover) cover->saveToFile(kCoverFile, true);

  // Called after the save, since Java is given just the file name and not the pixels.
  JniHelper::callStaticVoidMethod(javaclass::kAppActivity, "OpenCamaraFullScreen",
                                  "(Ljava/lang/String;)V", std::string(kCoverFile));
  scheduleOnce([this](float) { setTochOn(); }, 2.0f, "setTochOn");
}
