// Tuning values and debug switches that almost every floor reads through `Constants::instance`.
// Its start clears the debug switches (all but the few marked kept), so a normal run takes the
// default path; switches asked for on the command line (--set NAME) are applied right after that.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Zentri {

class Constants : public engine::Component {
 public:
  bool writeDebugLog = false;
  bool ShowMotionCheckGates = false;
  bool optionsReset = false;
  bool videoFlythrough = false;
  bool extraStuff = false;
  bool hdDesktopCamera = false;
  bool smoothFollow = false;
  bool isLiveSession = false;
  bool enablePluto = false;
  bool arcadeClient = false;
  bool arcadeServer = false;
  bool testAvatar = false;
  bool tutorialSystem = false;
  bool workoutEditor = false;
  bool noInternalTracks = false;
  bool showLocalisations = false;
  bool generateDatabase = false;
  bool networkDisconnected = false;
  bool exceptNowTheresAnError = false;
  bool hideParticles = false;
  bool forceAudioFail = false;
  bool forcecoddlc = false;
  bool constantHeight = false;
  bool hidegloves = false;
  bool cueShowcase = false;
  float EnergyThreshold = 0;
  float DEFAULTHEIGHT = 1.66f;
  float punchHookDisplacementThreshold = 0.08f;
  float punchJabMinZDisplacement = 0.05f;
  float punchJabXYRange = 0.2f;
  float punchUpperCutDisplacementThreshold = 0.15f;
  float caloriesBurnArmAdjustment = 2.9f;
  float caloriesBurnBodyAdjustment = 2.9f;
  bool enableRedCues = false;
  float redCueFlashDuration = 0.15f;
  bool DontDisplayMessages = false;

  /// Set when the component has started; null before.
  static inline engine::Static<Constants*> instance;
  static inline engine::Static<engine::Event<bool>> onNetworkAvailibilityChange;

  /// Stores the flag and raises onNetworkAvailibilityChange only when it changes.
  void SetNetworkDisconnectedFlag(bool disconnected);

  struct Switch {
    std::string_view name;
    bool Constants::* field;
    std::string_view help;
    /// Not cleared by the start: it keeps the value the scene gave it.
    bool kept = false;
  };
  /// Every debug switch, with the help line that `--help` prints for it; these are the only
  /// switch names `--set` accepts. The start clears all but the kept ones and then turns on those
  /// named in SetSwitchOverrides, so `--set NAME=false` leaves a switch as the start made it.
  static const std::vector<Switch>& Switches();
  /// Switches to turn on after the start has cleared them (from the command line).
  static void SetSwitchOverrides(std::vector<std::string> names);

  void Start() override;

 private:
  static inline engine::Static<std::vector<std::string>> _overrides;
};

/// The global phase of the game and the exercise mode of the running session.
class GlobalStateTracking {
 public:
  enum class GlobalStates { Lobby = 0, PreWorkout = 1, Workout = 2, PostWorkout = 3 };
  enum class ExcerciseMode { None = 0, Workout = 1, Survival = 2, Training = 3, MusicEditor = 4 };

  static inline engine::Static<GlobalStates> globalState{GlobalStates::Lobby};
  static inline engine::Static<ExcerciseMode> excerciseMode{ExcerciseMode::None};
};

/// The build version as dotted text.
class VersionControl {
 public:
  static const std::string& Version();

 private:
  static inline engine::Static<std::string> buildVersion;
};

}  // namespace Zentri
