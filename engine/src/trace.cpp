/*
 * Keeps a mutex-guarded list of sinks and passes each trace call to those registered at that
 * moment.
 */
#include "engine/trace.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
  int id;
  TraceSink sink;
};
std::mutex gMutex;
std::vector<Entry>& sinks() {
  static std::vector<Entry> s;
  return s;
}
int gNextId = 1;
}  // namespace

int addTraceSink(TraceSink sink) {
  std::lock_guard lock(gMutex);
  sinks().push_back({gNextId, std::move(sink)});
  return gNextId++;
}

void removeTraceSink(int id) {
  std::lock_guard lock(gMutex);
  std::erase_if(sinks(), [id](const Entry& e) { return e.id == id; });
}

void trace(std::string_view kind, std::string_view details) {
  // Sinks run on a copy, outside the lock, so one may add or remove sinks without deadlocking.
  std::vector<Entry> copy;
  {
    std::lock_guard lock(gMutex);
    copy = sinks();
  }
  for (auto& e : copy) e.sink(kind, details);
}

}  // namespace engine
