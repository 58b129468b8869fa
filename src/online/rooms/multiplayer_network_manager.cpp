/*
 * Runs the multiplayer session on top of the room client, from the first connection to a match and
 * on to recovery after a drop. Update drives it: it pumps the in-game service if there is one,
 * then the client, and passes a changed connection state to OnStateChanged. Room events travel
 * separately, from the client through MultiplayerClient::OnEvent and the static onGameEvent to
 * OnGameEvent. Seats are room properties that hold an actor number, 0 when free; each player
 * claims its own and the master client frees the abandoned ones. Start must come before the first
 * Update, because it sets the address, identity and callbacks.
 */
#include "online/rooms/multiplayer_network_manager.h"

#include <algorithm>
#include <random>

#include "content/workouts/workout_definition_manager.h"
#include "content/workouts/workout_playlist.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "engine/core/world.h"
#include "online/presence/pluto_interface.h"
#include "online/rooms/room_properties.h"
#include "online/rooms/room_service_address.h"
#include "platform/image/jpeg.h"
#include "platform/log/log.h"
#include "platform/rooms/room_service.h"
#include "profiles/account/kordo_user.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"

namespace Zentri {

using platform::rooms::Properties;
using platform::rooms::RoomClientState;
using platform::rooms::RoomEvent;
using namespace Multiplayer;

namespace {

constexpr float kNoticeSeconds = 3;
// Connections the game's own room service takes: a few full rooms of players on one machine.
// Each pump visits every one, so a server's thousands would cost a share of every frame.
constexpr std::size_t kOwnServiceConnections = 64;

bool Active(const platform::rooms::RoomPlayer& player) {
  return player.active;
}

}  // namespace

void MultiplayerClient::CallConnect() {
  if (!client.Connect(server, identity)) {
    platform::Log::Info("Can't connect to: {}", server);
    return;
  }
  platform::Log::Info("Connected to master server");
  // Cleared as soon as the attempt is accepted; OnStateChanged clears it again once the master
  // server is reached.
  if (auto* constants = *Constants::instance) constants->SetNetworkDisconnectedFlag(false);
}

void MultiplayerClient::OnEvent(const RoomEvent& event) {
  // Joins and leaves are tested before the code range below, so they reach onGameEvent whatever
  // their codes are, after their own event has fired.
  if (event.code == platform::rooms::kEventPlayerJoined) {
    platform::Log::Info("Player joined {}", event.sender);
    onPlayerJoined->Invoke();
  } else if (event.code == platform::rooms::kEventPlayerLeft) {
    platform::Log::Info("Player left {}", event.sender);
    onPlayerLeft->Invoke();
  } else if (event.code >= 100 && event.code != 222) {
    // Other codes from 100 up stop here, except 222. A startWorkout, code 1, passes on to the
    // listeners.
    return;
  }
  onGameEvent->Invoke(event);
}

MultiplayerNetworkManager::MultiplayerNetworkManager()
    : networkClient(std::make_unique<MultiplayerClient>()) {}

MultiplayerNetworkManager::~MultiplayerNetworkManager() = default;

void MultiplayerNetworkManager::Start() {
  isLiveSession = false;
  instance = this;
  std::string server = *roomServer;
  if (server.empty()) {
    service_ = std::make_unique<platform::rooms::RoomService>(
        platform::rooms::RoomServiceOptions{.appId = appId->empty() ? kDefaultRoomAppId : *appId,
                                            .appVersion = kRoomAppVersion,
                                            .clock = {},
                                            .connections = kOwnServiceConnections});
    std::string error;
    // Port 0 lets the system pick a free port, so several games can run side by side; the real
    // number is known only after Listen and is read back for the address.
    if (service_->Listen("127.0.0.1", 0, error)) {
      server = "127.0.0.1:" + std::to_string(service_->Port());
    } else {
      platform::Log::Warning("The game's own room service did not start: {}", error);
      // Update pumps the service only while this pointer is set. The address stays empty, and
      // CallConnect below is still tried with it.
      service_.reset();
    }
  }
  networkClient->server = server;
  networkClient->identity.appId = appId->empty() ? kDefaultRoomAppId : *appId;
  networkClient->identity.appVersion = kRoomAppVersion;
  // Without a user the nickname stays unset and the id is only the run's suffix, such as "-12345".
  // The nickname is sent again on reaching the lobby, when the user may have been loaded.
  if (auto* user = *Profiles::KordoUser::instance) {
    networkClient->identity.userId = std::to_string(user->userId);
    networkClient->identity.nickname = user->userName;
  }
  // Several games may run under one user on one machine: each run is a player of its own, and
  // only the same run can take back its place in a room.
  networkClient->identity.userId += "-" + std::to_string(std::random_device{}());
  // Both callbacks are in place before CallConnect, so nothing the client reports can arrive
  // without a handler.
  networkClient->client.onEvent = [this](const RoomEvent& event) { networkClient->OnEvent(event); };
  networkClient->client.onSetFailed = [this](const platform::rooms::SetFailed& failed) {
    // Someone else took the seat first: try the next free one.
    if (failed.actor == 0 && playerSlot >= 0 && failed.current.contains(SeatKey(playerSlot))) {
      ClaimSeat();
    }
  };
  networkClient->CallConnect();
  MultiplayerClient::onGameEvent->Add(*this, &MultiplayerNetworkManager::OnGameEvent);
  Constants::onNetworkAvailibilityChange->Add(
      *this, &MultiplayerNetworkManager::OnNetworkAvailibilityChange);
}

void MultiplayerNetworkManager::OnDestroy() {
  networkClient->client.Disconnect();
  // A newer manager may have taken over the instance already, and it must keep it.
  if (*instance == this) instance = nullptr;
}

void MultiplayerNetworkManager::Update() {
  // OnNetworkAvailibilityChange compares this with the current time to tell a short network drop
  // from a game that ran no frames for a while.
  lastUpdateTime = engine::Time().unscaledTime;
  if (service_) service_->Pump();
  // Taken before Service, because a lost connection takes the room with it and OnDisconnected
  // still needs to know whether there was one.
  inRoomBeforeService_ = IsInRoom();
  networkClient->client.Service();
  const auto state = networkClient->client.State();
  if (state != lastState) {
    const auto before = lastState;
    lastState = state;
    // Joining may end in Joined, which is success, or in Disconnected, which OnDisconnected
    // handles. An end in another state means that the room was refused while the connection held.
    if (before == RoomClientState::Joining && state != RoomClientState::Joined &&
        state != RoomClientState::Disconnected) {
      // The player pressed Host or Join and is still on the rooms panel: say why.
      platform::Log::Info("The room could not be entered: {}", networkClient->client.LastError());
      // Forgetting the refused room also keeps a later reconnect from trying to rejoin it.
      activeRoomName.clear();
      Notify("MULTIPLAYER_ROOM_REFUSED",
             "That room could not be opened or joined. Try another, or host again soon.");
    }
    OnStateChanged(state);
  }
  if (IsInRoom() && IsMasterClient()) FreeSeatsOfLeavers();

  updateTimer -= static_cast<float>(engine::Time().deltaTime);
  // The timer keeps running down outside a class, so the first score goes out on the first frame
  // of the workout and the next ones at least 0.25 seconds apart.
  if (updateTimer < 0 && IsInRoom() &&
      *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Workout) {
    // Unconnected links publish zeros. The types matter: readers look for an int under "s" and a
    // float under "c", and take another type as absent.
    const int score = *MultiplayerLinks::score ? (*MultiplayerLinks::score)() : 0;
    const float calories = *MultiplayerLinks::calories ? (*MultiplayerLinks::calories)() : 0.0f;
    networkClient->client.SetPlayerProperties({{"s", score}, {"c", calories}});
    updateTimer = kPublishInterval;
  }
}

void MultiplayerNetworkManager::OnStateChanged(RoomClientState state) {
  auto& client = networkClient->client;
  switch (state) {
    case RoomClientState::ConnectedToMaster:
      // The flag is used up by one attempt. With no room to return to, or after a deliberate leave
      // that cleared the name, the player goes to the lobby instead.
      if (rejoinPending_ && !activeRoomName.empty()) {
        rejoinPending_ = false;
        client.RejoinRoom(activeRoomName);
      } else {
        client.JoinLobby();
      }
      if (auto* constants = *Constants::instance) constants->SetNetworkDisconnectedFlag(false);
      break;
    case RoomClientState::JoinedLobby:
      if (auto* user = *Profiles::KordoUser::instance) client.SetNickname(user->userName);
      multiplayerActive = true;
      break;
    case RoomClientState::Joined: {
      // Resets what an earlier room or class left behind; a stale "loaded" would let CanRunWorkout
      // pass before this player is ready.
      Properties own{{"isReady", false}, {"loaded", false}, {"s", 0}, {"c", 0.0f}};
      auto* user = *Profiles::KordoUser::instance;
      if (user && user->userIcon.width > 0 && user->userIcon.height > 0) {
        const platform::Image picture{user->userIcon.width, user->userIcon.height,
                                      user->userIcon.rgba};
        auto jpeg = platform::EncodeJpeg(picture, 80).bytes;
        // A picture that fails to encode or exceeds the wire limit is left out, and the other
        // properties still go out.
        if (!jpeg.empty() && jpeg.size() <= platform::rooms::WireLimits::kBytes) {
          own["icon"] = std::move(jpeg);
        }
      }
      client.SetPlayerProperties(own);
      const auto& properties = client.Room()->properties;
      // A player who joined by name learns the class and the live mark here, from what CreateRoom
      // stored in the room. The live mark is the text "1" or "0", not a bool.
      selectedWorkoutName = TextProperty(properties, "workout");
      isLiveSession = TextProperty(properties, "live") == "1";
      activeRoomName = client.Room()->name;
      ClaimSeat();
      multiplayerActive = true;
      ReportPresence();
      break;
    }
    case RoomClientState::Leaving:
      client.SetPlayerProperties({{"isReady", false}});
      break;
    case RoomClientState::Disconnected:
      OnDisconnected();
      break;
    default:
      break;
  }
}

// Looks first for a seat that already carries this player's actor number, so that repeated calls
// and a return to the room do not take a second one. Only then does it ask for the lowest free
// seat.
void MultiplayerNetworkManager::ClaimSeat() {
  const auto* room = GetCurrentRoom();
  if (!room) return;
  const int self = room->self;
  for (int i = 0; i < room->maxPlayers; ++i) {
    const auto key = SeatKey(i);
    if (IntProperty(room->properties, key, -1) == self) {
      playerSlot = i;
      return;
    }
  }
  for (int i = 0; i < room->maxPlayers; ++i) {
    const auto key = SeatKey(i);
    // The fallback of -1 keeps a missing seat property apart from a free seat, which holds 0; only
    // the latter can be claimed.
    if (IntProperty(room->properties, key, -1) == 0) {
      playerSlot = i;
      // The second table is the value the seat must still have. If actors 2 and 3 both see seat 1
      // free, one request finds 0 and wins; the other fails, and onSetFailed calls ClaimSeat
      // again. The slot is set before the answer because that handler looks it up.
      networkClient->client.SetRoomProperties({{key, self}}, {{key, 0}});
      return;
    }
  }
  // The room has no free seat. The slot of -1 also stops onSetFailed from trying again.
  playerSlot = -1;
}

// Runs each frame on the master client only, and needs a current room, which Update checks first.
// A dropped player keeps its seat for as long as the room still lists it.
void MultiplayerNetworkManager::FreeSeatsOfLeavers() {
  const auto* room = GetCurrentRoom();
  for (int i = 0; i < room->maxPlayers; ++i) {
    const auto key = SeatKey(i);
    const int actor = IntProperty(room->properties, key, 0);
    if (actor != 0 && !room->Player(actor)) {
      // Expects the departed actor's number, so a seat that has changed hands meanwhile is not
      // cleared. With seat 2 held by missing actor 5, the change from 5 to 0 applies only while it
      // still reads 5.
      networkClient->client.SetRoomProperties({{key, 0}}, {{key, actor}});
    }
  }
}

void MultiplayerNetworkManager::TryConnect() {
  // Acting only from Disconnected makes a late call from ReconnectLater harmless when a connection
  // is already under way.
  if (networkClient->client.State() == RoomClientState::Disconnected) networkClient->CallConnect();
}

void MultiplayerNetworkManager::CreateRoom(const std::string& roomName, const std::string& workout,
                                           int maxPlayers) {
  activeRoomName = roomName;
  selectedWorkoutName = workout;
  platform::rooms::CreateRoom options;
  // Clamped before the narrowing cast: a request for 0 players gives 1 and one for 40 gives 16.
  options.maxPlayers = static_cast<std::uint8_t>(std::clamp(maxPlayers, 1, 16));
  options.playerTtlMs = kPlayerTtlMs;
  options.emptyRoomTtlMs = 0;
  const bool live = (*Constants::instance) && (*Constants::instance)->isLiveSession;
  // A live session replaces the name the caller gave, and activeRoomName must match the name sent
  // to the service for a rejoin to find the room.
  if (live) activeRoomName = "Live Session";
  options.name = activeRoomName;
  options.properties = {{"workout", workout}, {"live", std::string(live ? "1" : "0")}};
  // Every seat must exist with 0 from the start, since ClaimSeat passes over seats whose property
  // is missing.
  for (int i = 0; i < options.maxPlayers; ++i) options.properties[SeatKey(i)] = 0;
  options.listed = {"live", "workout"};
  networkClient->client.CreateRoom(options);
  platform::Log::Info("Multiplayer Room created");
  ScreenFade::FadeIn(2);
}

void MultiplayerNetworkManager::JoinRoom(const std::string& roomName) {
  // Kept before the answer comes: Update clears it if the room refuses, and Joined replaces it
  // with the room's own name.
  activeRoomName = roomName;
  networkClient->client.JoinRoom(roomName);
  ScreenFade::FadeIn(2);
}

void MultiplayerNetworkManager::LeaveRoom() {
  // An empty name sends the next arrival at the master server to the lobby rather than back into
  // this room.
  activeRoomName.clear();
  networkClient->client.LeaveRoom();
}

bool MultiplayerNetworkManager::IsInRoom() const {
  return GetCurrentRoom() != nullptr;
}

// Null outside a room. The pointer is borrowed from the client, so the methods here fetch it anew
// instead of storing it.
const platform::rooms::CurrentRoom* MultiplayerNetworkManager::GetCurrentRoom() const {
  return networkClient->client.Room();
}

const platform::rooms::RoomPlayer* MultiplayerNetworkManager::LocalPlayer() const {
  const auto* room = GetCurrentRoom();
  return room ? room->Player(room->self) : nullptr;
}

bool MultiplayerNetworkManager::IsMasterClient() const {
  const auto* room = GetCurrentRoom();
  return room && room->master == room->self;
}

int MultiplayerNetworkManager::GetPlayerCount() const {
  const auto* room = GetCurrentRoom();
  return room ? static_cast<int>(room->players.size()) : 0;
}

// The index is a position in the room's player list, neither a seat nor an actor number. Returns
// -1 outside a room or past the end of the list.
int MultiplayerNetworkManager::PlayerIndexToId(int index) const {
  const auto* player = GetPlayer(index);
  return player ? player->actor : -1;
}

const platform::rooms::RoomPlayer* MultiplayerNetworkManager::GetPlayer(int index) const {
  const auto* room = GetCurrentRoom();
  if (!room || index < 0 || index >= static_cast<int>(room->players.size())) return nullptr;
  return &room->players[static_cast<std::size_t>(index)];
}

const platform::rooms::RoomPlayer* MultiplayerNetworkManager::GetPlayerById(int actor) const {
  const auto* room = GetCurrentRoom();
  return room ? room->Player(actor) : nullptr;
}

std::vector<std::string> MultiplayerNetworkManager::GetPlayerNames() const {
  std::vector<std::string> names;
  if (const auto* room = GetCurrentRoom()) {
    for (const auto& player : room->players) names.push_back(player.nickname);
  }
  return names;
}

bool MultiplayerNetworkManager::PlayerReady(int index) const {
  const auto* player = GetPlayer(index);
  return player && BoolProperty(player->properties, "isReady");
}

int MultiplayerNetworkManager::GetRoomCount() const {
  return static_cast<int>(networkClient->client.Rooms().size());
}

std::vector<std::string> MultiplayerNetworkManager::GetRoomNames() const {
  std::vector<std::string> names;
  for (const auto& room : networkClient->client.Rooms()) names.push_back(room.name);
  return names;
}

const platform::rooms::ListedRoom* MultiplayerNetworkManager::GetRoom(
    const std::string& name) const {
  const auto& rooms = networkClient->client.Rooms();
  const auto it = std::ranges::find(rooms, name, &platform::rooms::ListedRoom::name);
  return it == rooms.end() ? nullptr : &*it;
}

void MultiplayerNetworkManager::SetLocalPlayerProperties(const Properties& properties) {
  networkClient->client.SetPlayerProperties(properties);
}

// Starts nothing by itself: the class begins in OnGameEvent when the event arrives, so that all
// machines take the same path. Calls from other players are ignored.
void MultiplayerNetworkManager::StartMatch() {
  if (!IsMasterClient()) return;
  networkClient->client.SetRoomFlags(false, false);
  networkClient->client.RaiseEvent(startWorkout, {{"workoutname", selectedWorkoutName}}, true);
}

void MultiplayerNetworkManager::OnGameEvent(const RoomEvent& event) {
  if (event.code == platform::rooms::kEventPlayerJoined ||
      event.code == platform::rooms::kEventPlayerLeft) {
    ReportPresence();
    return;
  }
  if (event.code != startWorkout) return;
  const auto* room = GetCurrentRoom();
  // Only the room's master client starts a match.
  if (!room || event.sender != room->master) {
    platform::Log::Warning("A start from a player who is not the host was ignored.");
    return;
  }
  const auto name = TextProperty(event.content, "workoutname");
  auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  WorkoutDefinition::WorkoutPlaylist* workout = nullptr;
  if (catalogue && catalogue->workoutList) {
    const auto it = std::ranges::find_if(*catalogue->workoutList, [&name](const auto& w) {
      return w.definition && w.definition->workoutName == name;
    });
    if (it != catalogue->workoutList->end()) workout = &*it;
  }
  // Staying would stall the others, because CanRunWorkout waits for every active player to report
  // "loaded".
  if (!workout) {
    platform::Log::Warning("The room's class {} is not on this machine; leaving the room.", name);
    Notify("MULTIPLAYER_WORKOUT_MISSING", "This room's class is not on this headset.");
    LeaveRoom();
    return;
  }
  selectedWorkoutName = name;
  // Listeners hear of the match before the link starts the class, and selectedWorkoutName is
  // already up to date for both.
  onMatchStart.Invoke();
  if (*MultiplayerLinks::startWorkout) (*MultiplayerLinks::startWorkout)(*workout);
}

void MultiplayerNetworkManager::SetPlayerWorkoutLoaded() {
  networkClient->client.SetPlayerProperties({{"loaded", true}});
}

// A check with side effects: it publishes this player's "loaded" if that is not yet set, and
// reports presence once it passes. Without a room it passes at once. With one active player loaded
// and another not, it returns false; if the second has dropped, it returns true.
bool MultiplayerNetworkManager::CanRunWorkout() {
  const auto* self = LocalPlayer();
  if (self && !BoolProperty(self->properties, "loaded")) SetPlayerWorkoutLoaded();
  const auto* room = GetCurrentRoom();
  if (room) {
    // A player who dropped holds nobody up: it may come back, or its place runs out.
    for (const auto& player : room->players) {
      if (Active(player) && !BoolProperty(player.properties, "loaded")) return false;
    }
  }
  ReportPresence();
  return true;
}

void MultiplayerNetworkManager::ReportPresence() {
  auto* presence = *PlutoInterface::instance;
  const auto* room = GetCurrentRoom();
  if (presence && room) presence->SetPosition(room->self);
}

void MultiplayerNetworkManager::Notify(const char* key, const char* english) {
  auto* popups = *Kordo::DialoguePopupManager::instance;
  if (!popups) return;
  auto* strings = *Localisation::LocalisationManager::instance;
  popups->Activate(strings ? strings->GetLocalisedString(key, english) : english, "", "",
                   kNoticeSeconds);
}

void MultiplayerNetworkManager::OnNetworkAvailibilityChange(bool disconnected) {
  if (!disconnected) return;
  const double sinceLastFrame = engine::Time().unscaledTime - lastUpdateTime;
  // A frame 4 seconds ago means the game was running and only the network dropped; 30 seconds ago
  // means it was suspended, and the session is ended instead.
  if (sinceLastFrame < kSuspendedAfter) {
    // Only noted here; OnStateChanged acts on it at the next ConnectedToMaster. During a class no
    // rejoin is planned.
    rejoinPending_ = !activeRoomName.empty() &&
                     *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby;
  } else {
    StartRoutine(DisconnectAndLeave());
  }
}

void MultiplayerNetworkManager::OnDisconnected() {
  auto* constants = *Constants::instance;
  // Read before the flag is raised below; otherwise the first loss would look like one already
  // handled.
  const bool flagged = constants && constants->networkDisconnected;
  if (multiplayerActive && !flagged) {
    // The room is gone with the connection; the session it was running ends.
    const bool inSession =
        *GlobalStateTracking::globalState != GlobalStateTracking::GlobalStates::Lobby;
    if (inSession && inRoomBeforeService_) {
      Notify("NETWORK_DISCONNECT_MESSAGE",
             "Your internet connection has been interrupted, online functionality unavailible.");
    }
    if (inSession) StartRoutine(DisconnectAndLeave());
  }
  if (constants) constants->SetNetworkDisconnectedFlag(true);
  multiplayerActive = false;
  // The wait of 10 seconds is longer than the 3 in DisconnectAndLeave, so a leave started above
  // has disconnected before the new attempt begins.
  StartRoutine(ReconnectLater());
}

engine::Routine MultiplayerNetworkManager::DisconnectAndLeave() {
  co_await engine::RealSeconds(3);
  using GlobalStates = GlobalStateTracking::GlobalStates;
  // Read after the wait, as the player may have left the match in the meantime.
  const auto state = *GlobalStateTracking::globalState;
  const bool inMatch = engine::World::Current().Find("MultiplayerScoreAnchor") ||
                       state == GlobalStates::PreWorkout || state == GlobalStates::Workout;
  if (inMatch && *MultiplayerLinks::emergencyExit) {
    (*MultiplayerLinks::emergencyExit)();
  }
  // If this ends a live connection, Update sees the change and OnDisconnected plans the reconnect.
  networkClient->client.Disconnect();
}

engine::Routine MultiplayerNetworkManager::ReconnectLater() {
  co_await engine::RealSeconds(kReconnectAfter);
  TryConnect();
}

}  // namespace Zentri
