// Survival's lives: 0 to 10, shown only while a mode has enabled them.
#pragma once

#include "core/observables/observable_value.h"

namespace Zentri {

class Lives : public ObservableValue<int> {
 public:
  static constexpr int kMax = 10;

  bool livesEnabled = false;

  void Reset() override { SetValue(kMax); }
  void Increment() {
    if (value() < kMax) SetValue(value() + 1);
  }
  void Decrement() {
    if (value() > 0) SetValue(value() - 1);
  }
  void Enable() { livesEnabled = true; }
  void Disable() { livesEnabled = false; }
  bool IsEnabled() const { return livesEnabled; }
};

}  // namespace Zentri
