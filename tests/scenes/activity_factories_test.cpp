// The factories the activity selection opens the activity scenes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/director.h"
#include "engine/scene.h"
#include "scenes/design/PlayArea.h"
#include "scenes/fishspa/hand_fish.h"
#include "scenes/injury/Hand_Injured.h"
#include "scenes/manicure/ManiCure.h"
#include "scenes/ornaments/HandOrnaments.h"
#include "scenes/spa/SpaView2.h"
#include "support/world.h"

namespace {

// One row of the suite. The name serves three times: as the suffix of the generated test, as the
// printed form of the parameter and as the trace expected once the scene runs. It therefore has to
// be unique and made of letters, digits and underscores.
struct FactoryCase {
  const char* name;
  std::function<engine::Scene*()> factory;
  std::function<bool(engine::Node*)> isLayer;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FactoryCase& c, std::ostream* os) { *os << c.name; }

// Turns a type into a runtime check, so layers of different classes fit one table. A null node
// gives false, and a class derived from T also passes.
template <class T>
std::function<bool(engine::Node*)> layerOf() {
  return [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; };
}

class ActivityFactories : public testing::TestWithParam<FactoryCase> {
 protected:
  testsupport::World world;
};

TEST_P(ActivityFactories, GiveASceneHoldingOneNewLayer) {
  const FactoryCase& c = GetParam();
  engine::Scene* first = c.factory();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getChildrenCount(), 1u);
  engine::Node* layer = first->getChildren().front();
  EXPECT_TRUE(c.isLayer(layer));
  // The first scene is still in use, so a different address proves that the factory built another
  // layer and did not hand out a shared one.
  engine::Scene* second = c.factory();
  EXPECT_NE(second->getChildren().front(), layer);
  world.director()->runWithScene(first);
  world.frames(1);
  EXPECT_EQ(world.traces("scene").back(), c.name);
  // Once the release pool is emptied the scene alone owns the layer; the action manager holds
  // it besides while actions of its own run (a scene's opening delay, say).
  const unsigned actionHold = layer->getNumberOfRunningActions() > 0 ? 1u : 0u;
  EXPECT_EQ(layer->getReferenceCount(), 1u + actionHold);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ActivityFactories,
    testing::Values(FactoryCase{"Hand_Injured", Hand_Injured::scene, layerOf<Hand_Injured>()},
                    FactoryCase{"hand_fish", hand_fish::scene, layerOf<hand_fish>()},
                    FactoryCase{"ManiCure", ManiCure::createScene, layerOf<ManiCure>()},
                    FactoryCase{"SpaView2", SpaView2::createScene, layerOf<SpaView2>()},
                    FactoryCase{"PlayArea", PlayArea::scene, layerOf<PlayArea>()},
                    FactoryCase{"HandOrnaments", HandOrnaments::createScene,
                                layerOf<HandOrnaments>()}),
    [](const testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

TEST(SpaView2Create, HandsTheLayerToTheReleasePool) {
  testsupport::World world;
  engine::RefPtr<SpaView2> layer(SpaView2::create());
  ASSERT_NE(layer.get(), nullptr);
  // One count belongs to the RefPtr and one to the release still pending in the pool. The frame
  // below empties the pool and leaves 1.
  EXPECT_EQ(layer->getReferenceCount(), 2u);
  world.frames(1);
  EXPECT_EQ(layer->getReferenceCount(), 1u);
}

}  // namespace
