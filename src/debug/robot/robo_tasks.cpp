/*
 * Walks the menus from the disclaimer to one goal per task, awaiting each press so that a step
 * begins only when the one before was made or passed over. The training and class tasks then stay
 * in `HitLoop`. The class task has more to wait for: the catalogue has to load before a workout's
 * name can be turned into a tile's name, and the tile has to appear before it can be pressed.
 * `AddRoboTask` turns a task's name into the component that runs its script.
 */
#include "debug/robot/robo_tasks.h"

#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "ui/browser/workout_button.h"

namespace Zentri::Robot {

engine::Routine RoboTaskSettings::Run() {
  // The two numbers bound the random pause, in seconds, between the control becoming pressable and
  // the press; `0, 0` elsewhere asks for no pause.
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 1);
}

engine::Routine RoboTaskGotoLeaderboards::Run() {
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 1);
  co_await ClickOnEnabled(Step("settings OK", _buttons->_settingsOkButton), 0, 1);
  co_await ClickOnEnabled(Step("leaderboards", _buttons->_leaderboardButton), 0, 1);
}

engine::Routine RoboTaskTutorial::Run() {
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 1);
  co_await ClickOnEnabled(Step("settings OK", _buttons->_settingsOkButton), 1, 2);
  co_await ClickOnEnabled(Step("tutorial", _buttons->_tutorialButton), 1, 2);
}

engine::Routine RoboTaskUserStats::Run() {
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 1);
  co_await ClickOnEnabled(Step("settings OK", _buttons->_settingsOkButton), 1, 2);
  co_await ClickOnEnabled(Step("statistics", _buttons->_statsButton), 1, 2);
}

// The hit loop reads whichever cue factory is in use when it runs, so there is nothing to find
// ahead of it.
void RoboTaskTraining::Init() {}

engine::Routine RoboTaskTraining::Run() {
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 1);
  co_await ClickOnEnabled(Step("training", _buttons->_trainingButton), 0, 1);
  // The press above returns at once for an empty control and does not end the script, so the task
  // has to stop itself here. Otherwise the next bound control would be waited for without end.
  if (_buttons->_trainingButton.Empty()) {
    // Nothing after it can come on screen, and no training session can start.
    platform::Log::Warning("Robot: the menu offers no training; the training task stops");
    co_return;
  }
  // The music is picked on the training panel and the room last, on the way in, as the menus
  // ask for them.
  co_await ClickOnEnabled(Step("training music", _buttons->_trainingMusicPickedButton), 0, 0);
  co_await ClickOnEnabled(Step("training start", _buttons->_trainingStartButton), 0, 1);
  co_await ClickOnEnabled(Step("environment", _buttons->_environmentOkButton), 0, 0);
  // The default rules leave both switches off: stance changes are hit as well, and no message is
  // shown.
  co_await HitLoop(hitChance, {});
}

void RoboTaskPlayWorkouts::Init() {}

std::string RoboTaskPlayWorkouts::NextTestWorkout() const {
  // Must come before the modulo below, which would otherwise divide by zero.
  if (_testWorkouts.empty()) return {};
  const auto count = static_cast<int>(_testWorkouts.size());
  // Wraps in both directions, since `%` keeps the sign of a negative left side. With three
  // workouts, run 4 gives 1, and run -1 gives (-1 + 3) % 3 = 2.
  return _testWorkouts[((_numRuns % count) + count) % count];
}

namespace {

/// The first tile under `root` that shows the class of that name.
Kordo::UI::WorkoutButton* FindTile(engine::GameObject* root, const std::string& name) {
  // A missing root gives the same answer as a missing tile, so the caller simply looks again next
  // frame.
  if (!root) return nullptr;
  for (auto* tile : root->GetComponentsInChildren<Kordo::UI::WorkoutButton>()) {
    auto* label = tile->_workoutNameLabel.Get();
    // The text must match in full, case included; tiles without a label are skipped.
    if (label && label->GetText() == name) return tile;
  }
  return nullptr;
}

}  // namespace

engine::Routine RoboTaskPlayWorkouts::Run() {
  co_await ClickOnEnabled(Step("disclaimer OK", _buttons->_disclaimerOkButton), 0, 0);
  co_await ClickOnEnabled(Step("settings OK", _buttons->_settingsOkButton), 0, 0);
  co_await ClickOnEnabled(Step("class list", _buttons->_workoutPanelButton), 0, 0);

  step = "class";
  // `ClassTileName` falls back on the catalogue, so asking before it has loaded could make a known
  // class look unknown and end the task. The instance is read again at each check, as it may not
  // exist yet.
  co_await engine::Until([] {
    auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
    return catalogue && catalogue->workoutsLoaded;
  });
  const auto wanted = NextTestWorkout();
  const auto shown = ClassTileName(wanted);
  if (shown.empty()) {
    platform::Log::Warning("Robot: no class is called '{}'; nothing to play", wanted);
    co_return;
  }
  co_await engine::NextFrame();
  step = "class " + shown;
  Kordo::UI::WorkoutButton* tile = nullptr;
  // Searches afresh each frame until the tile is there. No frame passes between finding it and
  // storing its button in a `Ref`, so the raw `tile` pointer is not used across a wait.
  while (!(tile = FindTile(_buttons->_workoutMenuRoot.Get(), shown))) {
    co_await engine::NextFrame();
  }
  engine::Ref<engine::Button> press;
  if (auto* button = tile->gameObject.GetComponentInChildren<engine::Button>(true)) press = *button;
  platform::Log::Info("Robot: playing {}", shown);
  // The lambda holds its own copy of the `Ref` and asks it each frame, so a button that is not
  // pressable yet is waited for like any menu control.
  co_await ClickOnEnabled([press]() -> engine::Selectable* { return press.Get(); }, 0, 0);
  co_await ClickOnEnabled(Step("environment", _buttons->_environmentOkButton), 0, 0);
  // Stance changes are left alone here, unlike in training, and each hit puts its message on
  // screen.
  co_await HitLoop(hitChance, {.skipStance = true, .announceHits = true});
}

// Compares whole names, case included. Each of the six entries in `kRoboTaskNames` has its branch
// here, so a new task needs a line in both places. An unknown name adds nothing to the object.
RoboTask* AddRoboTask(engine::GameObject& object, std::string_view name) {
  if (name == "RoboTaskSettings") return &object.AddComponent<RoboTaskSettings>();
  if (name == "RoboTaskGotoLeaderboards") return &object.AddComponent<RoboTaskGotoLeaderboards>();
  if (name == "RoboTaskTutorial") return &object.AddComponent<RoboTaskTutorial>();
  if (name == "RoboTaskUserStats") return &object.AddComponent<RoboTaskUserStats>();
  if (name == "RoboTaskTraining") return &object.AddComponent<RoboTaskTraining>();
  if (name == "RoboTaskPlayWorkouts") return &object.AddComponent<RoboTaskPlayWorkouts>();
  return nullptr;
}

}  // namespace Zentri::Robot
