#pragma once
// The studio with nail designs saved the way the editor saves them, and readers for the
// pictures it writes.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/ref.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "scenes/editor/FingerDesign.h"
#include "scenes/editor/PlayArea1.h"
#include "studio_fixture.h"

namespace studiosupport {

class SavedDesignTest : public StudioTest {
 protected:
  using Image = engine::Image;
  using Node = engine::Node;
  using Sprite = engine::Sprite;
  using Color4B = engine::Color4B;
  template <class T>
  using RefPtr = engine::RefPtr<T>;
  // What the editor writes for `finger` when it is done: its canvas painted `colour` and, with
  // `sticker`, one placed piece. Written by the editor's own save.
  void editorSaves(int finger, Color4B colour, bool sticker = true) {
    isPlayarea_finger_1 = finger;
    WhichHand = finger > 5 ? 1 : 0;
    RefPtr<PlayArea1> editor(PlayArea1::create());
    ASSERT_TRUE(editor && editor->canvasTexture);
    editor->canvasTexture->beginWithClear(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f,
                                          colour.a / 255.0f);
    editor->canvasTexture->end();
    if (sticker) {
      Sprite* gem = Sprite::create("Gem_1.png");
      gem->setPosition(383, 590);
      editor->addChild(gem, 5, FingerDesign::kStickerTagFirst);
      editor->setPieceLook(FingerDesign::kStickerTagFirst, "Gem_1.png");
      editor->stickerTag = FingerDesign::kStickerTagFirst + 1;
    }
    editor->saveDesign();
  }
  // The editor popped with its flag up: the studio's next frame imports.
  void comeBack(bool all = false) {
    (all ? isApplyToAll : isPlayarea) = true;
    world.frames(1);
  }
  Image* loadImage(const std::string& name) {
    auto* image = new Image();
    image->autorelease();
    EXPECT_TRUE(image->initWithImageFile(dir.file(name))) << name;
    return image;
  }
  static std::vector<int> pixel(const Image* image, int x, int yFromTop) {
    const uint8_t* p = image->getData() + (std::size_t(yFromTop) * image->getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  static std::vector<int> middle(const Image* image) {
    return pixel(image, image->getWidth() / 2, image->getHeight() / 2);
  }
  int childrenTagged(Node* parent, int tag) const {
    int n = 0;
    for (Node* child : parent->getChildren()) n += child->getTag() == tag;
    return n;
  }
  void writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h, false));
    ASSERT_TRUE(image.saveToFile(path));
  }
};

}  // namespace studiosupport
