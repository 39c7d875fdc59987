#include "app/SkeletonCache.h"

#include <array>
#include <climits>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/settings_store.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"

using namespace engine;

namespace {

constexpr const char* kFlagPrefix = "SpineDataFlag_";
constexpr const char* kIndexPrefix = "SpineDataIndexNumber_";
constexpr const char* kNextSlotKey = "SpineIndex";
constexpr const char* kNextNameKey = "SpineResetData";

using SkeletonTable = std::array<RefPtr<SkeletonData>, kSkeletonCacheSlots>;

// Never freed: registered data lives as long as the process, and no engine state may be torn
// down after the engine's own statics.
SkeletonTable& mydata() {
  static auto* table = new SkeletonTable();
  return *table;
}

// The stored indexes come from the settings file, which anyone can edit: one outside the
// table is a miss, never a slot.
bool inTable(int index) { return index >= 0 && index < kSkeletonCacheSlots; }

}  // namespace

SkeletonData* cachedSkeletonData(int index) {
  return inTable(index) ? mydata()[static_cast<std::size_t>(index)].get() : nullptr;
}

SkeletonAnimation* createSkeletonWithCache(const std::string& jsonFile,
                                           const std::string& atlasFile, float scale) {
  SettingsStore* store = SettingsStore::getInstance();
  const std::string flagKey = kFlagPrefix + atlasFile;
  const std::string indexKey = kIndexPrefix + atlasFile;

  if (store->getBoolForKey(flagKey)) {
    log("%s Created From Cache Animations ", atlasFile.c_str());
    if (SkeletonData* cached = cachedSkeletonData(store->getIntegerForKey(indexKey))) {
      return SkeletonAnimation::createWithData(cached, false);
    }
  }

  SkeletonData* data = SkeletonData::createFromFiles(jsonFile, atlasFile, scale);
  if (!store->getBoolForKey(flagKey)) {
    int slot = store->getIntegerForKey(kNextSlotKey);
    if (inTable(slot)) {
      store->setBoolForKey(flagKey, true);
      store->flush();
      mydata()[static_cast<std::size_t>(slot)].reset(data);
      store->setIntegerForKey(indexKey, slot);
      store->flush();
      log("%d Created From File index", slot);
      store->setIntegerForKey(kNextSlotKey, slot + 1);
      store->flush();
      int nameNumber = store->getIntegerForKey(kNextNameKey);
      store->setStringForKey(std::to_string(nameNumber), atlasFile);
      store->flush();
      // A counter edited up to the int limit stays there rather than wrap.
      store->setIntegerForKey(kNextNameKey, nameNumber < INT_MAX ? nameNumber + 1 : INT_MAX);
      store->flush();
      return SkeletonAnimation::createWithData(data, false);
    }
  }
  return SkeletonAnimation::createWithData(data, true);
}
