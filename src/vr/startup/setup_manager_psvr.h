// The console headset's set-up state holder: the step its set-up flow has reached, each change
// logged by name.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Vorta {

class SetupManagerPSVR : public engine::Component {
 public:
  enum class State {
    idle = 0,
    checkMoveControllers = 1,
    warning = 2,
    initXR = 3,
    hdmSetup = 4,
    playArea = 5,
    resetPosition = 6,
    loading = 7,
    waiting = 8,
    running = 9,
    reloadHMD = 10,
    restRecover = 11,
  };

  float renderScale = 1.4f;
  bool showHmdViewOnMonitor = true;
  engine::Ref<engine::GameObject> PSVRCameraRig;
  engine::Ref<engine::GameObject> eventSystem;
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> m_StateMachine;

  State state() const { return _state; }
  void state(State value);

  static const char* StateName(State value);

 private:
  State _state = State::idle;
};

}  // namespace Vorta
