// Everything the world owns (objects, components, clips, textures) is an Object with a slot in
// one table, so that anyone else can hold it through a Ref that reads as empty once it is gone.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object {
 public:
  virtual ~Object();

  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }

  std::uint32_t Slot() const { return slot_; }
  std::uint32_t Generation() const { return generation_; }

 protected:
  Object();

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

/// A generation-checked handle: empty once its target has been destroyed. Refs are copied like
/// values; while a hierarchy is being cloned, copies of refs into it point into the clone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      slot_ = target->Slot();
      generation_ = target->Generation();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : slot_(other.slot_), generation_(other.generation_) {}

  Ref(const Ref& other);
  Ref& operator=(const Ref& other) = default;

  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

namespace detail {
Object* LookUp(std::uint32_t slot, std::uint32_t generation);
/// While a clone is being made, maps a source slot to its copy's slot; else returns the input.
void RemapForClone(std::uint32_t& slot, std::uint32_t& generation);
}  // namespace detail

template <class T>
Ref<T>::Ref(const Ref& other) : slot_(other.slot_), generation_(other.generation_) {
  detail::RemapForClone(slot_, generation_);
}

template <class T>
T* Ref<T>::Get() const {
  if (slot_ == 0) return nullptr;
  return static_cast<T*>(detail::LookUp(slot_, generation_));
}

}  // namespace engine
