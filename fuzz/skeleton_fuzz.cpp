// Skeleton JSON: any text loads or gives empty data; loaded data (over the test atlas) poses,
// plays each animation at a few times and computes every slot's quad.
#include "engine/skeleton_atlas.h"
#include "engine/skeleton_data.h"
#include "engine/skeleton_pose.h"
#include "fuzz_support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::workDir();
  static SkeletonAtlas* atlas = [] {
    SkeletonAtlas* a = SkeletonAtlas::createFromFile(HC_FUZZ_FIXTURES "/skeleton/hand.atlas");
    a->retain();
    releasepool::drain();
    return a;
  }();
  {
    const std::string json(reinterpret_cast<const char*>(data), size);
    RefPtr<SkeletonData> skeleton(SkeletonData::createFromJson(json, atlas));
    if (skeleton && !skeleton->isEmpty()) {
      SkeletonPose pose(skeleton.get());
      for (const AnimationData& animation : skeleton->getAnimations()) {
        for (float t : {-1.0f, 0.0f, 0.25f, animation.duration, animation.duration + 1}) {
          pose.apply(animation, t);
          pose.updateWorldTransform();
          Vec2 quad[4];
          for (const Slot& slot : pose.getSlots()) pose.computeQuad(slot, quad);
        }
      }
      pose.setToSetupPose();
    }
  }
  releasepool::drain();
  return 0;
}
