/*
 * Connects the multiplayer panels to the room manager and the workout catalogue. The host view
 * creates a room from a chosen workout, the join view lists rooms and enters one, and the lobby
 * shows the players until the match starts or this player leaves. The room follower switches
 * panels when the player enters or leaves a room, and the score view ranks the players during and
 * after a class. Most views read the manager afresh each frame. Creating, joining and leaving run
 * as routines behind a screen fade, each with a flag that refuses a second start and lets
 * OnDisable bring the picture back.
 */
#include "ui/multiplayer/multiplayer_views.h"

#include <fmt/format.h>
#include <cmath>

#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_playlist.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "online/rooms/room_properties.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"
#include "services/sound/sound_effect_manager.h"
#include "ui/menu/menu_select_button.h"
#include "ui/multiplayer/multiplayer_rules.h"

namespace Zentri {

using namespace Multiplayer;
using WorkoutDefinition::WorkoutDefinitionManager;
using WorkoutDefinition::WorkoutPlaylist;

namespace {

// How quickly the view comes back when a fade's routine was cut short.
constexpr float kFadeBackSeconds = 0.5f;

MultiplayerNetworkManager* Manager() {
  return *MultiplayerNetworkManager::instance;
}

// Null until the workouts have loaded; callers take that as "not yet" and must check it each time.
const std::vector<WorkoutPlaylist>* Catalogue() {
  auto* catalogue = *WorkoutDefinitionManager::instance;
  if (!catalogue || !catalogue->workoutsLoaded || !catalogue->workoutList) return nullptr;
  return catalogue->workoutList.get();
}

const WorkoutPlaylist* WorkoutNamed(const std::string& name) {
  const auto* catalogue = Catalogue();
  if (!catalogue) return nullptr;
  const WorkoutPlaylist* found = nullptr;
  for (const auto& workout : *catalogue) {
    // The search runs to the end, so of several workouts with one name the last is found. The
    // pointer leads into the catalogue itself.
    if (workout.definition && workout.definition->workoutName == name) found = &workout;
  }
  return found;
}

std::string Text(std::string_view key, const std::string& english) {
  auto* strings = *Localisation::LocalisationManager::instance;
  return strings ? strings->GetLocalisedString(key, english) : english;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // Acts only on a change, so views can call this every frame without switching the object again.
  if (auto* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// Climbs from the parent upwards and uses the nearest menu selector; without one above, nothing
// happens.
void SelectPanel(const engine::Component& from, const std::string& id) {
  for (auto* at = from.transform.Parent(); at; at = at->Parent()) {
    if (auto* select = at->gameObject.GetComponent<MenuSelectButton>()) {
      select->Select(id);
      return;
    }
  }
}

std::string ClassId(const WorkoutPlaylist* workout) {
  return workout ? workout->workoutId().Text() : std::string();
}

}  // namespace

// Host view.

void MultiplayerHostView::Start() {
  StartRoutine(WaitForCatalogue());
}

void MultiplayerHostView::OnEnable() {
  // The rows' words were written in the language of their day: shown again, perhaps after the
  // player chose another, they are written anew.
  SetPage(first_);
}

engine::Routine MultiplayerHostView::WaitForCatalogue() {
  co_await engine::Until([] { return Catalogue() != nullptr; });
  // Tells the listeners how many workouts there are, once the catalogue can be read.
  onListChanged.Invoke(static_cast<int>(Catalogue()->size()));
}

void MultiplayerHostView::SetPage(int first) {
  // Kept even while the catalogue is loading, so that OnEnable can write the same page again
  // later.
  first_ = first;
  const auto* catalogue = Catalogue();
  for (std::size_t i = 0; i < pageButtons.size(); ++i) {
    // With first at 6, the third button stands for workout 8. Rows past the end of the catalogue
    // keep the words they had.
    const int index = first + static_cast<int>(i);
    auto& row = pageButtons[i];
    if (!catalogue || index >= static_cast<int>(catalogue->size())) continue;
    const auto& info = *(*catalogue)[static_cast<std::size_t>(index)].definition;
    SetText(row.title, info.workoutName);
    SetText(row.detail, MinutesText(info.duration) + "  ·  " +
                            fmt::format(fmt::runtime(Text("CLASSES_CLASSBY_LABEL", "By {0}")),
                                        info.authorName));
  }
}

void MultiplayerHostView::OnSelectWorkout(int index) {
  const auto* catalogue = Catalogue();
  // The index counts through the whole catalogue, not through the buttons of the page.
  if (!catalogue || index < 0 || index >= static_cast<int>(catalogue->size())) return;
  selectedWorkout = index;
  const auto& workout = (*catalogue)[static_cast<std::size_t>(index)];
  platform::Log::Info("Workout={}", workout.definition->workoutName);
  Analytics::AnalyticsEventMultiplayerMatchCreated created;
  created.classId = ClassId(&workout);
  Analytics::AnalyticsManager::PostEvent("multiplayer_match_created", std::move(created));
  OnStartMatch();
}

void MultiplayerHostView::OnStartMatch() {
  // A second press during the fade is refused here, or two routines would each create a room.
  if (starting_ || selectedWorkout < 0 || !Manager()) return;
  starting_ = true;
  StartRoutine(StartRoutine_());
}

void MultiplayerHostView::OnDisable() {
  // Hiding the view ends its routine: without this the screen would stay black and the next
  // start be refused as one already under way.
  if (!starting_) return;
  starting_ = false;
  ScreenFade::FadeIn(kFadeBackSeconds);
}

engine::Routine MultiplayerHostView::StartRoutine_() {
  ScreenFade::FadeOut(0.2f);
  co_await engine::Seconds(1);
  // Cleared before the room is created: from here on, hiding the view no longer makes OnDisable
  // fade the picture back in.
  starting_ = false;
  const auto* catalogue = Catalogue();
  auto* manager = Manager();
  if (!catalogue || !manager) co_return;
  const auto& name =
      (*catalogue)[static_cast<std::size_t>(selectedWorkout)].definition->workoutName;
  // Stands in when there is no current profile, so the room name still has a part after its dash.
  std::string host = "Boxer";
  if (auto* accounts = *Profiles::AccountManager::instance) {
    if (auto* profile = accounts->CurrentProfile()) host = profile->profileName;
  }
  // The name takes the shape RoomDisplayName splits, such as "Power-Ann". The workout's name also
  // goes along by itself, since it may contain a dash.
  manager->CreateRoom(name + "-" + host, name, kMaxPlayers);
}

// Join view.

void MultiplayerJoinView::OnEnable() {
  lastRoomCount = -1;
  RefreshList();
}

void MultiplayerJoinView::Update() {
  auto* manager = Manager();
  if (!manager || !Catalogue()) return;
  // Names and count are both compared, so a room replaced by another is noticed even when the
  // count stays the same.
  if (manager->GetRoomNames() != shown_ || manager->GetRoomCount() != lastRoomCount) RefreshList();
  // The number of players of each room shown follows the room.
  for (std::size_t i = 0; i < shown_.size() && i < rows.size(); ++i) {
    if (const auto* room = manager->GetRoom(shown_[i])) {
      // A room whose workout is not in this player's catalogue shows "?" in place of the minutes,
      // for example "2/4  ·  ?".
      const auto* workout = WorkoutNamed(TextProperty(room->properties, "workout"));
      SetText(rows[i].detail,
              fmt::format("{}/{}  ·  {}", room->playerCount, room->maxPlayers,
                          workout ? MinutesText(workout->definition->duration) : "?"));
    }
  }
}

void MultiplayerJoinView::RefreshList() {
  auto* manager = Manager();
  shown_ = manager ? manager->GetRoomNames() : std::vector<std::string>{};
  lastRoomCount = manager ? manager->GetRoomCount() : 0;
  // From here on an index in shown_ is also the index of its row, which JoinMatch relies on.
  if (shown_.size() > rows.size()) shown_.resize(rows.size());
  if (auto* label = noMatchesLabel.Get()) label->gameObject.SetActive(shown_.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Show(rows[i].object, i < shown_.size());
    if (i >= shown_.size()) continue;
    // The manager needs no check here: without one shown_ is empty and the loop has already moved
    // on.
    const auto* room = manager->GetRoom(shown_[i]);
    const bool live = room && TextProperty(room->properties, "live") == "1";
    SetText(
        rows[i].title,
        live ? Text("MULTIPLAYER_LIVE_SESSION", "Live session")
             : RoomDisplayName(shown_[i], room ? TextProperty(room->properties, "workout") : ""));
  }
}

void MultiplayerJoinView::JoinMatch(int row) {
  if (joining_ || row < 0 || row >= static_cast<int>(shown_.size()) || !Manager()) return;
  const auto* room = Manager()->GetRoom(shown_[static_cast<std::size_t>(row)]);
  // The workout is looked up only for the analytics event. If the room or its workout is unknown
  // the id stays empty, and joining is still tried.
  const auto* workout = room ? WorkoutNamed(TextProperty(room->properties, "workout")) : nullptr;
  joining_ = true;
  StartRoutine(Join(shown_[static_cast<std::size_t>(row)], ClassId(workout)));
}

void MultiplayerJoinView::OnDisable() {
  if (!joining_) return;
  joining_ = false;
  ScreenFade::FadeIn(kFadeBackSeconds);
}

// Both strings are taken by value, because RefreshList may replace shown_ while this routine waits
// out the fade.
engine::Routine MultiplayerJoinView::Join(std::string room, std::string workoutId) {
  ScreenFade::FadeOut(0.2f);
  co_await engine::Seconds(1);
  joining_ = false;
  if (auto* manager = Manager()) manager->JoinRoom(room);
  Analytics::AnalyticsEventMultiplayerMatchJoined joined;
  joined.classId = std::move(workoutId);
  Analytics::AnalyticsManager::PostEvent("multiplayer_match_joined", std::move(joined));
}

// Room lobby.

void MultiplayerLobbyView::OnEnable() {
  // Every visit to the lobby begins unready, whatever was chosen in the room before.
  selfIsReady = false;
  leaving_ = false;
  Rebuild();
}

void MultiplayerLobbyView::Rebuild() {
  auto* manager = Manager();
  const int count = manager ? manager->GetPlayerCount() : 0;
  for (std::size_t i = 0; i < playerViews.size(); ++i) {
    Show(playerViews[i].object, static_cast<int>(i) < count);
  }
  if (auto* start = startButton.Get()) {
    // Only the master client sees the start button; the other players wait for the host.
    start->gameObject.SetActive(manager && manager->IsMasterClient());
  }
  if (!manager) return;
  SetText(lobbyName, manager->selectedWorkoutName);
  if (const auto* workout = WorkoutNamed(manager->selectedWorkoutName)) {
    SetText(sessionTime, MinutesText(workout->definition->duration));
  }
}

void MultiplayerLobbyView::Update() {
  auto* manager = Manager();
  const auto* room = manager ? manager->GetCurrentRoom() : nullptr;
  if (!room) return;
  const auto& players = room->players;
  const bool master = manager->IsMasterClient();
  // The master client can change while the lobby is open. A button whose visibility no longer fits
  // is the sign of that, and Rebuild puts it right.
  if (auto* start = startButton.Get(); start && start->gameObject.ActiveSelf() != master) {
    Rebuild();
  }
  for (std::size_t i = 0; i < playerViews.size(); ++i) {
    const bool shown = i < players.size();
    Show(playerViews[i].object, shown);
    if (!shown) continue;
    const auto& player = players[i];
    const bool ready = BoolProperty(player.properties, "isReady");
    std::string name =
        player.nickname.empty() ? Text("MULTIPLAYER_PLAYER", "Player") : player.nickname;
    if (player.actor == room->master) name += "  ·  " + Text("MULTIPLAYER_HOST", "Host");
    SetText(playerViews[i].title, name);
    playerViews[i].picture.Show(player);
    // A dropped connection outranks readiness in the words, while the background colour follows
    // readiness alone.
    SetText(playerViews[i].detail, !player.active ? Text("MULTIPLAYER_DROPPED", "Reconnecting")
                                   : ready        ? Text("MULTIPLAYER_READY", "Ready")
                                                  : Text("MULTIPLAYER_NOT_READY", "Not ready"));
    if (auto* image = playerViews[i].background.Get()) {
      image->SetColor(ready ? readyColor : notReadyColor);
    }
  }
  // Needs the local flag as well as every player's isReady property, so the button waits until the
  // room's copy agrees with this player's choice.
  const bool canStart = CanStartMatch(players, selfIsReady);
  if (auto* start = startButton.Get()) start->SetInteractable(canStart);
  SetText(readyLabel, selfIsReady ? Text("MULTIPLAYER_UNREADY", "Not ready yet")
                                  : Text("MULTIPLAYER_GET_READY", "I'm ready"));
  // The cases go from the first obstacle to the last: a lone player waits for others even when
  // ready, then two or more wait for the unready, and only then do host and guests read different
  // words.
  SetText(waitingText,
          players.size() < 2
              ? Text("MULTIPLAYER_WAITING_FOR_PLAYERS", "Waiting for others to join.")
          : canStart
              ? (master ? Text("MULTIPLAYER_START_WHEN_READY", "Everyone is ready.")
                        : Text("MULTIPLAYER_WAITING_FOR_HOST",
                               "Everyone is ready. The host starts the class."))
              : Text("MULTIPLAYER_WAITING_FOR_READY", "The class starts when everyone is ready."));
}

void MultiplayerLobbyView::ToggleReady() {
  auto* manager = Manager();
  if (!manager || !manager->IsInRoom()) return;
  // The flag turns at once for the label on this headset; the property carries the choice to the
  // room.
  selfIsReady = !selfIsReady;
  manager->SetLocalPlayerProperties({{"isReady", selfIsReady}});
}

void MultiplayerLobbyView::StartGame() {
  auto* manager = Manager();
  const auto* room = manager ? manager->GetCurrentRoom() : nullptr;
  // The rule is asked again of the room as it is now, since the button was last set in Update and
  // a player may have joined or become unready since.
  if (room && CanStartMatch(room->players, selfIsReady)) manager->StartMatch();
}

void MultiplayerLobbyView::LeaveLobby() {
  if (leaving_) return;
  leaving_ = true;
  StartRoutine(Leave());
}

void MultiplayerLobbyView::OnDisable() {
  if (!leaving_) return;
  leaving_ = false;
  ScreenFade::FadeIn(kFadeBackSeconds);
}

engine::Routine MultiplayerLobbyView::Leave() {
  ScreenFade::FadeOut(0.2f);
  // Leaves the 0.2 second fade time to finish, so the room is left behind a dark screen.
  co_await engine::Seconds(0.5);
  if (auto* manager = Manager()) manager->LeaveRoom();
  co_await engine::Seconds(0.5);
  ScreenFade::FadeIn(1.5f);
  // Cleared before the panel changes: if it were still set when this view is hidden, OnDisable
  // would start a second, shorter fade.
  leaving_ = false;
  SelectPanel(*this, roomsPanel);
}

void MultiplayerRoomFollower::Update() {
  auto* manager = Manager();
  const bool inRoom = manager && manager->IsInRoom();
  const bool inLobby =
      *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby;
  // Acts on the change alone, so a panel the player opens later is not overridden every frame.
  if (inRoom != wasInRoom_ && inLobby) SelectPanel(*this, inRoom ? roomPanel : roomsPanel);
  // Kept up to date outside the lobby too, so a room left during a class does not switch panels on
  // the return.
  wasInRoom_ = inRoom;
}

void MultiplayerDisabledView::Update() {
  auto* manager = Manager();
  auto* constants = *Constants::instance;
  std::string status;
  // The first reason that fits is shown, from the broadest down: no manager, no connection, then
  // still connecting. An empty status means rooms can be used, and the text is hidden.
  if (!manager) {
    status = Text("MULTIPLAYER_UNAVAILABLE", "Multiplayer is not available.");
  } else if (constants && constants->networkDisconnected) {
    status = Text("MULTIPLAYER_OFFLINE", "The room service cannot be reached. Trying again soon.");
  } else if (manager->networkClient->client.State() !=
                 platform::rooms::RoomClientState::JoinedLobby &&
             !manager->IsInRoom()) {
    status = Text("MULTIPLAYER_CONNECTING", "Connecting to the room service…");
  }
  if (auto* text = statusText.Get()) {
    text->gameObject.SetActive(!status.empty());
    if (!status.empty()) text->SetText(status);
  }
}

// Score view.

void MultiplayerScoreView::Start() {
  // The results panel's ranking simply stays hidden in a world without rooms.
  if (!Manager() && showInClass) {
    platform::Log::Error("Multiplayer score view without multiplayer enabled");
    SetEnabled(false);
  }
}

void MultiplayerScoreView::Update() {
  using GlobalStates = GlobalStateTracking::GlobalStates;
  auto* manager = Manager();
  const auto* room = manager ? manager->GetCurrentRoom() : nullptr;
  const auto state = *GlobalStateTracking::globalState;
  // During a class the board needs showInClass; on the results it appears unless hideInStatsView
  // is set. Both also need a current room.
  const bool inClass =
      showInClass && (state == GlobalStates::PreWorkout || state == GlobalStates::Workout);
  const bool inResults = state == GlobalStates::PostWorkout && !hideInStatsView;
  const bool shown = room && (inClass || inResults);
  Show(board, shown);
  if (!shown) {
    lastLocalPlayerPosition = -1;
    return;
  }
  // The entries point into the room's player list, so the ranking is made anew each frame and not
  // kept.
  const auto ranked = RankPlayers(room->players, manager->isLiveSession, room->master);
  int position = -1;
  for (std::size_t i = 0; i < playerScoreEntries.size(); ++i) {
    auto& entry = playerScoreEntries[i];
    Show(entry.object, i < ranked.size());
    if (i >= ranked.size()) continue;
    const auto& [rank, player] = ranked[i];
    const bool self = player->actor == room->self;
    // Stays -1 when the local player is not ranked, as for the host of a live session, or stands
    // below the last row.
    if (self) position = static_cast<int>(i);
    SetText(entry.rankText, std::to_string(rank));
    SetText(entry.playerNameText, player->nickname);
    SetText(entry.scoreText, std::to_string(IntProperty(player->properties, "s")));
    SetText(entry.caloriesText, fmt::format("{:.1f} kcal", FloatProperty(player->properties, "c")));
    if (auto* image = entry.selfImage.Get()) image->gameObject.SetActive(self);
    if (auto* face = entry.background.Get())
      face->SetColor(self && rank == 1 ? leaderColor : rowColor);
    entry.picture.Show(*player);
  }
  // Plays on a climb from a lower visible row to the first, such as 2 to 0. A previous position of
  // -1, from a hidden board or an unlisted player, stays silent, so opening the board in first
  // place makes no sound.
  if (position == 0 && lastLocalPlayerPosition > 0) {
    SoundEffects::SoundEffectManager::PlaySingle(
        SoundEffects::SoundEffectId::Kordo_InGameLeaderboardUp);
  }
  lastLocalPlayerPosition = position;
}

}  // namespace Zentri
