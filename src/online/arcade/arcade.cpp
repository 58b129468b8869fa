/*
 * Moves scores from the headsets' clients into the server's sorted table and onto the screen.
 * Discovery ties the two ends together: it waits for the server's port and broadcasts it, or hears
 * a broadcast and hands the address to the client. Network objects are pumped from Update, and the
 * components find each other through static instance pointers, which may be null until the other
 * has started. Start routines therefore wait for what they need, and the remaining code checks
 * before use.
 */
#include "online/arcade/arcade.h"

#include <algorithm>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"

namespace Zentri::Arcade {

namespace {

// Takes a pointer to the switch's member, so one check serves both switches. Until the constants
// exist, every switch reads as off.
bool SwitchOn(bool Constants::* which) {
  auto* constants = *Constants::instance;
  return constants && constants->*which;
}

}  // namespace

// Keeps two rules: one entry per player id, and scores in descending order. With 90, 70 and 50
// held, a 70 from the player with 50 removes the 50 and goes in behind the other 70, giving 90,
// 70, 70.
void RegisterScore(std::vector<NewScoreMessage>& highScores, const NewScoreMessage& message) {
  const auto held = std::ranges::find(highScores, message.playerId, &NewScoreMessage::playerId);
  if (held != highScores.end()) {
    // An equal score changes nothing, so the player keeps the earlier place among ties.
    if (message.score <= held->score) return;
    highScores.erase(held);
  }
  // The list stays sorted: a score goes after every one at least as high, so ties keep the
  // order they came in.
  const auto at =
      std::ranges::upper_bound(highScores, message.score, std::greater{}, &NewScoreMessage::score);
  highScores.insert(at, message);
  // One call adds at most one entry, so only the last is cut; in a full table that may be the
  // score just added.
  if (highScores.size() > kMaxPlayers) highScores.resize(kMaxPlayers);
}

// Server.

Server::Server() = default;
Server::~Server() = default;

void Server::Start() {
  StartRoutine(StartServer());
}

engine::Routine Server::StartServer() {
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  if (!SwitchOn(&Constants::arcadeServer)) co_return;
  // Published before the port is known, so a non-null instance does not mean that the server is
  // listening; readers must check the port too.
  instance = this;
  highScores.clear();
  server_ = std::make_unique<platform::arcade::ArcadeServer>();
  port = server_->Listen();
  // A negative port means listening failed. It stays negative, so Discovery never announces this
  // server.
  if (port < 0) co_return;
  server_->onScore = [this](const NewScoreMessage& message) {
    platform::Log::Info("Score registered {},{}", message.playerId, message.score);
    RegisterScore(highScores, message);
  };
  platform::Log::Info("Arcade server initialised on port {}", port);
}

void Server::Update() {
  if (server_) server_->Pump();
}

void Server::OnDestroy() {
  // Cleared only if it still points here, so a component destroyed late does not wipe out its
  // successor.
  if (*instance == this) instance = nullptr;
}

// Client.

Client::Client() = default;
Client::~Client() = default;

void Client::Start() {
  instance = this;
}

void Client::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

bool Client::isConnected() const {
  return networkClient_ && networkClient_->IsConnected();
}

void Client::ConnectToServer(std::string address, int port) {
  // Announcements keep coming while a connection is being made; without this check each would
  // replace the client object and begin again.
  if (isConnected() || connecting) return;
  // Removes the seven-character prefix of an IPv4 address mapped into IPv6, leaving the plain IPv4
  // form. The search repeats until none is left.
  for (auto at = address.find("::ffff:"); at != std::string::npos; at = address.find("::ffff:")) {
    address.erase(at, 7);
  }
  networkClient_ = std::make_unique<platform::arcade::ArcadeClient>();
  networkClient_->onConnect = [this] {
    platform::Log::Info("Arcade client connected");
    connecting = false;
  };
  networkClient_->onDisconnect = [this] { connecting = false; };
  // On failure connecting stays false, so the next announcement heard leads to another try.
  if (!networkClient_->Connect(address, port)) return;
  platform::Log::Info("Arcade client initialised");
  connecting = true;
}

void Client::RegisterNewScore(const std::string& playerId, int score) {
  if (!SwitchOn(&Constants::arcadeClient) || !isConnected()) return;
  platform::Log::Info("Registering score");
  std::string id = playerId.substr(0, platform::arcade::kMaxPlayerId);
  // Negative scores become 0 before the unsigned conversion, where -1 would turn into 4294967295
  // and lead the table.
  networkClient_->Send({std::move(id), static_cast<std::uint32_t>(std::max(0, score))});
}

void Client::Update() {
  if (networkClient_) networkClient_->Pump();
}

// Discovery.

void Discovery::Start() {
  StartRoutine(StartDiscovery());
}

engine::Routine Discovery::StartDiscovery() {
  co_await engine::Until([] { return *Constants::instance != nullptr; });
  if (SwitchOn(&Constants::arcadeClient)) {
    // With both switches on, this wait comes first: the announcing part below is not reached until
    // a client has started.
    co_await engine::Until([] { return *Client::instance != nullptr; });
    listener_ = std::make_unique<platform::arcade::DiscoveryListener>();
    if (!listener_->Ok())
      platform::Log::Warning("The arcade's announcements cannot be heard here.");
  }
  if (SwitchOn(&Constants::arcadeServer)) {
    // Waits for a valid port as well as the instance, because the port is built into the
    // announcement once and not refreshed.
    co_await engine::Until([] { return *Server::instance && (*Server::instance)->port >= 0; });
    data_ = platform::arcade::DiscoveryData((*Server::instance)->port);
    broadcaster_ = std::make_unique<platform::arcade::DiscoveryBroadcaster>();
    platform::Log::Info("Discovery started");
  }
}

void Discovery::Update() {
  if (listener_) {
    listener_->Pump([this](const std::string& from, const std::string& data) {
      OnReceivedBroadcast(from, data);
    });
  }
  if (broadcaster_ && engine::Time().unscaledTime >= nextBroadcast_) {
    // The next time counts from now rather than from the missed moment, so a long stall is
    // followed by one broadcast and not a burst.
    nextBroadcast_ = engine::Time().unscaledTime + kInterval;
    broadcaster_->Broadcast(data_);
  }
}

void Discovery::OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
  auto* client = *Client::instance;
  if (!client || client->isConnected()) return;
  // Data that does not parse as an announcement yields no port and is ignored.
  const auto port = platform::arcade::ParseDiscovery(data);
  if (!port) return;
  platform::Log::Info("Server detected at {}:{}", fromAddress, *port);
  client->ConnectToServer(fromAddress, *port);
}

// Table.

void ArcadeScoreView::Update() {
  auto* server = *Server::instance;
  if (!server) return;
  timer -= static_cast<float>(engine::Time().deltaTime);
  if (timer > 0) return;
  timer = kRefresh;
  const auto& scores = server->highScores;
  // The smallest of three limits, so no index below can pass the end of either list: 12 scores and
  // 10 rows show 10.
  const std::size_t shown = std::min({kShown, scores.size(), entries.size()});
  // Goes through all the rows, not just the filled ones, so that rows without a score are hidden.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto& entry = entries[i];
    if (auto* object = entry.object.Get()) object->SetActive(i < shown);
    if (i >= shown) continue;
    if (auto* t = entry.rank.Get()) t->SetText(std::to_string(i + 1));
    if (auto* t = entry.playerId.Get()) t->SetText(scores[i].playerId);
    if (auto* t = entry.score.Get()) t->SetText(std::to_string(scores[i].score));
  }
  if (auto* empty = emptyText.Get()) empty->gameObject.SetActive(shown == 0);
}

}  // namespace Zentri::Arcade
