#pragma once
// A value written on one of the Java part's threads and read on the GL thread. Readers get
// a copy, so nothing they hold changes under them.
#include <mutex>
#include <utility>

template <class T>
class SharedValue {
 public:
  constexpr SharedValue() = default;
  SharedValue(const SharedValue&) = delete;
  SharedValue& operator=(const SharedValue&) = delete;

  T get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void set(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};
