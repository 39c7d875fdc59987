// The editor's side of the saved nail design: records in the data file, the three pictures,
// and loading the pieces back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/texture_cache.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/DesignSpace.h"

using namespace engine;
using namespace FingerDesign;

namespace {

constexpr const char* kLockedFormat = "theme_%d_Locked.png";
constexpr const char* kUnlockedFormat = "theme_%d_Unlocked.png";

std::string themed(const char* format) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, CurrentView);
  return buf;
}

// The fingers a save writes: the current one, or every finger of the chosen hand.
std::vector<int> targetFingers() {
  if (!isApplyToAll) return {isPlayarea_finger_1};
  const int first = WhichHand == 0 ? kLeftHandFirst : kRightHandFirst;
  const int last = WhichHand == 0 ? kLeftHandLast : kRightHandLast;
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// Degrees truncated toward zero, kept inside the int range.
int wholeDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  double t = std::trunc(static_cast<double>(degrees));
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  return static_cast<int>(t > kMax ? kMax : (t < kMin ? kMin : t));
}

// A recorded piece still on the layer: present and not deleted (scale 0).
Node* livePiece(Node* layer, int tag) {
  Node* node = layer->getChildByTag(tag);
  if (!node || node->getScaleX() == 0.0f) return nullptr;
  return node;
}

// One picture of the layer's pieces in layer space, read back upright. Null without GL.
Image* capture(const std::vector<Node*>& nodes) {
  RenderTexture* rt = RenderTexture::create(768 * DesignScaleX(), 1024 * DesignScaleY());
  if (!rt) return nullptr;
  Renderer* renderer = Director::getInstance()->getRenderer();
  rt->begin();
  for (Node* node : nodes) {
    if (node) node->visit(renderer, AffineTransform::IDENTITY, true);
  }
  rt->end();
  renderer->render();
  return rt->newImage(true);
}

void writeImage(const Image* image, const std::string& name) {
  if (image) image->saveToFile(writablePath(name));
}

}  // namespace

void PlayArea1::setData(int finger, const char* imageName, int tag, Vec2 position, int rotation,
                        float scale, int zOrder, bool pinned, int red, int green, int blue) {
  keepRecord(imageName, tag, position, rotation, scale, zOrder, pinned, red, green, blue);
  FileUtils::getInstance()->writeValueMapToFile(saveDictionary, writablePath(dataFileName(finger)));
}

void PlayArea1::keepRecord(const char* imageName, int tag, Vec2 position, int rotation, float scale,
                           int zOrder, bool pinned, int red, int green, int blue) {
  Record record;
  record.image = imageName ? imageName : "";
  record.tag = tag;
  record.position = position;
  record.rotation = rotation;
  record.scale = scale;
  record.zOrder = zOrder;
  record.pinned = pinned;
  record.red = red;
  record.green = green;
  record.blue = blue;
  saveDictionary[recordKey(tag)] = Value(makeRecord(record));
}

void PlayArea1::removeData(int finger, int tag) {
  const std::string path = writablePath(dataFileName(finger));
  ValueMap dict = readDataFile(path);
  dict.erase(recordKey(tag));
  FileUtils::getInstance()->writeValueMapToFile(dict, path);
}

