// The settings file: loading a damaged file never crashes; a file that loads saves and loads
// back to the same entries; a file that does not load leaves an empty store.
#include "engine/settings_store.h"
#include "fuzz_support.h"

using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::clearWorkDir();
  const std::string path = fuzzing::writeFile(SettingsStore::kFileName, data, size);
  SettingsStore::destroyInstance();
  const auto first = SettingsStore::getInstance()->entries();
  if (std::filesystem::exists(path)) {
    fuzzing::check(SettingsStore::getInstance()->flush(), "a loaded store saves");
    SettingsStore::destroyInstance();
    fuzzing::check(SettingsStore::getInstance()->entries() == first, "saved entries load back");
  } else {
    fuzzing::check(first.empty(), "a damaged file leaves the store empty");
  }
  SettingsStore::destroyInstance();
  return 0;
}
