// Shows the objects below it only in some phases of the game: the in-game feedback only before
// and during a workout, so it is never seen in the lobby; the lobby's own fittings only there.
#pragma once

#include <vector>

#include "core/constants/constants.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Zentri {

class PhaseOnly : public engine::Component {
 public:
  void Update() override;

 protected:
  virtual bool ShownIn(GlobalStateTracking::GlobalStates phase) const = 0;

 private:
  /// The children it hid, which it shows again; others keep what their own views chose.
  std::vector<engine::Ref<engine::GameObject>> hidden_;
  bool showing_ = true;
};

class InGameOnly : public PhaseOnly {
 protected:
  bool ShownIn(GlobalStateTracking::GlobalStates phase) const override {
    return phase == GlobalStateTracking::GlobalStates::PreWorkout ||
           phase == GlobalStateTracking::GlobalStates::Workout;
  }
};

class LobbyOnly : public PhaseOnly {
 protected:
  bool ShownIn(GlobalStateTracking::GlobalStates phase) const override {
    return phase == GlobalStateTracking::GlobalStates::Lobby;
  }
};

}  // namespace Zentri
