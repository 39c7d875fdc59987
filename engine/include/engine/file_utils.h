#pragma once
// File locations: the resource search paths (read-only packaged assets) and the writable
// folder. The writable folder is never one of the search paths, so a game that wants a
// saved file asks for it by its full path.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/value.h"

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  // Forgets every setting; the next getInstance starts fresh (tests).
  static void destroyInstance();

  // Always absolute and ends with a slash. Created on first use if missing.
  std::string getWritablePath() const;
  // A relative folder is taken against the working folder of the moment.
  void setWritablePath(const std::string& dir);

  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path);
  const std::vector<std::string>& getSearchPaths() const;

  // An absolute path, or one inside the writable folder, that names a file is returned as it
  // is; a relative name is looked up in the search paths in order. Empty when nothing is
  // found.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& nameOrPath) const;
  bool isAbsolutePath(const std::string& path) const;
  bool removeFile(const std::string& path);

  // Empty when missing; a file that cannot be read is logged and reads as empty.
  std::string getStringFromFile(const std::string& nameOrPath) const;
  std::vector<uint8_t> getDataFromFile(const std::string& nameOrPath) const;
  // Writes through a temporary file renamed over the target; false, logged, when it could not.
  bool writeStringToFile(const std::string& data, const std::string& fullPath);
  bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);

  // XML property lists. Missing file: empty result; malformed file: empty result and a logged
  // error.
  ValueMap getValueMapFromFile(const std::string& nameOrPath) const;
  ValueVector getValueVectorFromFile(const std::string& nameOrPath) const;
  bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);
  bool writeValueVectorToFile(const ValueVector& array, const std::string& fullPath);

 private:
  FileUtils() = default;
  std::string writablePath_;
  std::vector<std::string> searchPaths_;
};

}  // namespace engine
