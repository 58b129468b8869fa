// Keeps the high-definition desktop camera only where it is wanted: in editor or high-definition
// mode, or when the spectator camera follows the player.
#pragma once

#include "engine/core/component.h"

namespace Vorta {

class HDCameraSwitch : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Vorta
