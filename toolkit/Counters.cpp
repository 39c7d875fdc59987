/*
 * Keeps integer counters in the settings store by read, change, write and flush; an absent key
 * counts as 0, so a first decrement stores -1.
 */
#include "toolkit/Counters.h"

#include "engine/settings_store.h"

namespace {
engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
}  // namespace

void IncrementItem(const std::string& key) {
  store()->setIntegerForKey(key, store()->getIntegerForKey(key) + 1);
  store()->flush();
}

void DecrementItem(const std::string& key) {
  store()->setIntegerForKey(key, store()->getIntegerForKey(key) - 1);
  store()->flush();
}

int GetValueForKey(const std::string& key) { return store()->getIntegerForKey(key); }
