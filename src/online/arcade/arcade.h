// The arcade scoreboard: in a venue, headsets play survival turns while one machine shows the
// best score of each player. The server listens on the first free port of its range and
// announces it on the local network; each headset's client connects to the first server it
// hears and sends the score of every finished turn. Both only under their switches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "platform/arcade/arcade_network.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Zentri::Arcade {

using platform::arcade::NewScoreMessage;

/// Players the table remembers at most; beyond, the lowest score is forgotten.
inline constexpr std::size_t kMaxPlayers = 1000;
inline constexpr std::size_t kShown = 30;

/// Keeps the best score of each player id, highest first.
void RegisterScore(std::vector<NewScoreMessage>& highScores, const NewScoreMessage& message);

class Server : public engine::Component {
 public:
  static inline engine::Static<Server*> instance;
  int port = -1;
  std::vector<NewScoreMessage> highScores;
  /// Selected in the menu when the server starts, so that the table fills the screen.
  std::string panelId = "ArcadeServerPanel";

  Server();
  ~Server() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine StartServer();
  std::unique_ptr<platform::arcade::ArcadeServer> server_;
};

class Client : public engine::Component {
 public:
  static inline engine::Static<Client*> instance;
  /// The name the current turn's score is kept under; the profile's name when empty.
  static inline engine::Static<std::string> playerName;
  bool connecting = false;

  Client();
  ~Client() override;
  void ConnectToServer(std::string address, int port);
  bool isConnected() const;
  void RegisterNewScore(const std::string& playerId, int score);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<platform::arcade::ArcadeClient> networkClient_;
};

class Discovery : public engine::Component {
 public:
  static constexpr double kInterval = 1.0;

  void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data);
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartDiscovery();
  std::unique_ptr<platform::arcade::DiscoveryBroadcaster> broadcaster_;
  std::unique_ptr<platform::arcade::DiscoveryListener> listener_;
  std::string data_;
  double nextBroadcast_ = 0;
};

class ArcadeScoreView : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> playerId;
    engine::Ref<engine::Text> score;
  };
  static constexpr float kRefresh = 0.2f;
  std::vector<Entry> entries;
  engine::Ref<engine::Text> emptyText;
  float timer = 0;

  void Update() override;
};

}  // namespace Zentri::Arcade
