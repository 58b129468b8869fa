// The one owner of the connection to the room service for the whole run. It pumps the room
// client once per frame, so every callback arrives on the main thread; it joins the lobby, keeps
// the local player's properties (ready, loaded, score, calories, picture), claims a seat in a
// room, starts the match for everyone when the master client says so, and publishes the score
// and calories four times a second during a class. With no room server set it runs the service
// inside the game on the loopback, so the menus are whole on any machine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "platform/rooms/room_client.h"

namespace platform::rooms {
class RoomService;
}

namespace Zentri {

namespace WorkoutDefinition {
class WorkoutPlaylist;
}

/// The room client of the game: its connection settings and the three static events that the
/// views and the manager listen to.
class MultiplayerClient {
 public:
  platform::rooms::RoomClient client;
  std::string server;
  platform::rooms::RoomClientIdentity identity;

  static inline engine::Static<engine::Event<>> onPlayerJoined;
  static inline engine::Static<engine::Event<>> onPlayerLeft;
  static inline engine::Static<engine::Event<const platform::rooms::RoomEvent&>> onGameEvent;

  /// Starts connecting; logs "Can't connect to: " and the address when the client refuses.
  void CallConnect();
  void OnEvent(const platform::rooms::RoomEvent& event);
};

/// What the manager needs from the floors above it; the app connects them.
struct MultiplayerLinks {
  static inline engine::Static<std::function<int()>> score;
  static inline engine::Static<std::function<float()>> calories;
  /// Makes the workout current and starts its class in the match gym.
  static inline engine::Static<std::function<void(WorkoutDefinition::WorkoutPlaylist&)>>
      startWorkout;
  /// Ends the running session at once, as when its music is lost.
  static inline engine::Static<std::function<void()>> emergencyExit;
};

class MultiplayerNetworkManager : public engine::Component {
 public:
  enum KordoEvent : std::uint8_t { startWorkout = 1, go = 2 };

  static constexpr int kPlayerTtlMs = 120000;
  static constexpr float kPublishInterval = 0.25f;
  static constexpr double kSuspendedAfter = 10.0;
  static constexpr double kReconnectAfter = 10.0;

  /// "ADDRESS:PORT" of the room service; empty: the game runs one on the loopback.
  static inline engine::Static<std::string> roomServer;
  static inline engine::Static<std::string> appId;
  static inline engine::Static<MultiplayerNetworkManager*> instance;

  std::unique_ptr<MultiplayerClient> networkClient;
  bool isLiveSession = false;
  engine::Event<> onMatchStart;
  std::string selectedWorkoutName;
  std::string activeRoomName;
  float updateTimer = 0;
  int playerSlot = -1;
  bool multiplayerActive = false;
  double lastUpdateTime = 0;
  platform::rooms::RoomClientState lastState = platform::rooms::RoomClientState::Disconnected;

  MultiplayerNetworkManager();
  ~MultiplayerNetworkManager() override;

  void TryConnect();
  void CreateRoom(const std::string& roomName, const std::string& workout, int maxPlayers);
  void JoinRoom(const std::string& roomName);
  void LeaveRoom();
  bool IsInRoom() const;
  const platform::rooms::CurrentRoom* GetCurrentRoom() const;
  const platform::rooms::RoomPlayer* LocalPlayer() const;
  bool IsMasterClient() const;
  int GetPlayerCount() const;
  int PlayerIndexToId(int index) const;
  const platform::rooms::RoomPlayer* GetPlayer(int index) const;
  const platform::rooms::RoomPlayer* GetPlayerById(int actor) const;
  std::vector<std::string> GetPlayerNames() const;
  bool PlayerReady(int index) const;
  int GetRoomCount() const;
  std::vector<std::string> GetRoomNames() const;
  const platform::rooms::ListedRoom* GetRoom(const std::string& name) const;
  void SetLocalPlayerProperties(const platform::rooms::Properties& properties);
  void StartMatch();
  void SetPlayerWorkoutLoaded();
  bool CanRunWorkout();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(platform::rooms::RoomClientState state);
  void OnGameEvent(const platform::rooms::RoomEvent& event);
  void OnNetworkAvailibilityChange(bool disconnected);
  void OnDisconnected();
  void ClaimSeat();
  /// The master client frees the seats of players who are no longer in the room.
  void FreeSeatsOfLeavers();
  void ReportPresence();
  /// A popup without buttons that reads for a few seconds.
  void Notify(const char* key, const char* english);
  engine::Routine DisconnectAndLeave();
  engine::Routine ReconnectLater();

  std::unique_ptr<platform::rooms::RoomService> service_;
  bool rejoinPending_ = false;
  bool inRoomBeforeService_ = false;
};

}  // namespace Zentri
