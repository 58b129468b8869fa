// Shows the in-game HUD only while a session is being prepared or played: the lobby and the
// results keep it out of the way.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class HudVisibility : public engine::Component {
 public:
  /// What is shown and hidden; the component's own object stays active so that it keeps looking.
  engine::Ref<engine::GameObject> content;

  void Update() override;
};

}  // namespace Zentri
