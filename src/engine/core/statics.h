// Process-wide state of the game (instances, static events, shared flags) lives in a Static, which
// the world puts back to its initial value when it ends, so that one world can follow another.
#pragma once

#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
void RegisterStatic(void* self, void (*reset)(void*));
void UnregisterStatic(void* self);
}  // namespace detail

/// Resets every Static; the world calls this when it ends.
void ResetStatics();

template <class T>
class Static {
 public:
  Static() : initial_(), value_() { detail::RegisterStatic(this, &Reset); }
  explicit Static(T initial) : initial_(initial), value_(std::move(initial)) {
    detail::RegisterStatic(this, &Reset);
  }
  ~Static() { detail::UnregisterStatic(this); }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  Static& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  /// For a pointer, `->` reaches what it points at (`Manager::instance->isReady`).
  auto operator->() {
    if constexpr (std::is_pointer_v<T>) {
      return value_;
    } else {
      return &value_;
    }
  }
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>) {
      return value_;
    } else {
      return &value_;
    }
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }

 private:
  static void Reset(void* self) {
    auto* s = static_cast<Static*>(self);
    // Moved from a fresh copy, so that a value whose copy assignment keeps some state of its own
    // (an event keeps its listeners) is still put back whole.
    s->value_ = T(s->initial_);
  }
  T initial_;
  T value_;
};

}  // namespace engine
