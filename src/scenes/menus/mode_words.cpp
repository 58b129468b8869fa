/*
 * Decides which boxing mode applies and writes the matching text to a set of labels.
 * CurrentBoxingMode asks three sources in turn: the active game state, the global exercise mode
 * and the name of the next state. Refresh takes that answer once and applies it to all its
 * entries.
 */
#include "scenes/menus/mode_words.h"

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "scenes/menus/localised.h"
#include "session/states/game_state.h"
#include "session/states/game_state_manager.h"

namespace Kit {

BoxingMode CurrentBoxingMode() {
  using Mode = Zentri::GlobalStateTracking::ExcerciseMode;
  const auto* machine = *Zentri::GameStateManager::instance;
  if (const auto* state = machine ? machine->activeState() : nullptr;
      state && state->gameObject.name.starts_with("GameStateTutorial")) {
    return BoxingMode::Tutorial;
  }
  switch (*Zentri::GlobalStateTracking::excerciseMode) {
    case Mode::Survival:
      return BoxingMode::Survival;
    case Mode::Training:
      return BoxingMode::Training;
    case Mode::Workout:
      return BoxingMode::Class;
    default:
      break;
  }
  // Reached when the exercise mode is none of the three above; an empty name, as without a
  // machine, ends at Class.
  const std::string next = machine ? machine->_nextGameState : std::string();
  if (next.starts_with("GameStateSurvival")) return BoxingMode::Survival;
  if (next.starts_with("GameStateTraining")) return BoxingMode::Training;
  return BoxingMode::Class;
}

void ModeWords::Refresh() {
  const auto mode = CurrentBoxingMode();
  for (const auto& entry : entries) {
    auto* label = entry.label.Get();
    if (!label) continue;
    // The tutorial text is optional: with a null key the entry falls through to forClass, so the
    // null never reaches Localised.
    const bool tutorial = mode == BoxingMode::Tutorial && entry.forTutorial.key;
    const auto& text = mode == BoxingMode::Survival   ? entry.forSurvival
                       : mode == BoxingMode::Training ? entry.forTraining
                       : tutorial                     ? entry.forTutorial
                                                      : entry.forClass;
    label->SetText(Localised(text.key, text.english));
  }
}

}  // namespace Kit
