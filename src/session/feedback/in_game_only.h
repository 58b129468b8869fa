// Shows the objects below it only before and during a workout, so the in-game feedback is never
// seen in the lobby.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class InGameOnly : public engine::Component {
 public:
  void Update() override;

 private:
  /// The children it hid, which it shows again; others keep what their own views chose.
  std::vector<engine::Ref<engine::GameObject>> hidden_;
  bool showing_ = true;
};

}  // namespace Zentri
