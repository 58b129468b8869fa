#include "content/packages/dlc_manager.h"
#include "content/tracks/track_data_manager.h"
#include "content/workouts/playlist_manager.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "engine/core/world.h"
#include "scenes/startup/startup_scene.h"
#include "services/logs/player_log.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/pointer/cp_ui_input_module.h"

namespace Zentri {
namespace {

void BuildGlobal() {
  auto& global = engine::CreateObject("Global");
  engine::CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
}

void BuildInputAndPause() {
  auto& input = engine::CreateObject("InputController");
  input.AddComponent<Vorta::InputController>();
  input.AddComponent<Vorta::InputOculus>();
  engine::CreateObject("GlobalPauseController").AddComponent<Vorta::GlobalPauseController>();
  // The laser pointers' input module: world-space menus are worked through it.
  engine::CreateObject("EventSystem").AddComponent<Vorta::CPUIInputModule>();
  engine::CreateObject("PlayerLog").AddComponent<PlayerLog>();
}

/// The content library: the packages, the tracks and the workout catalogue read from them, and
/// the player's own playlists.
void BuildContent() {
  auto& content = engine::CreateObject("Content");
  engine::CreateObject("DLCManager", &content.transform).AddComponent<DLC::DLCManager>();
  engine::CreateObject("TrackDataManager", &content.transform)
      .AddComponent<WorkoutDefinition::TrackDataManager>();
  engine::CreateObject("WorkoutDefinitionManager", &content.transform)
      .AddComponent<WorkoutDefinition::WorkoutDefinitionManager>();
  engine::CreateObject("PlaylistManager", &content.transform)
      .AddComponent<WorkoutDefinition::PlaylistManager>();
}

/// The states below their machine, each linked on the event hub under its own name.
void BuildStates() {
  auto& machineObject = engine::CreateObject("GameStateManager");
  auto& machine = machineObject.AddComponent<GameStateManager>();
  machine._startGameState = "GameStateMenu";

  auto& menu =
      engine::CreateObject("GameStateMenu", &machineObject.transform).AddComponent<GameStateMenu>();
  menu._usesLobby = true;
  machine.lobbyStates.push_back(engine::Ref<GameState>(menu));

  auto& hub = engine::CreateObject("EventHub").AddComponent<EventHub>();
  for (auto* state : machineObject.GetComponentsInChildren<GameState>(true)) {
    engine::Ref<GameState> target(state);
    hub.Link(state->gameObject.name)._stringEvent.Add(*state, [target](const std::string&) {
      if (auto* s = target.Get()) s->SwitchOn();
    });
  }
}

}  // namespace

void BuildMainScene(engine::Scene&) {
  BuildGlobal();
  BuildInputAndPause();
  BuildContent();
  BuildStates();
}

}  // namespace Zentri
