// Moves a panel behind everything and back again without hiding it, so that it keeps its state
// (the in-game pause menu and the playlist editor do this with their sub-panels).
#pragma once

#include "engine/core/component.h"

namespace Zentri {

class BringToFront : public engine::Component {
 public:
  static constexpr float kBehindZ = -10000;

  /// The local z the panel stands at when in front.
  float activeZ = 0;
  bool hideAtStart = false;

  void Activate();
  void DeActivate();

  void Start() override;

 private:
  void SetZ(float z);
};

}  // namespace Zentri
