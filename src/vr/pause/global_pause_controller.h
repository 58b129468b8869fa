// The one arbiter of pause: a word of pause conditions, one bit per cause, turned once per frame
// into a single running or paused state. Entering either state raises `onChangePause`. A pause
// that begins in an environment also sets PlayerPaused, so the game stays paused after its cause
// has gone until the player resumes with Back. A pause asked for while the screen fades is held
// and lands as the fade ends, unless its cause has gone by then.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Vorta {

class GlobalPauseController : public engine::Component {
 public:
  enum PauseConditions : std::uint32_t {
    None = 0,
    PlayerPaused = 1,
    FocusLost = 2,
    GloveAdjust = 4,
    InputFocusLost = 256,
    HmdRemoved = 512,
    HmdLost = 1024,
    HmdOverlay = 2048,
  };
  enum class PauseState { Running = 0, Paused = 1 };

  static inline engine::Static<std::uint32_t> pauseConditions{0};
  static inline engine::Static<GlobalPauseController*> instance;
  /// Raised with true on entering Paused, false on entering Running.
  static inline engine::Static<engine::Event<bool>> onChangePause;

  static PauseState pauseState() { return *_pauseState; }
  /// For waits: `co_await While(GlobalPauseController::IsPaused)`.
  static bool IsPaused() { return *_pauseState == PauseState::Paused; }

  /// Sets the reason's bits, but PlayerPaused not in the lobby or after a workout; during a
  /// screen fade the bits are held until it ends.
  static void Pause(std::uint32_t reason);
  /// Clears the reason's bits, held ones too; PlayerPaused stays in the lobby and after a
  /// workout.
  static void UnPause(std::uint32_t reason);
  /// Clears every condition, held ones too.
  static void FullUnPause();
  /// Ends the player's own pause (Back, the glove adjustment) with the session it belonged to:
  /// once in the lobby the player could not resume it.
  static void EndPlayerPause();

  /// The PC runtime's input-focus and headset-range notifications.
  static void SteamInputFocus(bool hasFocus);
  static void HmdOutOfRange(bool isOutOfRange);

  void Start() override;
  void Update() override;

 private:
  void OnInput();

  static inline engine::Static<PauseState> _pauseState{PauseState::Running};
  /// Conditions asked for during a fade, set once it has ended.
  static inline engine::Static<std::uint32_t> _held{0};
  /// Whether the pause has been told to a session in its room: one that began in the lobby is
  /// told again when the session's room is reached.
  static inline engine::Static<bool> _toldInRoom{false};
};

}  // namespace Vorta
