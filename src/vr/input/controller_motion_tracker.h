// The component on each tracked controller: it buzzes its hand briefly when the trigger goes
// down and, on request, when a punch scores. Other floors index per-hand arrays by `Hand`.
#pragma once

#include "engine/core/component.h"

namespace Vorta {

class ControllerMotionTracker : public engine::Component {
 public:
  enum class Hand { Left = 0, Right = 1, None = 2, Both = 3 };

  Hand _hand = Hand::None;
  // The hand's recent positions (_locationHistory) and the optional debug text belong to punch
  // recognition and arrive with it.

  /// A 0.1 s pulse at full strength on this tracker's hand; nothing for None and Both, with the
  /// test avatar switched on, or with no back end installed.
  void TriggerHapticPulse();

  void Start() override;
  void Update() override;
};

}  // namespace Vorta
