#pragma once
// The game's key/value store, kept in "UserDefault.xml" in the writable folder. Writes are
// seen at once by the getters and reach the file on flush. Each key keeps the type it was
// last written with; a getter of another type converts as Value does. Safe to call from any
// thread.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/value.h"

namespace engine {

class SettingsStore {
 public:
  // Loads the file on first use. A damaged file is moved aside (never overwritten), logged
  // once, and the store starts empty.
  static SettingsStore* getInstance();
  // Drops the in-memory state; the next getInstance reloads from the file.
  static void destroyInstance();

  // A missing key gives the default.
  bool getBoolForKey(const std::string& key, bool def = false);
  int getIntegerForKey(const std::string& key, int def = 0);
  float getFloatForKey(const std::string& key, float def = 0.0f);
  double getDoubleForKey(const std::string& key, double def = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& def = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);
  void deleteValueForKey(const std::string& key);

  // Saves now, through a new file renamed over the old one. False when it could not.
  bool flush();
  // The writable folder at load time followed by "UserDefault.xml".
  std::string getFilePath() const;

  struct Entry {
    std::string key;
    std::string type;  // bool, int, float, double or string
    std::string value;  // as written to the file
    bool operator==(const Entry&) const = default;
  };
  // Every key, sorted.
  std::vector<Entry> entries() const;

  static constexpr const char* kFileName = "UserDefault.xml";

 private:
  SettingsStore();
  void load();
  Value get(const std::string& key) const;
  void set(const std::string& key, Value value);

  mutable std::mutex mutex_;
  std::string path_;
  std::map<std::string, Value> values_;
  // Set when a damaged file could not be moved aside: flush then refuses to replace it.
  bool keepDamagedFile_ = false;
};

}  // namespace engine
