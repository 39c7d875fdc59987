/*
 * Resolves file names to paths and wraps reading, writing and deleting in one shared FileUtils
 * object. The read methods first pass their name through fullPathForFilename, which tries the
 * search paths in order, and hand the resulting path to fileio or plist; an empty result means
 * "not found" and yields an empty value. The write methods and removeFile skip that lookup and use
 * the path exactly as given. The writable folder is stored with a trailing slash so that a file
 * name can be appended directly.
 */
#include "engine/file_utils.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/log.h"
#include "engine/plist.h"
#include "file_io.h"

namespace engine {
namespace {

constexpr const char* kDefaultWritablePath = "/tmp/handcare-writable/";
constexpr const char* kWritableEnv = "HC_WRITABLE";

// Guards only the creation and deletion of the instance; the search paths and the writable path
// are read and changed without it.
std::mutex gInstanceMutex;
FileUtils* gInstance = nullptr;

// An empty folder stays empty, because adding a slash would turn it into the root folder. "data"
// becomes "data/", and "data/" is left alone.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// Saved files are asked for by the writable folder's path followed by their name, so the
// folder must not depend on the working folder of the moment.
std::string absoluteFolder(const std::string& dir) {
  // An absolute folder only gets its slash; any "." or ".." inside it is kept as written.
  if (dir.empty() || dir.front() == '/') return withSlash(dir);
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(dir, ec);
  if (ec) {
    logError("cannot resolve folder %s: %s", dir.c_str(), ec.message().c_str());
    return withSlash(dir);
  }
  // Normalising works on the text alone, without looking at the disk: with the working folder
  // /srv/app, "out/../save" becomes "/srv/app/save/".
  return withSlash(full.lexically_normal().string());
}

std::string defaultWritablePath() {
  const char* env = std::getenv(kWritableEnv);
  // A variable that is set but empty counts as not set.
  return absoluteFolder(env && *env ? env : kDefaultWritablePath);
}

// Creates missing parents too. A failure is only logged, so the caller learns of it when a later
// write into the folder fails.
void ensureFolder(const std::string& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return;
  std::filesystem::create_directories(dir, ec);
  if (ec) logError("cannot create folder %s: %s", dir.c_str(), ec.message().c_str());
}

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as no
// file.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A plain text prefix test that relies on `folder` ending in a slash: without it "/tmp/ab/x" would
// count as inside "/tmp/a". The folder's own path is not inside itself, hence the strict size
// comparison.
bool isInFolder(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.size() > folder.size() &&
         path.compare(0, folder.size(), folder) == 0;
}

// An empty path is what a failed lookup returns, so it gives an empty buffer with no read
// attempted. Callers therefore cannot tell a missing file from an empty one.
template <class Buffer>
Buffer readWhole(const std::string& path) {
  Buffer out;
  if (!path.empty()) fileio::readFileOrReport(path, out);
  return out;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  std::lock_guard lock(gInstanceMutex);
  if (!gInstance) {
    gInstance = new FileUtils();
    // The environment is read here, when the instance is made; a later change to the variable has
    // no effect until setWritablePath gets an empty name or the instance is rebuilt.
    gInstance->writablePath_ = defaultWritablePath();
  }
  return gInstance;
}

// Pointers from earlier getInstance calls dangle after this. The next getInstance starts over with
// the default writable folder and without the search paths added before.
void FileUtils::destroyInstance() {
  std::lock_guard lock(gInstanceMutex);
  delete gInstance;
  gInstance = nullptr;
}

std::string FileUtils::getWritablePath() const {
  // Checked on every call, so a folder deleted while the program runs is made again before the
  // caller writes to it.
  ensureFolder(writablePath_);
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
  // An empty folder name would make every saved file relative to the working folder.
  writablePath_ = dir.empty() ? defaultWritablePath() : absoluteFolder(dir);
  ensureFolder(writablePath_);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::addSearchPath(const std::string& path) {
  // Compares the text only, so "res" and "res/" count as two entries. A path already listed keeps
  // its earlier, higher-priority place.
  if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end()) {
    searchPaths_.push_back(path);
  }
}

// The reference is to the live list: later changes show through it, and it ends with the instance.
const std::vector<std::string>& FileUtils::getSearchPaths() const { return searchPaths_; }

// Nothing is cached, so every call probes the disk and sees files that were just written or
// removed. A name that is absolute or inside the writable folder is checked as it stands and never
// tried against the search paths.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  // A saved file is asked for by the writable folder's path and its name.
  if (isAbsolutePath(name) || isInFolder(name, writablePath_)) {
    return isRegularFile(name) ? name : std::string();
  }
  // The first hit wins: with the paths "res/hd" and "res", "a.png" is taken from res/hd if it is
  // there and from res otherwise. A relative search path gives a relative result.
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
  // The check above follows symbolic links, but unlink does not: for a link to a file, the link
  // goes and its target stays.
  return ::unlink(path.c_str()) == 0;
}

std::string FileUtils::getStringFromFile(const std::string& nameOrPath) const {
  return readWhole<std::string>(fullPathForFilename(nameOrPath));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& nameOrPath) const {
  return readWhole<std::vector<uint8_t>>(fullPathForFilename(nameOrPath));
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
  return fileio::writeFileAtomically(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
  return fileio::writeFileAtomically(data.data(), data.size(), fullPath);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& nameOrPath) const {
  std::string path = fullPathForFilename(nameOrPath);
  // Without this test an unknown name would reach the plist reader as an empty path.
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
