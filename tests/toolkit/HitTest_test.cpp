#include "toolkit/HitTest.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "toolkit_scene.h"

using namespace engine;

namespace {

class HitTestTest : public toolkitsupport::ToolkitScene {
 protected:
  HitTestTest() {
    TextureCache::getInstance()->setPlaceholderSize("box.png", 100, 40);
    other = Layer::create();
    other->setPosition(200, 0);
    scene->addChild(other);
    object = Sprite::create("box.png");
    object->setPosition(300, 300);
    object->setScale(2);
  }
  Layer* other = nullptr;
  Sprite* object = nullptr;
};

TEST_F(HitTestTest, ChildOfTheSpaceUsesItsScaledBoundingBox) {
  layer->addChild(object);
  // Scaled box: 200 x 80 around (300, 300).
  EXPECT_TRUE(isObjectIntersect(Vec2(300, 300), object, layer));
  EXPECT_TRUE(isObjectIntersect(Vec2(395, 335), object, layer));  // outside the unscaled box
  EXPECT_FALSE(isObjectIntersect(Vec2(405, 300), object, layer));
  object->setRotation(90);  // now 80 x 200
  EXPECT_TRUE(isObjectIntersect(Vec2(300, 395), object, layer));
  EXPECT_FALSE(isObjectIntersect(Vec2(395, 300), object, layer));
}

TEST_F(HitTestTest, ObjectInAnotherLayerIsItsUnscaledContentAroundItsCarriedPosition) {
  other->addChild(object);
  // The object's centre lands at (500, 300) in the plain layer's space; the box is the
  // unscaled 100 x 40 around it, whatever the object's scale and rotation.
  object->setRotation(90);
  struct Case {
    Vec2 point;
    bool hit;
  };
  const Case cases[] = {{{500, 300}, true},  {{549, 319}, true},  {{451, 281}, true},
                        {{551, 300}, false}, {{500, 321}, false}, {{300, 300}, false},
                        {{500, 340}, false}};  // inside the scaled, turned object
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(isObjectIntersect(c.point, object, layer), c.hit);
  }
}

}  // namespace
