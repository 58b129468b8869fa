// The HUD's three texts and the boxer's stance. BigText holds a localisation key (the get-ready
// texts, the rest message), LittleText the tutorial's or the training track's line, HelpText
// whatever is put there; an equal write is not stored again and tells nobody.
#pragma once

#include "core/observables/observable_value.h"
#include "music/moves/move_action.h"

namespace Zentri {

class BigText : public ObservableStringValue {
 public:
  bool IsEnabled() const { return !value().empty(); }
  void Start() override { SetValue(""); }
};

class LittleText : public ObservableStringValue {
 public:
  bool IsEnabled() const { return !value().empty(); }
  void Start() override { SetValue(""); }
};

class HelpText : public ObservableStringValue {};

/// The stance the cues are asking for; a write of the same stance tells nobody.
class StanceValue : public ObservableValue<Stance> {
 public:
  void SetValue(Stance stance) override {
    if (stance == value()) return;
    ObservableValue<Stance>::SetValue(stance);
  }
  void Reset() override { SetValue(Stance::Left); }
};

}  // namespace Zentri
