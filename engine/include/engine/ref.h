#pragma once
// Intrusive reference counting with a release pool that the director empties after
// every frame. A freshly made object starts with one reference; `autorelease` hands that
// reference to the pool, so an object nobody retained dies at the end of the frame.
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return refCount_; }

  // Objects alive right now, all kinds together; tests read it to catch leaks.
  static std::size_t liveCount();

 protected:
  Ref();

 private:
  template <class T>
  friend class WeakPtr;
  // Made when the first weak link is taken; false once the object is gone.
  const std::shared_ptr<bool>& aliveFlag() const;

  unsigned refCount_ = 1;
  mutable std::shared_ptr<bool> alive_;
};

// Owns one reference; copying retains, destruction releases.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  // Takes a new reference to p (p keeps whatever it already had).
  RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
  RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
  ~RefPtr() { if (p_) p_->release(); }
  RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
  void reset(T* p = nullptr) { RefPtr(p).swap(*this); }
  void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// A link that does not keep its object alive and reads null once the object is gone: for
// a child that points back at its parent, where a counted reference would keep both alive.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* p) : p_(p), alive_(p ? p->aliveFlag() : nullptr) {}
  T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
  void reset() { *this = WeakPtr(); }

 private:
  T* p_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Adopts the creation reference of a new object without adding one.
template <class T>
RefPtr<T> adopt(T* p) {
  RefPtr<T> r(p);
  if (p) p->release();
  return r;
}

// Allocate, init, hand to the release pool; null when init fails. The engine's
// `create` functions all follow this shape.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* obj = new T();
  if (obj->init(std::forward<Args>(args)...)) {
    obj->autorelease();
    return obj;
  }
  delete obj;
  return nullptr;
}

namespace releasepool {
// Releases every pooled reference; objects pooled while draining wait for the next call.
void drain();
std::size_t size();
}  // namespace releasepool

}  // namespace engine
