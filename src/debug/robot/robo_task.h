// The robot user: a developer's stand-in player that presses the menus' own controls and, during
// a class or a training session, hits the cues in flight, so that menus and whole sessions run
// unattended. A scene holds one `RoboUser` with one task; each task is a fixed script of presses,
// and the two play tasks end in a hit loop that runs every frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace Zentri::Kordo {
class MoveCueControllerBase;
}

namespace Zentri::Robot {

/// One control as a task presses it: the presses that bring it on screen, the control itself
/// last, each found again every frame until it can be pressed (lists make their rows late). A
/// control that this game's menus do not have stays empty, and its step is passed over.
struct RoboControl {
  using Finder = std::function<engine::Selectable*()>;
  std::vector<Finder> presses;
  bool Empty() const { return presses.empty(); }
};

/// The menu controls that the tasks press, bound by the scene.
class RoboButtons : public engine::Component {
 public:
  RoboControl _disclaimerOkButton;
  RoboControl _settingsOkButton;
  RoboControl _workoutPanelButton;
  /// Where the class tiles are placed.
  engine::Ref<engine::GameObject> _workoutMenuRoot;
  RoboControl _statsButton;
  RoboControl _leaderboardButton;
  RoboControl _tutorialButton;
  RoboControl _trainingButton;
  RoboControl _trainingStartButton;
  RoboControl _trainingMusicPickedButton;
  RoboControl _environmentOkButton;
};

/// Whether the control can be pressed now: it shows and takes presses.
bool IsPressable(const engine::Selectable& control);
/// Raises the control's own press: a button's click, a toggle's change to on (its state is left
/// as it is).
void RaisePress(engine::Selectable& control);

/// Which cues the hit loop leaves alone.
struct HitRules {
  bool skipStance = false;
  /// Shows "MESSAGE_ROBOHIT" in the centre for every hit.
  bool announceHits = false;
};

/// Whether the robot may take `cue` now: it is no dodge (nor, by the rules, a stance change) and
/// it is within the player's reach.
bool IsRobotTarget(const Kordo::MoveCueControllerBase& cue, const HitRules& rules);

class RoboTask : public engine::Component {
 public:
  engine::Ref<RoboButtons> _buttons;

  virtual void Init() = 0;
  virtual engine::Routine Run() = 0;

  /// Waits, one check a frame, until the control can be pressed, then a random time from
  /// `waitMin` to `waitMax` seconds, then presses it. A control reached through others presses
  /// each in turn, with the same wait before each.
  engine::Routine ClickOnEnabled(RoboControl control, float waitMin, float waitMax);
  /// The same for one control.
  engine::Routine ClickOnEnabled(RoboControl::Finder control, float waitMin, float waitMax);

  /// How many presses this task has made; what it is doing now.
  int presses = 0;
  std::string step;

 protected:
  /// Once a frame for ever: every cue in flight of whichever cue factory is in use that the
  /// rules allow, once per flight, is hit with `hitChance` percent.
  engine::Routine HitLoop(int hitChance, HitRules rules);
  RoboControl Step(std::string_view name, const RoboControl& control);
};

/// Runs its task when it starts.
class RoboUser : public engine::Component {
 public:
  engine::Ref<RoboTask> _activeTask;
  void Start() override;

 private:
  engine::Routine RunTask();
};

}  // namespace Zentri::Robot
