// A scene component that holds one value and tells the scene each time it is written. The session
// counters and on-screen texts derive from it; views wire themselves to `_changedEvent`.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Zentri {

template <class T>
class ObservableValue : public engine::Component {
 public:
  engine::Event<> _changedEvent;

  virtual const T& value() const { return _value; }
  /// Stores the value and raises the change event, also when the value did not change.
  virtual void SetValue(T v) {
    _value = std::move(v);
    _changedEvent.Invoke();
  }
  virtual void Reset() { SetValue(T{}); }
  void Set(T v) { SetValue(std::move(v)); }
  virtual void Add(const T& /*v*/) {
    throw std::logic_error("Add is not implemented for " + TypeName());
  }

 protected:
  T _value{};
};

class ObservableIntValue : public ObservableValue<int> {
 public:
  void Add(const int& v) override { SetValue(value() + v); }
};

/// A text observable that reports only real changes.
class ObservableStringValue : public ObservableValue<std::string> {
 public:
  void SetValue(std::string v) override {
    if (v == _value) return;
    _value = std::move(v);
    _changedEvent.Invoke();
  }
  void Add(const std::string& v) override { SetValue(value() + v); }
};

}  // namespace Zentri
