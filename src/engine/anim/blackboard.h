// Named values that the tasks of one behaviour tree share: what one task finds, another uses.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Blackboard {
 public:
  template <class T>
  void Set(std::string_view name, T value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
      values_.emplace(std::string(name), std::any(std::move(value)));
    } else {
      it->second = std::move(value);
    }
  }

  /// The value, or `fallback` when there is none of that name and type.
  template <class T>
  T Get(std::string_view name, T fallback = T()) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return fallback;
  }

  /// Throws when the value is missing or of another type.
  template <class T>
  const T& Require(std::string_view name) const {
    auto it = values_.find(name);
    const T* value = it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    if (!value) {
      throw std::out_of_range("the blackboard has no value \"" + std::string(name) +
                              "\" of that type");
    }
    return *value;
  }

  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  void Remove(std::string_view name) {
    if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
  }
  void Clear() { values_.clear(); }

 private:
  std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace engine
