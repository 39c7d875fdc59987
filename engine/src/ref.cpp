#include "engine/ref.h"

#include <atomic>
#include <cassert>
#include <vector>

namespace engine {
namespace {
std::atomic<std::size_t> gLive{0};
std::vector<Ref*>& pool() {
  static std::vector<Ref*> p;
  return p;
}
}  // namespace

Ref::Ref() { ++gLive; }
Ref::~Ref() {
  --gLive;
  if (alive_) *alive_ = false;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void Ref::retain() {
  assert(refCount_ > 0);
  ++refCount_;
}

void Ref::release() {
  assert(refCount_ > 0);
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  pool().push_back(this);
  return this;
}

std::size_t Ref::liveCount() { return gLive.load(); }

namespace releasepool {
void drain() {
  // Swap first: objects pooled by destructors during the drain wait for the next frame.
  std::vector<Ref*> batch;
  batch.swap(pool());
  for (Ref* r : batch) r->release();
  // Keep the capacity so a steady frame does not allocate.
  if (pool().empty()) {
    batch.clear();
    pool().swap(batch);
  }
}
std::size_t size() { return pool().size(); }
}  // namespace releasepool

}  // namespace engine
