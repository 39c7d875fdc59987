#include "file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/log.h"

namespace engine::fileio {
namespace {

constexpr const char* kOldTempSuffix = ".tmp";
constexpr const char* kTempInfix = ".tmp.";
// A name already taken (left by an earlier process of the same id) is skipped this often.
constexpr int kTempAttempts = 64;

std::atomic<FolderSync> gFolderSync{&::fsync};

std::mutex gTempMutex;
// Temporary names being written now, which the clean-up of another write must not remove.
std::set<std::string> gInFlight;
unsigned long gTempCounter = 0;

template <class Buffer>
int readInto(const std::string& path, Buffer& out) {
  out.clear();
  if (path.empty()) return ENOENT;
  int fd;
  // Non-blocking so that a pipe at the name cannot stall the game; a file ignores the flag.
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  int err = 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0) err = errno;
  else if (S_ISDIR(st.st_mode)) err = EISDIR;
  else if (!S_ISREG(st.st_mode)) err = kNotAFile;
  if (err == 0) {
    // Files under /proc report no size, so the size is only the first guess.
    out.resize(st.st_size > 0 ? std::size_t(st.st_size) + 1 : 4096);
    std::size_t used = 0;
    for (;;) {
      if (used == out.size()) out.resize(out.size() * 2);
      ssize_t n = ::read(fd, out.data() + used, out.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        break;
      }
      if (n == 0) break;
      used += std::size_t(n);
    }
    out.resize(err ? 0 : used);
  }
  ::close(fd);
  return err;
}

template <class Buffer>
bool readOrReport(const std::string& path, Buffer& out) {
  int err = readInto(path, out);
  if (err != 0) logError("cannot read %s: %s", path.c_str(), errorText(err).c_str());
  return err == 0;
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// NAME.tmp (what older saves used) and NAME.tmp.PID.COUNT (ours).
bool isTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.substr(0, name.size()) != name) return false;
  std::string_view rest = entry.substr(name.size());
  if (rest == kOldTempSuffix) return true;
  std::string_view infix = kTempInfix;
  if (rest.substr(0, infix.size()) != infix) return false;
  rest.remove_prefix(infix.size());
  std::size_t dot = rest.find('.');
  return dot != std::string_view::npos && allDigits(rest.substr(0, dot)) &&
         allDigits(rest.substr(dot + 1));
}

// Files a save of `path` that was killed left beside it. Only files: a folder at such a
// name is not ours, and our own names never meet it.
void removeLeftovers(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::lock_guard lock(gTempMutex);
  while (dirent* entry = ::readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, name)) continue;
    std::string full = folder + "/" + entry->d_name;
    if (gInFlight.count(full)) continue;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
      ::unlink(full.c_str());
    }
  }
  ::closedir(dir);
}

// A fresh temporary file beside `path`, open for writing; -1 with errno set when none.
int openTemporary(const std::string& path, std::string& temp) {
  const std::string prefix = path + kTempInfix + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    {
      std::lock_guard lock(gTempMutex);
      temp = prefix + std::to_string(++gTempCounter);
      gInFlight.insert(temp);
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    int err = errno;
    {
      std::lock_guard lock(gTempMutex);
      gInFlight.erase(temp);
    }
    if (err != EEXIST && err != EINTR) {
      errno = err;
      return -1;
    }
  }
  errno = EEXIST;
  return -1;
}

void finishTemporary(const std::string& temp) {
  std::lock_guard lock(gTempMutex);
  gInFlight.erase(temp);
}

int writeAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += std::size_t(n);
  }
  return 0;
}

// Makes the rename itself durable; without it a power cut can bring the old file back.
void syncFolder(const std::string& folder, const std::string& path) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int err = fd < 0 ? errno : 0;
  if (fd >= 0) {
    if (gFolderSync.load()(fd) != 0) err = errno;
    ::close(fd);
  }
  if (err != 0) {
    logError("cannot sync folder %s after writing %s: %s", folder.c_str(), path.c_str(),
             std::strerror(err));
  }
}

}  // namespace

int readFile(const std::string& path, std::string& out) { return readInto(path, out); }
int readFile(const std::string& path, std::vector<uint8_t>& out) { return readInto(path, out); }

std::string errorText(int error) {
  return error == kNotAFile ? std::string("not a file") : std::string(std::strerror(error));
}

bool readFileOrReport(const std::string& path, std::string& out) { return readOrReport(path, out); }
bool readFileOrReport(const std::string& path, std::vector<uint8_t>& out) {
  return readOrReport(path, out);
}

bool writeFileAtomically(const void* data, std::size_t size, const std::string& path) {
  if (path.empty()) return false;
  const std::string folder = folderOf(path);
  removeLeftovers(folder, nameOf(path));

  std::string temp;
  int fd = openTemporary(path, temp);
  int err = fd < 0 ? errno : 0;
  if (fd >= 0) {
    err = writeAll(fd, static_cast<const char*>(data), size);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(temp.c_str());
    finishTemporary(temp);
  }
  if (err != 0) {
    logError("cannot write %s: %s", path.c_str(), std::strerror(err));
    return false;
  }
  // The file is in place whatever the folder sync says; a failure there is only reported.
  syncFolder(folder, path);
  return true;
}

FolderSync exchangeFolderSync(FolderSync sync) { return gFolderSync.exchange(sync ? sync : &::fsync); }

}  // namespace engine::fileio
