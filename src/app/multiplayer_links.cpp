/*
 * Fills the static hooks of the room, countdown, pause and arcade code with functions that look up
 * the session's objects at each call. No pointer to a session object is kept, so the hooks may be
 * set before those objects exist, and each one tests for null before using what it finds.
 */
#include "app/multiplayer_links.h"

#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "online/arcade/arcade.h"
#include "online/presence/pluto_interface.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "online/web/web_settings.h"
#include "profiles/account/account_manager.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/score.h"
#include "session/environments/environment_manager.h"
#include "session/pause_menu/in_game_pause_menu_controller.h"
#include "session/states/game_state_manager.h"
#include "session/stats/current_workout.h"
#include "session/survival/game_state_survival.h"

namespace kordo {

using Zentri::MultiplayerLinks;
using Zentri::MultiplayerNetworkManager;

namespace {

// Without a manager the answer is false, so the countdown and the pause menu then count as outside
// a room.
bool InRoom() {
  auto* manager = *MultiplayerNetworkManager::instance;
  return manager && manager->IsInRoom();
}

}  // namespace

void ConnectMultiplayer(const Settings& settings) {
  MultiplayerNetworkManager::roomServer = settings.roomServer;
  MultiplayerNetworkManager::appId = settings.roomAppId;
  Zentri::PlutoInterface::storeAppId = settings.presenceStoreAppId;
  *Zentri::Web::settings = {settings.analyticsEndpoint, settings.analyticsApiKey,
                            settings.errorLogEndpoint, settings.backendEndpoint,
                            settings.newsEndpoint};

  // A counter that is not registered reads as zero, here and for the calories.
  MultiplayerLinks::score = [] {
    auto* score = Zentri::Global::Get<Zentri::Score>();
    return score ? score->value() : 0;
  };
  MultiplayerLinks::calories = [] {
    auto* calories = Zentri::Global::Get<Zentri::Calories>();
    return calories ? calories->value() : 0.0f;
  };
  // The workout, the environment and the next state's name are set before the event goes out, so
  // that whatever answers the event finds them in place.
  MultiplayerLinks::startWorkout = [](Zentri::WorkoutDefinition::WorkoutPlaylist& workout) {
    if (auto* current = *Zentri::CurrentWorkout::instance) current->SetWorkout(workout);
    if (auto* environments = *Zentri::EnvironmentManager::instance) {
      environments->SetEnvironment(Zentri::EnvironmentManager::Multiplayer);
    }
    if (auto* machine = *Zentri::GameStateManager::instance) {
      machine->_nextGameState = "GameStateExercisePrepare";
    }
    Zentri::EventHub::InvokeString("GameStateExercisePrepare");
  };
  // Does nothing when there is no state machine or no active state.
  MultiplayerLinks::emergencyExit = [] {
    auto* machine = *Zentri::GameStateManager::instance;
    if (auto* state = machine ? machine->activeState() : nullptr) state->EmergencyExit();
  };
  // An arcade turn's score goes to the scoreboard when its survival run ends.
  Zentri::GameStateSurvival::onRunEnded->Add([](int score) {
    auto* client = *Zentri::Arcade::Client::instance;
    if (!client) return;
    // The arcade's own player name comes first; the current profile's name is read only when that
    // one is empty. With no profile either, the score is registered under the empty name.
    std::string name = *Zentri::Arcade::Client::playerName;
    if (auto* accounts = name.empty() ? *Zentri::Profiles::AccountManager::instance : nullptr) {
      if (auto* profile = accounts->CurrentProfile()) name = profile->profileName;
    }
    client->RegisterNewScore(name, score);
  });
  Zentri::CountdownTimer::inRoom = InRoom;
  Zentri::InGamePauseMenuController::isInRoom = InRoom;
}

}  // namespace kordo
