#include "vr/pause/global_pause_controller.h"

#include "core/constants/constants.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "vr/input/input_controller.h"
#include "vr/pause/pause_links.h"
#include "vr/platform/vr_host.h"

namespace Vorta {
namespace {

using Zentri::GlobalStateTracking;

// The player may not pause, nor resume a pause of their own, outside a session.
bool PlayerPauseLocked() {
  const auto state = *GlobalStateTracking::globalState;
  return state == GlobalStateTracking::GlobalStates::Lobby ||
         state == GlobalStateTracking::GlobalStates::PostWorkout;
}

bool InEnvironment(std::optional<int> environment) {
  return environment && *environment != 0;
}

// In a session's room with the view clear: where a pause holds the session and shows its menu.
bool InSession(std::optional<int> environment) {
  return InEnvironment(environment) && !PlayerPauseLocked() && !PauseLinks::IsFading();
}

bool UserPresent() {
  auto* runtime = VrHost::Current();
  return !runtime || runtime->Frame().userPresent;
}

}  // namespace

void GlobalPauseController::Pause(std::uint32_t reason) {
  // Nothing pauses while the screen fades; a cause that is still there when it has ended
  // pauses then, or the headset taken off or the dashboard shown as a class fades in would be
  // lost, and the class would play on without its pause menu.
  if (PauseLinks::IsFading()) {
    _held = *_held | reason;
    return;
  }
  if (PlayerPauseLocked()) reason &= ~PlayerPaused;
  pauseConditions = *pauseConditions | reason;
}

void GlobalPauseController::UnPause(std::uint32_t reason) {
  _held = *_held & ~reason;
  if (PlayerPauseLocked()) reason &= ~PlayerPaused;
  pauseConditions = *pauseConditions & ~reason;
}

void GlobalPauseController::FullUnPause() {
  pauseConditions = 0u;
  _held = 0u;
}

void GlobalPauseController::EndPlayerPause() {
  pauseConditions = *pauseConditions & ~(PlayerPaused | GloveAdjust);
  _held = *_held & ~(PlayerPaused | GloveAdjust);
}

void GlobalPauseController::SteamInputFocus(bool hasFocus) {
  if (hasFocus) {
    UnPause(InputFocusLost);
  } else {
    Pause(InputFocusLost);
  }
}

void GlobalPauseController::HmdOutOfRange(bool isOutOfRange) {
  if (isOutOfRange) {
    Pause(HmdRemoved);
  } else {
    UnPause(HmdRemoved);
  }
}

void GlobalPauseController::Start() {
  instance = this;
  _pauseState = PauseState::Running;
  if (auto* input = *InputController::instance) {
    input->_InputEvent.Add(*this, &GlobalPauseController::OnInput);
  }
}

void GlobalPauseController::OnInput() {
  if (!InEnvironment(PauseLinks::CurrentEnvironment())) return;
  auto* input = *InputController::instance;
  if (!input || !input->GetDown(MappedButton::Back, Device::Active)) return;
  if (*_pauseState == PauseState::Running) {
    Pause(PlayerPaused);
  } else if (*pauseConditions == PlayerPaused) {
    UnPause(PlayerPaused);
  }
}

void GlobalPauseController::Update() {
  const auto environment = PauseLinks::CurrentEnvironment();
  if (!environment) return;
  if (*_held != 0 && !PauseLinks::IsFading()) {
    const std::uint32_t held = *_held;
    _held = 0u;
    Pause(held);
  }
  if ((*pauseConditions & FocusLost) && *environment == 0) UnPause(FocusLost);

  if (*_pauseState == PauseState::Paused) {
    if (*pauseConditions != 0) {
      // The dashboard or the headset taken off as the lobby fades out pauses in the lobby,
      // where no session hears of it; once the session's room has faded in, the session is
      // paused, with its menu, as though it had begun there.
      if (!*_toldInRoom && InSession(environment)) {
        _toldInRoom = true;
        onChangePause->Invoke(true);
        platform::Log::Info("Pause");
        Pause(PlayerPaused);
      }
      return;
    }
    _pauseState = PauseState::Running;
    platform::Log::Info("Unpause");
    onChangePause->Invoke(false);
    return;
  }
  engine::World::Current().time.timeScale = 1;
  if (*pauseConditions != 0) {
    _pauseState = PauseState::Paused;
    _toldInRoom = InSession(environment);
    onChangePause->Invoke(true);
    platform::Log::Info("Pause");
    if (InEnvironment(environment)) Pause(PlayerPaused);
  } else if (!UserPresent()) {
    // Takes effect next frame, under the same rules as any other request.
    Pause(PlayerPaused);
  }
}

}  // namespace Vorta