void PlayArea1::getData() {
  // Pictures written since they were last loaded must come from disk again.
  TextureCache::getInstance()->removeAllTextures();
  const std::string path = writablePath(dataFileName(isPlayarea_finger_1));
  if (!FileUtils::getInstance()->isFileExist(path)) return;

  int stickersLoaded = 0;
  int printsLoaded = 0;
  Sprite* newestSticker = nullptr;
  for (const Record& r : readRecords(path)) {
    Sprite* piece = Sprite::create(r.image);
    addChild(piece, r.zOrder);
    piece->setScale(r.scale);
    piece->setTag(r.tag);
    piece->setPosition(r.position);
    if (r.isSticker()) {
      stickerTag = r.tag;
      selectedTag = r.tag;
      piece->setRotation(static_cast<float>(r.rotation));
      pinnedByTag[static_cast<std::size_t>(r.tag)] = r.pinned;
      setPieceLook(r.tag, r.image);
      stickerSprite = piece;
      if (r.tag > maxLoadedStickerTag) {
        maxLoadedStickerTag = r.tag;
        newestSticker = piece;
      }
      ++stickersLoaded;
    } else {
      // A print keeps no rotation and no pin.
      printTag = r.tag;
      const Color3B tint(static_cast<uint8_t>(r.red), static_cast<uint8_t>(r.green),
                         static_cast<uint8_t>(r.blue));
      piece->setColor(tint);
      setPieceLook(r.tag, r.image, tint);
      printSprite = piece;
      if (r.tag > maxLoadedPrintTag) maxLoadedPrintTag = r.tag;
      ++printsLoaded;
    }
  }

  if (printsLoaded > 0) printTag = maxLoadedPrintTag + 1;
  if (stickersLoaded > 0) {
    selectedTag = maxLoadedStickerTag;
    if (selectionPreview && newestSticker) selectionPreview->setTexture(newestSticker->getTexture());
    if (lockButton) {
      const bool pinned = pinnedByTag[static_cast<std::size_t>(maxLoadedStickerTag)];
      lockButton->setTexture(themed(pinned ? kLockedFormat : kUnlockedFormat));
    }
    stickerTag = maxLoadedStickerTag + 1;
  }
}

void PlayArea1::left_finger() {
  TextureCache::getInstance()->removeAllTextures();

  std::vector<Node*> paint{savedPaintSprite, canvasTexture};
  for (int tag = strokeTag - 3; tag <= strokeTag; ++tag) paint.push_back(getChildByTag(tag));
  std::vector<Node*> photo = paint;
  photo.push_back(nailPrintSprite);
  for (int tag = kPrintTagFirst; tag < printTag; ++tag) photo.push_back(getChildByTag(tag));
  std::vector<Node*> stickers;
  for (int tag = kStickerTagFirst; tag < stickerTag; ++tag) stickers.push_back(getChildByTag(tag));

  RefPtr<Image> photoImage(capture(photo));
  RefPtr<Image> paintImage(capture(paint));
  RefPtr<Image> stickerImage(capture(stickers));

  SettingsStore* settings = SettingsStore::getInstance();
  nailPrintValue = settings->getIntegerForKey(nailPaintKey(isPlayarea_finger_1), 0);
  for (int finger : targetFingers()) {
    writeImage(paintImage.get(), paintImageName(finger));
    writeImage(photoImage.get(), photoImageName(finger));
    writeImage(stickerImage.get(), FingerDesign::stickerImageName(finger));
    // A single finger's nail print was stored when it was chosen.
    if (isApplyToAll) {
      settings->setIntegerForKey(nailPaintKey(finger), nailPrintValue);
      settings->flush();
    }
  }
}

void PlayArea1::saveDesign() {
  left_finger();
  saveDictionary = ValueMap();
  // Every target finger gets the same records, so they are collected once. Each data file is
  // then replaced once, with the finished dictionary: a save cut short leaves the earlier
  // design whole, never the first few records of this one.
  // Sticker tags past the pin table would read back as prints; they are not recorded.
  const int stickerEnd = std::min(stickerTag, kStickerTagEnd);
  for (int tag = kStickerTagFirst; tag < stickerEnd; ++tag) {
    Node* piece = livePiece(this, tag);
    if (!piece) continue;
    const PieceLook* look = pieceLook(tag);
    keepRecord(look ? look->imageName.c_str() : "", tag, piece->getPosition(),
               wholeDegrees(piece->getRotation()), piece->getScaleX(), piece->getLocalZOrder(),
               pinnedByTag[static_cast<std::size_t>(tag)], 0, 0, 0);
  }
  for (int tag = kPrintTagFirst; tag < printTag; ++tag) {
    Node* piece = livePiece(this, tag);
    if (!piece) continue;
    const PieceLook* look = pieceLook(tag);
    const Color3B tint = look ? look->tint : Color3B(0, 0, 0);
    keepRecord(look ? look->imageName.c_str() : "", tag, piece->getPosition(),
               wholeDegrees(piece->getRotation()), piece->getScaleX(), piece->getLocalZOrder(),
               false, tint.r, tint.g, tint.b);
  }
  // Also when nothing was recorded: each target's file then holds an empty dictionary.
  for (int finger : targetFingers()) {
    FileUtils::getInstance()->writeValueMapToFile(saveDictionary,
                                                  writablePath(dataFileName(finger)));
  }
}
