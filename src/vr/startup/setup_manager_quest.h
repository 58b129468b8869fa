// Start-up's first step: hides the player below the floor, loads the loader scene, and once
// loading is complete fades out, brings the player to the origin, fades back in and declares
// the set-up complete, which the main menu state waits for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Vorta {

class SetupManagerQuest : public engine::Component {
 public:
  /// Switched off at the end; optional.
  engine::Ref<engine::GameObject> eventSystem;

  /// False while the set-up runs; true once the world has been revealed.
  static inline engine::Static<bool> isComplete{false};

  void Start() override;

 private:
  engine::Routine SetUp();
};

}  // namespace Vorta
