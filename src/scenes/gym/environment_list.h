// The environments the game offers, as the environment manager lists them: the locker room and
// the gym by day and by night, the two the player can choose.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace Zentri {

/// Beside the manager: names the places again in a language chosen later.
class EnvironmentNames : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ListenerId listener_ = 0;
};

/// The object "EnvironmentManager" with its list; it stays for the whole run.
engine::GameObject& BuildEnvironmentManager();

}  // namespace Zentri
