/*
 * Tells an outside presence app where the player stands by opening links that carry a JSON record.
 * SetPosition sends the place of a spawn anchor and marks the player as offset; once the global
 * state is the lobby, Update sees that mark and calls ResetPosition, which sends a lobby place and
 * clears it. Both send nothing unless the feature's switch is on.
 */
#include "online/presence/pluto_interface.h"

#include <nlohmann/json.hpp>

#include <array>

#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "online/rooms/multiplayer_network_manager.h"
#include "platform/log/log.h"
#include "platform/system/open_url.h"
#include "platform/system/percent_encoding.h"

namespace Zentri {

namespace {

// Places alternate outwards from the middle, so the first few players stand close together.
constexpr std::array<float, 7> kLobbyPlaces = {0, -1, 1, -2, 2, -3, 3};

bool Enabled() {
  auto* constants = *Constants::instance;
  return constants && constants->enablePluto;
}

void Open(const std::string& link) {
  // A function set in openLink takes the place of the system's opener.
  if (*PlutoInterface::openLink) {
    (*PlutoInterface::openLink)(link);
  } else {
    auto opened = platform::OpenUrl(link, {.customSchemes = {"pluto"}});
    if (!opened.Ok())
      platform::Log::Info("The presence link was not opened: {}", opened.ErrorMessage());
  }
  platform::Log::Info("{}", link);
}

}  // namespace

float LobbyPlaceX(int playerIndex) {
  const int size = static_cast<int>(kLobbyPlaces.size());
  // The remainder of a negative number is negative, so the size is added and the remainder taken
  // again: -1 becomes 6 and gives 3, while 8 becomes 1 and gives -1.
  return kLobbyPlaces[static_cast<std::size_t>(((playerIndex % size) + size) % size)];
}

std::string PresenceRecord(const std::string& storeAppId, glm::vec3 position, float rotation) {
  // The ordered type writes the keys in the order they are added; the plain one would sort them.
  nlohmann::ordered_json record;
  record["steamAppID"] = storeAppId;
  record["appName"] = "KORDO";
  record["location"] = "hereinKordo";
  record["position"] = {{"x", position.x}, {"y", position.y}, {"z", position.z}};
  record["rotation"] = rotation;
  return record.dump();
}

std::string PresenceLink(const std::string& record) {
  return PlutoInterface::kLinkPrefix +
         platform::PercentEncode(record, platform::PercentKeep::UrlCharacters);
}

void PlutoInterface::Start() {
  instance = this;
  isOffset = false;
  auto* constants = *Constants::instance;
  SetEnabled(!(constants && constants->isLiveSession));
}

void PlutoInterface::SetPosition(int index) {
  if (!Enabled()) return;
  playerIndex = index;
  // Set before the anchor is looked up, so even a failed search is followed by a reset in the
  // lobby.
  isOffset = true;
  auto* manager = *MultiplayerNetworkManager::instance;
  const bool live = manager && manager->isLiveSession;
  // Anchor names count from 0 in a live session and from 1 otherwise: index 0 means PlayerSpawn0
  // or PlayerSpawn1.
  const std::string name = "PlayerSpawn" + std::to_string(live ? index : index + 1);
  platform::Log::Info("Finding pluto anchor : {} at {}", index, name);
  auto* anchor = engine::World::Current().Find(name);
  if (!anchor) {
    platform::Log::Info("Failed to find anchor for reset");
    return;
  }
  const auto position = anchor->transform.Position();
  const float yaw = anchor->transform.EulerAnglesWorld().y;
  Open(PresenceLink(PresenceRecord(*storeAppId, position, yaw)));
}

void PlutoInterface::ResetPosition(int index) {
  if (!Enabled()) return;
  // Clearing the mark keeps Update from opening a link on every frame in the lobby.
  isOffset = false;
  Open(PresenceLink(PresenceRecord(*storeAppId, {LobbyPlaceX(index), 0, 0}, 0)));
}

void PlutoInterface::Update() {
  if (isOffset && *GlobalStateTracking::globalState == GlobalStateTracking::GlobalStates::Lobby) {
    ResetPosition(playerIndex);
  }
}

}  // namespace Zentri
