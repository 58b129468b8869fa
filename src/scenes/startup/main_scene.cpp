#include "core/events/event_hub.h"
#include "engine/core/world.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "scenes/gym/environment_list.h"
#include "scenes/menus/pause_menu_panel.h"
#include "scenes/startup/startup_scene.h"
#include "services/logs/player_log.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "vr/events/global_events.h"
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
  engine::CreateObject("GlobalEvents", &global.transform).AddComponent<GlobalEvents>();
  *GlobalEvents::isTutorial = [] {
    const auto* factory = *Kordo::MoveCueFactoryKordo::instance;
    return factory && factory->_isTutorial;
  };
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

/// The states below their machine, each linked on the event hub under its own name.
EventHub& BuildStates() {
  auto& machineObject = engine::CreateObject("GameStateManager");
  auto& machine = machineObject.AddComponent<GameStateManager>();
  machine._startGameState = "GameStateMenu";

  auto& menu =
      engine::CreateObject("GameStateMenu", &machineObject.transform).AddComponent<GameStateMenu>();
  menu._usesLobby = true;
  machine.lobbyStates.push_back(engine::Ref<GameState>(menu));

  // The world-space exit button sends whatever state is active back to the main menu.
  if (auto* events = engine::World::Current().FindObjectOfType<GlobalEvents>(true)) {
    engine::Ref<GameStateManager> ref(machine);
    events->exitToMainMenu = [ref] {
      if (auto* m = ref.Get(); m && m->activeState()) m->activeState()->OnExitToMainMenu();
    };
  }

  auto& hub = engine::CreateObject("EventHub").AddComponent<EventHub>();
  for (auto* state : machineObject.GetComponentsInChildren<GameState>(true)) {
    engine::Ref<GameState> target(state);
    hub.Link(state->gameObject.name)._stringEvent.Add(*state, [target](const std::string&) {
      if (auto* s = target.Get()) s->SwitchOn();
    });
  }
  return hub;
}

}  // namespace

void BuildMainScene(engine::Scene&) {
  BuildGlobal();
  BuildInputAndPause();
  auto& hub = BuildStates();
  BuildEnvironmentManager();
  Kit::BuildInGamePauseMenu(hub);
}

}  // namespace Zentri
