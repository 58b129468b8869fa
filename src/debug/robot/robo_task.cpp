/*
 * Plays the part of a user frame by frame: presses go through a control's own event, hits through
 * a cue's `SimulateHit`. `RoboUser::Start` starts one routine, which calls the task's `Init`,
 * awaits its `Run` and then logs the press count. Within `Run`, a task awaits `ClickOnEnabled` for
 * its presses, and `Step` notes in `step` what it is waiting for. `HitLoop` has no way out, so a
 * task that enters it does not get to the "done" line.
 */
#include "debug/robot/robo_task.h"

#include <algorithm>
#include <unordered_set>

#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "platform/log/log.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/cues/move_cue_kinds.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "vr/events/global_events.h"

namespace Zentri::Robot {

using Kordo::MoveCueControllerBase;

bool IsPressable(const engine::Selectable& control) {
  return control.gameObject.ActiveInHierarchy() && control.IsEnabled() && control.IsInteractable();
}

void RaisePress(engine::Selectable& control) {
  if (auto* button = dynamic_cast<engine::Button*>(&control)) {
    button->onClick.Invoke();
  } else if (auto* toggle = dynamic_cast<engine::Toggle*>(&control)) {
    toggle->onValueChanged.Invoke(true);
  }
}

// Dodges are ruled out before the rules are read, so no setting lets one through. The phase is
// read at the moment of the call: a cue refused now may pass on a later frame.
bool IsRobotTarget(const MoveCueControllerBase& cue, const HitRules& rules) {
  if (dynamic_cast<const Kordo::MoveCueDodge*>(&cue)) return false;
  if (rules.skipStance && dynamic_cast<const Kordo::MoveCueStance*>(&cue)) return false;
  return cue._movePhase == MoveCueControllerBase::MovePhase::PlayerReach;
}

engine::Routine RoboTask::ClickOnEnabled(RoboControl::Finder control, float waitMin,
                                         float waitMax) {
  // Kept as a `Ref` because frames pass during the random wait; it is asked again afterwards, and
  // a null answer means neither a press nor a count.
  engine::Ref<engine::Selectable> found;
  for (;;) {
    // The finder is called anew each frame. An empty one counts as a control that is not there
    // yet, since calling an empty `std::function` would throw.
    auto* now = control ? control() : nullptr;
    if (now && IsPressable(*now)) {
      found = *now;
      break;
    }
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(engine::World::Current().random.Range(waitMin, waitMax));
  // Looked at once only: the press goes to the control as it was found.
  if (auto* pressed = found.Get()) {
    RaisePress(*pressed);
    ++presses;
  }
}

// Takes the control by value, so the coroutine's own frame keeps the list alive while it is
// suspended. An empty list ends it at once, which is how a missing control is passed over.
engine::Routine RoboTask::ClickOnEnabled(RoboControl control, float waitMin, float waitMax) {
  for (auto& press : control.presses) co_await ClickOnEnabled(press, waitMin, waitMax);
}

// Called while the argument for `ClickOnEnabled` is made, so `step` already names the control
// before the wait for it begins.
RoboControl RoboTask::Step(std::string_view name, const RoboControl& control) {
  step = std::string(name);
  if (control.Empty()) platform::Log::Info("Robot: this menu has no {}; passed over", name);
  return control;
}

namespace {

/// The cues in flight of both factories, the class one first.
std::vector<engine::Ref<MoveCueControllerBase>> CuesInFlight() {
  std::vector<engine::Ref<MoveCueControllerBase>> cues;
  // Copied, so that the hit loop walks its own list whatever a hit does to the factory's.
  if (auto* factory = *Kordo::MoveCueFactoryKordo::instance) cues = factory->_activeMoveCues;
  if (auto* legacy = *MoveCueFactory::instance) {
    cues.insert(cues.end(), legacy->_activeMoveCues.begin(), legacy->_activeMoveCues.end());
  }
  return cues;
}

}  // namespace

engine::Routine RoboTask::HitLoop(int hitChance, HitRules rules) {
  step = "hit loop";
  // The cues already judged on this flight: a cue that loses its throw is not thrown for again
  // on the next frame, so `hitChance` is the share of cues hit.
  std::unordered_set<const MoveCueControllerBase*> judged;
  auto& random = engine::World::Current().random;
  for (;;) {
    const auto cues = CuesInFlight();
    // Forgets cues that are no longer in flight, so the set stays small and a cue object seen
    // again on a later flight gets a new throw.
    std::erase_if(judged, [&cues](const MoveCueControllerBase* seen) {
      return std::none_of(cues.begin(), cues.end(),
                          [seen](const auto& cue) { return cue.Get() == seen; });
    });
    for (const auto& ref : cues) {
      auto* cue = ref.Get();
      // A cue that is not yet a target is left unmarked, so it is looked at again next frame and
      // gets its one throw when it comes within reach.
      if (!cue || judged.contains(cue) || !IsRobotTarget(*cue, rules)) continue;
      judged.insert(cue);
      // A throw at or above the chance is a miss: with a `hitChance` of 30, a 29 hits and a 30
      // does not.
      if (random.Range(0, 100) >= hitChance) continue;
      if (rules.announceHits) {
        if (auto* events = Global::Get<GlobalEvents>()) {
          events->DisplayMessage("MESSAGE_ROBOHIT", MessagePosition::CENTER);
        }
      }
      cue->SimulateHit();
    }
    co_await engine::NextFrame();
  }
}

void RoboUser::Start() {
  StartRoutine(RunTask());
}

engine::Routine RoboUser::RunTask() {
  auto* task = _activeTask.Get();
  if (!task) {
    platform::Log::Error("Robot: no task to run");
    co_return;
  }
  // Runs to its end before `Run` is called, so whatever a task prepares here is ready for its
  // first step.
  task->Init();
  co_await task->Run();
  task->step = "done";
  platform::Log::Info("Robot: {} done after {} presses", task->gameObject.name, task->presses);
}

}  // namespace Zentri::Robot
