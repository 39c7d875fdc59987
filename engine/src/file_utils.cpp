#include "engine/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/log.h"
#include "engine/plist.h"

namespace engine {
namespace {

constexpr const char* kDefaultWritablePath = "/tmp/handcare-writable/";
constexpr const char* kWritableEnv = "HC_WRITABLE";

std::mutex gInstanceMutex;
FileUtils* gInstance = nullptr;

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string defaultWritablePath() {
  const char* env = std::getenv(kWritableEnv);
  return withSlash(env && *env ? env : kDefaultWritablePath);
}

void ensureFolder(const std::string& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return;
  std::filesystem::create_directories(dir, ec);
  if (ec) logError("cannot create folder %s: %s", dir.c_str(), ec.message().c_str());
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

template <class Buffer>
Buffer readWhole(const std::string& path) {
  Buffer out;
  // A folder opens as a stream but throws on the first read.
  if (path.empty() || !isRegularFile(path)) return out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return out;
}

// The new content is complete on disk before it replaces the old file, so a save that is
// cut short leaves the old file as it was.
bool writeAtomically(const char* data, std::size_t size, const std::string& path) {
  if (path.empty()) return false;
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logError("cannot write %s: %s", temp.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  int err = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    logError("cannot write %s: %s", path.c_str(), std::strerror(err));
  }
  return ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  std::lock_guard lock(gInstanceMutex);
  if (!gInstance) {
    gInstance = new FileUtils();
    gInstance->writablePath_ = defaultWritablePath();
  }
  return gInstance;
}

void FileUtils::destroyInstance() {
  std::lock_guard lock(gInstanceMutex);
  delete gInstance;
  gInstance = nullptr;
}

std::string FileUtils::getWritablePath() const {
  ensureFolder(writablePath_);
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
  // An empty folder name would make every saved file relative to the working folder.
  writablePath_ = dir.empty() ? defaultWritablePath() : withSlash(dir);
  ensureFolder(writablePath_);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::addSearchPath(const std::string& path) {
  if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end()) {
    searchPaths_.push_back(path);
  }
}

const std::vector<std::string>& FileUtils::getSearchPaths() const { return searchPaths_; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  if (isAbsolutePath(name)) return isRegularFile(name) ? name : std::string();
  for (const std::string& dir : searchPaths_) {
    std::string candidate = withSlash(dir) + name;
    if (isRegularFile(candidate)) return candidate;
  }
  return {};
}

bool FileUtils::isFileExist(const std::string& nameOrPath) const {
  return !fullPathForFilename(nameOrPath).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
  return !path.empty() && path.front() == '/';
}

bool FileUtils::removeFile(const std::string& path) {
  // Files only: a folder that happens to carry the name stays.
  if (!isRegularFile(path)) return false;
  return ::unlink(path.c_str()) == 0;
}

std::string FileUtils::getStringFromFile(const std::string& nameOrPath) const {
  return readWhole<std::string>(fullPathForFilename(nameOrPath));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& nameOrPath) const {
  return readWhole<std::vector<uint8_t>>(fullPathForFilename(nameOrPath));
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
  return writeAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
  return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& nameOrPath) const {
  std::string path = fullPathForFilename(nameOrPath);
  return path.empty() ? ValueMap() : plist::readDictionary(path);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& nameOrPath) const {
  std::string path = fullPathForFilename(nameOrPath);
  return path.empty() ? ValueVector() : plist::readArray(path);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) {
  return plist::writeDictionary(dict, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& fullPath) {
  return plist::writeArray(array, fullPath);
}

}  // namespace engine
