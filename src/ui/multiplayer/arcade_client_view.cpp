/*
 * While the lobby menu stands, the keeper holds it on the arcade panel and mirrors the client's
 * connection there: the waiting panel shows without one, and the start button can be pressed with
 * one. StartArcadeWorkout checks the connection again, sets up cues and environment, and announces
 * the survival prepare state.
 */
#include "ui/multiplayer/arcade_client_view.h"

#include "core/constants/constants.h"
#include "core/events/event_hub.h"
#include "core/panels/menu_child_switch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "online/arcade/arcade.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "services/popups/keyboard_view.h"
#include "session/environments/environment_manager.h"
#include "session/states/game_state_manager.h"

namespace Zentri::Arcade {

namespace {

constexpr const char* kSurvivalPrepare = "GameStateSurvivalPrepare";

bool MenuStands() {
  auto* machine = *GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  return state && state->gameObject.name == "GameStateMenu" &&
         *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby;
}

}  // namespace

void ArcadeClientView::StartArcadeWorkout() {
  auto* client = *Client::instance;
  if (!client || !client->isConnected()) return;
  if (auto* cues = *Kordo::MoveCueFactoryKordo::instance) cues->activeCueCollection(0);
  if (auto* environments = *EnvironmentManager::instance) {
    environments->SetEnvironment(EnvironmentManager::Gym);
  }
  // Named before the event goes out, so that a listener reading `_nextGameState` during the call
  // finds it set.
  if (auto* machine = *GameStateManager::instance) machine->_nextGameState = kSurvivalPrepare;
  EventHub::InvokeString(kSurvivalPrepare);
  if (auto* typed = keyboard.Get()) Client::playerName = typed->GetText();
}

void ArcadeClientPanelKeeper::Update() {
  auto* constants = *Constants::instance;
  if (!constants) return;
  if (!constants->arcadeClient) {
    // Outside arcade mode the keeper turns itself off, which ends these checks until something
    // enables it again.
    SetEnabled(false);
    return;
  }
  if (!MenuStands()) return;
  if (!view_) {
    if (auto* found = engine::World::Current().FindObjectOfType<ArcadeClientView>(true)) {
      view_ = engine::Ref<ArcadeClientView>(*found);
    }
  }
  auto* menus = *MenuChildSwitch::instance;
  // Selects only when another panel is last in the history; otherwise the panel would be selected
  // anew every frame.
  if (menus && (menus->history.empty() || menus->history.back() != ArcadeClientView::kPanel)) {
    menus->Select(ArcadeClientView::kPanel);
  }
  auto* view = view_.Get();
  if (!view) return;
  auto* client = *Client::instance;
  const bool connected = client && client->isConnected();
  // Visibility is wrong exactly when it equals `connected`, so SetActive is called only on a
  // change.
  if (auto* waiting = view->waitingPanel.Get(); waiting && waiting->ActiveSelf() == connected) {
    waiting->SetActive(!connected);
  }
  if (auto* start = view->startButton.Get()) start->SetInteractable(connected);
}

}  // namespace Zentri::Arcade
