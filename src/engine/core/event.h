// An event that any number of listeners can join and leave, also while it is being raised.
// A listener added with an owner dies with that owner; an exception in one listener is logged
// and the others still run.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "platform/log/log.h"

namespace engine {

using ListenerId = int;

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  Event() = default;
  // Listeners belong to one event: a copied or cloned event starts with none, and one assigned
  // to (as a Static is when the world ends) is left with none.
  Event(const Event&) {}
  Event& operator=(const Event&) {
    Clear();
    return *this;
  }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  ListenerId Add(Fn fn) { return AddEntry(nullptr, std::move(fn)); }

  /// The listener is dropped once `owner` has been destroyed.
  ListenerId Add(const Object& owner, Fn fn) {
    return AddEntry(const_cast<Object*>(&owner), std::move(fn));
  }

  /// Calls `method` on `owner` for as long as it lives.
  template <class C>
  ListenerId Add(C& owner, void (C::*method)(Args...)) {
    Ref<C> target(owner);
    return AddEntry(&owner, [target, method](Args... args) {
      if (auto* t = target.Get()) (t->*method)(args...);
    });
  }

  void Remove(ListenerId id) {
    for (auto& entry : entries_) {
      if (entry.id == id) entry.fn = nullptr;
    }
    Compact();
  }

  void Clear() {
    for (auto& entry : entries_) entry.fn = nullptr;
    Compact();
  }

  /// Listeners added while raising are not called this time; removed ones are not called again.
  void Invoke(Args... args) {
    ++raising_;
    const auto count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].fn) continue;
      if (entries_[i].hasOwner && !entries_[i].owner) {
        entries_[i].fn = nullptr;
        continue;
      }
      // Held, not copied: the entry may move or be removed while the listener runs, and a copy
      // of a listener that captures more than a pointer would allocate on every raise.
      const std::shared_ptr<Fn> fn = entries_[i].fn;
      try {
        (*fn)(args...);
      } catch (...) {
        platform::Log::Exception(std::current_exception(), "an event listener");
      }
    }
    --raising_;
    Compact();
  }

  bool Empty() const {
    for (const auto& entry : entries_) {
      if (entry.fn && (!entry.hasOwner || entry.owner)) return false;
    }
    return true;
  }

 private:
  struct Entry {
    ListenerId id;
    Ref<Object> owner;
    bool hasOwner;
    std::shared_ptr<Fn> fn;
  };

  ListenerId AddEntry(Object* owner, Fn fn) {
    auto held = fn ? std::make_shared<Fn>(std::move(fn)) : nullptr;
    entries_.push_back({++lastId_, Ref<Object>(owner), owner != nullptr, std::move(held)});
    return lastId_;
  }

  void Compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
