// Shows the objects below it only before and during a workout, so the in-game feedback is never
// seen in the lobby.
#pragma once

#include "engine/core/component.h"

namespace Zentri {

class InGameOnly : public engine::Component {
 public:
  void Update() override;
};

}  // namespace Zentri
